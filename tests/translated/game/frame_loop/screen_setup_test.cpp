// The screen set-up: the environments of both frame areas for one view or
// two, the depth words, the library's defaults called in the guest order,
// and nothing at all for any other mode.
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/game/lit_renderers/guest_game_lit_renderers.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kSetup = 0x800E35A8u, kDrawDefaults = 0x8012143Cu, kShowDefaults = 0x801214F0u;
// The two frame areas lie one after the other, FRAME_AREA_BYTES apart.
constexpr u32 kArea[2] = {guest_frame_areas, guest_frame_areas + FRAME_AREA_BYTES};

using Rect = std::array<u32, 4>;
// One call of a defaults routine: which one, the environment it was given, and x, y, width and
// height.
struct Call {
  u32 routine, env;
  Rect rect;
  bool operator==(const Call &) const = default;
};

// The stubs log each call and also write the defaults into guest memory, so a test can check both
// the calls and what the set-up changes afterwards.
class ScreenSetupTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("screen_setup.s"), kSetup);
    // The library's defaults as far as the set-up relies on them; a colour
    // the set-up must overwrite with black.
    auto fill = [this](u32 routine) {
      // Makes one stub body serve both routines. The routine is captured by value, since the stub
      // runs long after SetUp has returned.
      return [this, routine](CPUState &c, const psx_test::StubCall &at) {
        // Four arguments travel in registers 4 to 7. The fifth, the height, is on the stack at 16
        // bytes, past the space the MIPS convention keeps for those four.
        const u32 env = at.gpr[4], height = word(at.gpr[29] + 16);
        calls.push_back({routine, env, {at.gpr[5], at.gpr[6], at.gpr[7], height}});
        for (u32 k = 0; k < 4; ++k) c.write_half(env + 2 * k, (u16)(k == 3 ? height : at.gpr[5 + k]));
        // The fields below belong to a drawing environment, so the display default stops after the
        // rectangle.
        if (routine == kShowDefaults) return;
        // The default offset is the corner of the clip area. The set-up has to replace it with the
        // centre, so a missing store leaves 0, 0 where 160, 120 is expected.
        c.write_half(env + 8, (u16)at.gpr[5]);
        c.write_half(env + 10, (u16)at.gpr[6]);
        // The low byte is 0 and the three above it 0x55. The expected word 1 needs the low byte
        // set and the colour cleared, so neither can be left out unnoticed.
        c.write_word(env + 24, 0x55555500u);
      };
    };
    stub(kDrawDefaults, 0, psx_test::kCallerSaved, fill(kDrawDefaults));
    stub(kShowDefaults, 0, psx_test::kCallerSaved, fill(kShowDefaults));
  }
  Rect rect(u32 env) { return {half(env), half(env + 2), half(env + 4), half(env + 6)}; }
  std::array<u32, 2> offset(u32 env) { return {half(env + 8), half(env + 10)}; }
  std::vector<Call> calls;
};

TEST_F(ScreenSetupTest, OneViewOrTwoSideBySide) {
  struct View {
    Rect clip;
    std::array<u32, 2> offset;
  };
  // Each area draws in one half of the 480 lines and shows the other: area 0 draws at y 0 and
  // shows y 240. The offset is the middle of the clip area, so area 1 with one view has 320 / 2 =
  // 160 and 240 + 240 / 2 = 360. The right view of two starts at 160 and has 160 + 160 / 2 = 240.
  // The call order differs too: one view sets both drawing environments first, two views go area
  // by area.
  const struct {
    u32 mode, depth_c;
    std::vector<Call> calls;
    std::array<Rect, 2> shows;
    std::array<std::vector<View>, 2> views;
  } cases[] = {
      {0, 400,
       {{kDrawDefaults, kArea[0] + FA_DRAW_ENV_0, {0, 0, 320, 240}},
        {kDrawDefaults, kArea[1] + FA_DRAW_ENV_0, {0, 240, 320, 240}},
        {kShowDefaults, kArea[0], {0, 240, 320, 240}},
        {kShowDefaults, kArea[1], {0, 0, 320, 240}}},
       {Rect{0, 240, 320, 240}, Rect{0, 0, 320, 240}},
       {std::vector<View>{{{0, 0, 320, 240}, {160, 120}}}, std::vector<View>{{{0, 240, 320, 240}, {160, 360}}}}},
      {1, 250,
       {{kShowDefaults, kArea[0], {0, 240, 320, 240}},
        {kDrawDefaults, kArea[0] + FA_DRAW_ENV_0, {0, 0, 160, 240}},
        {kDrawDefaults, kArea[0] + FA_DRAW_ENV_1, {160, 0, 160, 240}},
        {kShowDefaults, kArea[1], {0, 0, 320, 240}},
        {kDrawDefaults, 0x80160410u, {0, 240, 160, 240}},
        {kDrawDefaults, 0x8016046Cu, {160, 240, 160, 240}}},
       {Rect{0, 240, 320, 240}, Rect{0, 0, 320, 240}},
       {std::vector<View>{{{0, 0, 160, 240}, {80, 120}}, {{160, 0, 160, 240}, {240, 120}}},
        std::vector<View>{{{0, 240, 160, 240}, {80, 360}}, {{160, 240, 160, 240}, {240, 360}}}}},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      calls.clear();
      call(kSetup, {c.mode});
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << run_mode_name(mode));
      EXPECT_EQ(calls, c.calls);
      EXPECT_EQ(word(guest_ot_shift), 2u);
      EXPECT_EQ(word(guest_screen_setup_word), 5000u);
      EXPECT_EQ(word(guest_subdivide_depth), 1000u);
      EXPECT_EQ(word(guest_subdivide_param), 500u);
      // The one depth word that depends on the mode: 400 for one view, 250 for two.
      EXPECT_EQ(word(guest_translucent_depth), c.depth_c);
      for (u32 a = 0; a < 2; ++a) {
        EXPECT_EQ(rect(kArea[a] + FA_DISPLAY_ENV), c.shows[a]) << a;
        for (u32 v = 0; v < 2; ++v) {
          const u32 env = kArea[a] + (v ? FA_DRAW_ENV_1 : FA_DRAW_ENV_0);
          // For one view the second environment must still read 0. That case comes first in the
          // list, before two views have filled it.
          if (v >= c.views[a].size()) {
            EXPECT_EQ(rect(env), (Rect{0, 0, 0, 0})) << "the second view is left alone";
            continue;
          }
          EXPECT_EQ(rect(env), c.views[a][v].clip) << a << v;
          EXPECT_EQ(offset(env), c.views[a][v].offset) << a << v;
          EXPECT_EQ(word(env + 24), 1u) << "background on and black";
        }
      }
    });
  }
}

TEST_F(ScreenSetupTest, AnyOtherModeStoresNothing) {
  // The whole word is compared. 0x10000 and 0x10001 have low halves of 0 and 1 and must still be
  // refused.
  for (u32 mode_word : {2u, 3u, 0xFFFFFFFFu, 0x10000u, 0x10001u, 0x80000000u}) {
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(kSetup, {mode_word});
      SCOPED_TRACE(testing::Message() << std::hex << mode_word << " " << run_mode_name(mode));
      EXPECT_TRUE(calls.empty());
      // The routine saves its registers on the stack before it looks at the mode, which makes
      // eight stores even when nothing is set up.
      EXPECT_EQ(stores().size(), 8u) << "the saved registers only";
    });
  }
}

// Going back to one view widens the first environments to 320 and restores the depth of 400, while
// the second environments keep the values of the two-view set-up.
TEST_F(ScreenSetupTest, OneViewAfterTwoKeepsTheSecondEnvironments) {
  in_all_modes([&](RunMode mode) {
    call(kSetup, {1});
    call(kSetup, {0});
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(rect(kArea[0] + FA_DRAW_ENV_1), (Rect{160, 0, 160, 240}));
    EXPECT_EQ(rect(kArea[1] + FA_DRAW_ENV_1), (Rect{160, 240, 160, 240}));
    EXPECT_EQ(offset(kArea[1] + FA_DRAW_ENV_1), (std::array<u32, 2>{240, 360}));
    EXPECT_EQ(rect(kArea[0] + FA_DRAW_ENV_0), (Rect{0, 0, 320, 240}));
    EXPECT_EQ(word(guest_translucent_depth), 400u);
  });
}

} // namespace
