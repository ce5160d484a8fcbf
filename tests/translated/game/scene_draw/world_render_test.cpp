// The world render: nothing outside phase 3, one pass of seven calls per
// view on the scratchpad stack, their return points, and the stack and s0
// given back.
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/stage_frame/stage_fixture.h"

namespace {

using namespace stage_test;

// The render is run with its seven passes as logging stubs, so the tests check the sequence alone:
// order, view argument, return point and stack.
constexpr u32 kRender = 0x800E71E8u;
// In the order they must be called. Entries 1 to 3 are the player model, rotating object and world
// object passes.
constexpr u32 kPass[7] = {0x801B5980u, 0x800E77BCu, 0x800E7A90u, 0x800E730Cu, 0x800F43A0u, 0x800F463Cu, 0x801C9888u};

struct Step {
  u32 at, a0, ret;
  bool operator==(const Step &) const = default;
};

class WorldRenderTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    load_listing(PSX_LISTING("world_render.s"), kRender);
    for (u32 at : kPass) logged(at);
    // A mark in s0, which the render uses for the saved stack pointer and must restore.
    cpu.gpr[16] = 0x5E5E0010u;
  }
  std::vector<Step> steps() const {
    std::vector<Step> v;
    // The a0 of kGetStack is replaced by 0, so whatever the register held does not count.
    for (const Call &c : calls_) v.push_back({c.at, c.at == kGetStack ? 0u : c.a[0], c.ra});
    return v;
  }
};

TEST_F(WorldRenderTest, OnePassPerView) {
  // Return points: one view, then the two-view sequence's first and second pass.
  const u32 one[7] = {0x800E7238u, 0x800E7240u, 0x800E7248u, 0x800E7250u, 0x800E7258u, 0x800E7260u, 0x800E72F4u};
  const u32 first[7] = {0x800E7288u, 0x800E7290u, 0x800E7298u, 0x800E72A0u, 0x800E72A8u, 0x800E72B0u, 0x800E72B8u};
  // The last return point equals that of the one-view sequence: both paths share the final call.
  const u32 second[7] = {0x800E72C0u, 0x800E72C8u, 0x800E72D0u, 0x800E72D8u, 0x800E72E0u, 0x800E72E8u, 0x800E72F4u};
  for (s16 layout : {0, 1, 2, -1}) {
    SCOPED_TRACE(layout);
    put_shalf(guest_second_view, layout);
    put_word(guest_game_phase, 3);
    in_all_modes([&](RunMode mode) {
      const u32 sp = cpu.gpr[29];
      run(kRender);
      // The render must keep this value in s0 and hand it to the last kSetStack.
      const u32 saved = sp - 16 - 24;
      std::vector<Step> want = {{kGetStack, 0, layout ? 0x800E7270u : 0x800E7220u},
                                {kSetStack, SCRATCH_STACK_TOP, layout ? 0x800E7280u : 0x800E7230u}};
      for (u32 n = 0; n < 7; ++n) want.push_back({kPass[n], 0, layout ? first[n] : one[n]});
      if (layout)
        for (u32 n = 0; n < 7; ++n) want.push_back({kPass[n], 1, second[n]});
      want.push_back({kSetStack, saved, 0x800E72FCu});
      EXPECT_EQ(steps(), want) << mode_name(mode);
      // Leaves out the two stack calls at the start and the one at the end. Writing i + 1 avoids
      // the wrap of size() - 1 on an empty log.
      for (size_t i = 2; i + 1 < calls_.size(); ++i) {
        EXPECT_EQ(calls_[i].sp, SCRATCH_STACK_TOP);
        EXPECT_EQ(calls_[i].s0, saved); // kept across every pass
      }
      EXPECT_EQ(cpu.gpr[16], 0x5E5E0010u);
    });
  }
}

TEST_F(WorldRenderTest, OtherPhasesDrawNothing) {
  for (s32 p : {0, 1, 2, 4, -1}) {
    SCOPED_TRACE(p);
    put_word(guest_game_phase, (u32)p);
    // Two views are asked for, yet not even the stack calls may appear.
    put_shalf(guest_second_view, 1);
    in_all_modes([&](RunMode mode) {
      run(kRender);
      EXPECT_TRUE(calls_.empty()) << mode_name(mode);
    });
  }
}

} // namespace
