// The icon row: the five-frame removal through the game image's case
// table, the modes outside it and the row's layout, in every mode.
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

constexpr u32 kIconRow = 0x800F3878u;
constexpr u32 kArrival = 0x800F342Cu;
// Jump targets for removal modes 0 to 4, in mode order. SetUp writes them into
// guest_removal_cases, four bytes per mode, because the routine picks its case through that table.
constexpr u32 kCases[5] = {0x800F38CCu, 0x800F3998u, 0x800F39BCu, 0x800F3A08u, 0x800F3AB8u};

class IconRowTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    load_listing(PSX_LISTING("icon_row.s"), kIconRow);
    for (u32 m = 0; m < 5; ++m) put_word(guest_removal_cases + 4 * m, kCases[m]);
    stub(kArrival, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      order_.push_back(kArrival);
    });
    // A fill that no expected position matches, so the tests can tell an icon that was laid out
    // from one that was left alone.
    for (u32 a = guest_icon_rows; a < guest_icon_rows + 2 * ICON_ROW_BYTES; a += 4) put_word(a, 0x3C3C3C3Cu);
    for (u32 i = 0; i < 2; ++i) {
      put_shalf(guest_removal_mode(i), 0);
      // The start angle is not zero on purpose: it shows that a removal adds its turn to the
      // current angle, 0x1000 + 0x2D000 = 0x2E000, instead of storing a fixed one.
      put_word(guest_spin_angle(i), 0x1000);
      put_half(guest_row_lift(i), 0);
      put_half(guest_row_shift(i), 0);
      put_word(guest_icon_count(i), 0);
      put_shalf(guest_player_status(i) + STATUS_LANDED, 0);
      put_shalf(guest_icons_to_remove(i), 0);
    }
    put_shalf(guest_second_view, 0);
  }
  u32 icon(u32 i, u32 k) { return guest_icon_rows + ICON_ROW_BYTES * i + SPRITE_BYTES * k; }
  // Everything the removal may change for one player, compared as a whole by the defaulted
  // operator. Lift and shift are unsigned halfwords, so a lift of -5 appears as 0xFFFB.
  struct State {
    s16 mode;
    s32 angle;
    u16 lift, shift;
    s32 shown;
    s16 landed, to_remove;
    bool operator==(const State &) const = default;
  };
  State state(u32 i) {
    return {(s16)shalf(guest_removal_mode(i)),    sword(guest_spin_angle(i)), (u16)half(guest_row_lift(i)),
            (u16)half(guest_row_shift(i)),        sword(guest_icon_count(i)),
            (s16)shalf(guest_player_status(i) + STATUS_LANDED), (s16)shalf(guest_icons_to_remove(i))};
  }
};

// Each call advances the mode by one step, and the state carries over from frame to frame within a
// run mode. Mode 0 copies the landed count to the shown count and starts a removal if icons are to
// be removed. Mode 3 lowers the shown, landed and to-remove counts together, and mode 4 returns to
// 0.
TEST_F(IconRowTest, FiveFrameRemoval) {
  for (u32 i = 0; i < 2; ++i) {
    for (u32 a = guest_icon_rows; a < guest_icon_rows + 2 * ICON_ROW_BYTES; a += 4) put_word(a, 0x3C3C3C3Cu);
    put_shalf(guest_player_status(i) + STATUS_LANDED, 3);
    put_shalf(guest_icons_to_remove(i), i == 0 ? 1 : -1);  // a negative count starts one too
    // The to-remove count after one removal, which subtracts 1 whatever the sign: 1 becomes 0, but
    // -1 becomes -2. Player 1 therefore still has a nonzero count in the sixth frame and starts a
    // second removal, this time from angle 0, which gives 0x2D000.
    const s16 rest = i == 0 ? 0 : -2;
    const State frames[6] = {
        {1, 0x2E000, 0, 0, 3, 3, (s16)(rest + 1)},     // the turn with sound 51
        {2, 0x2E000, 0, 0, 3, 3, (s16)(rest + 1)},     // no change
        {3, 0, 0xFFFB, 0, 3, 3, (s16)(rest + 1)},      // angle 0, lift -5
        {4, 0, 0, 3, 2, 2, rest},                      // shift 3, one icon fewer
        {0, 0, 0, 3, 2, 2, rest},                      // idle, the shift kept
        {i == 0 ? (s16)0 : (s16)1, i == 0 ? 0 : 0x2D000, 0, 0, 2, 2, rest},
    };
    in_all_modes([&](RunMode mode) {
      fresh();
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " player " + std::to_string(i);
      for (u32 f = 0; f < 6; ++f) {
        call(kIconRow, {i});
        const State now = state(i);
        EXPECT_TRUE(now == frames[f]) << m << " frame " << f << ": mode " << now.mode << " angle " << now.angle
                                      << " lift " << now.lift << " shift " << now.shift << " shown " << now.shown;
        EXPECT_EQ(word(guest_spin_sprites + SPRITE_BYTES * i + SPRITE_ANGLE), (u32)now.angle) << m;
        // The lift moves the row vertically from its rest position: with lift -5 the icon stands
        // at -84.
        EXPECT_EQ(shalf(icon(i, 0) + SPRITE_POS_Y), (s16)(now.lift - 79)) << m;
        // Only the last shown icon is checked, which needs a shown count of at least 1; the frames
        // hold 3 or 2. For player 0 in the fourth frame this is -142 + 3 + 7 = -132.
        EXPECT_EQ(shalf(icon(i, now.shown - 1) + SPRITE_POS_X),
                  (i == 0 ? -142 : 53) + now.shift + 7 * (now.shown - 1))
            << m;
      }
      // The turn sound plays once per removal started, so player 1's second start in the sixth
      // frame adds one.
      const size_t sounds = i == 0 ? 1u : 2u;
      ASSERT_EQ(stub_calls(kPlaySound).size(), sounds) << m;
      EXPECT_EQ(arg(stub_calls(kPlaySound)[0], 0), 51u) << m;
      EXPECT_EQ(stub_calls(kArrival).size(), 6u) << m;
      EXPECT_EQ(arg(stub_calls(kArrival)[0], 0), i) << m;
      EXPECT_EQ(word(icon(i ^ 1, 0)), 0x3C3C3C3Cu) << m;
      EXPECT_EQ(half(icon(i ^ 1, 0) + SPRITE_POS_X), 0x3C3Cu) << m;
    });
  }
}

// Shown count and lift start at 7 and shift at 9, so a case that clears, sets or keeps them can be
// told apart. Mode 0 clears lift and shift and copies the landed count even when no removal
// starts. Mode -1 checks the lower bound, since a negative mode must not index the case table.
TEST_F(IconRowTest, CasesThatStartNoRemoval) {
  struct Case {
    s16 mode, landed, to_remove;
    State after;
  } cases[] = {
      {0, 0, 4, {0, 0x1000, 0, 0, 0, 0, 4}},         // nothing shown
      {0, 5, 0, {0, 0x1000, 0, 0, 5, 5, 0}},         // nothing to remove
      {3, 0, 2, {4, 0x1000, 0, 3, 7, 0, 2}},         // no landed icon: mode, lift and shift only
      {3, -1, 0, {4, 0x1000, 0, 3, 6, -2, -1}},      // a landed -1 is nonzero: all three lowered
      {5, 2, 2, {5, 0x1000, 7, 9, 7, 2, 2}},         // modes outside the table only lay out
      {0x7FFF, 2, 2, {0x7FFF, 0x1000, 7, 9, 7, 2, 2}},
      {-1, 2, 2, {-1, 0x1000, 7, 9, 7, 2, 2}},
  };
  for (const Case &c : cases) {
    put_shalf(guest_removal_mode(0), c.mode);
    put_shalf(guest_player_status(0) + STATUS_LANDED, c.landed);
    put_shalf(guest_icons_to_remove(0), c.to_remove);
    put_word(guest_icon_count(0), 7);
    put_half(guest_row_lift(0), 7);
    put_half(guest_row_shift(0), 9);
    // Earlier cases lay out icon 0, so its fill is renewed here for the check with no icons shown.
    put_word(icon(0, 0) + SPRITE_POS_X, 0x3C3C3C3Cu);
    in_all_modes([&](RunMode mode) {
      fresh();
      call(kIconRow, {0});
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " mode " + std::to_string(c.mode);
      const State now = state(0);
      EXPECT_TRUE(now == c.after) << m << ": mode " << now.mode << " lift " << now.lift << " shift " << now.shift
                                  << " shown " << now.shown;
      EXPECT_TRUE(stub_calls(kPlaySound).empty()) << m;
      // The angle is copied to the spin sprite in every one of these cases, including the modes
      // outside the table.
      EXPECT_EQ(word(guest_spin_sprites + SPRITE_ANGLE), 0x1000u) << m;
      EXPECT_EQ(shalf(icon(0, 0) + SPRITE_POS_Y), (s16)(now.lift - 79)) << m;
      // With no icons shown the horizontal position stays unwritten, although the vertical one
      // checked just above is still set.
      if (now.shown == 0) {
        EXPECT_EQ(half(icon(0, 0) + SPRITE_POS_X), 0x3C3Cu) << m;
      }
    });
  }
}

// The landed count is tested against zero, not for being positive, so -2 starts a removal and
// replaces the old shown count 7. The layout then has nothing to place, and icon 0 keeps its fill.
TEST_F(IconRowTest, ANegativeLandedCountIsShownAsItIsAndStartsARemoval) {
  put_shalf(guest_player_status(0) + STATUS_LANDED, -2);
  put_shalf(guest_icons_to_remove(0), 1);
  put_word(guest_icon_count(0), 7);
  in_all_modes([&](RunMode mode) {
    fresh();
    call(kIconRow, {0});
    const std::string m = psx_test::run_mode_name(mode);
    EXPECT_TRUE(state(0) == (State{1, 0x2E000, 0, 0, -2, -2, 1})) << m << " shown " << state(0).shown;
    ASSERT_EQ(stub_calls(kPlaySound).size(), 1u) << m;
    EXPECT_EQ(arg(stub_calls(kPlaySound)[0], 0), 51u) << m;
    EXPECT_EQ(half(icon(0, 0) + SPRITE_POS_X), 0x3C3Cu) << m;
  });
}

// An icon's position is x0 + 7 * k, as lift and shift are still 0 from SetUp. A count of 12 lays
// out ten icons, the last at -142 + 63 = -79, and a count of -3 lays out none, so x0 is unused in
// that case.
TEST_F(IconRowTest, LayoutByPlayerViewAndAtMostTenIcons) {
  struct Case {
    u32 player;
    s16 second_view;
    s32 shown;
    s32 x0;
    u32 laid;
  } cases[] = {{1, 0, 4, 53, 4},     {0, 1, 3, -62, 3}, {1, 1, 1, -26, 1},
               {0, 0, 12, -142, 10}, {1, 0, -3, 0, 0}, {0, -1, 3, -62, 3}}; // any view but 0 is the split one
  for (const Case &c : cases) {
    const u32 i = c.player;
    for (u32 a = guest_icon_rows; a < guest_icon_rows + 2 * ICON_ROW_BYTES; a += 4) put_word(a, 0x3C3C3C3Cu);
    put_shalf(guest_second_view, c.second_view);
    // Mode 5 only lays out. In mode 0 the landed count would overwrite the shown count set on the
    // next line.
    put_shalf(guest_removal_mode(i), 5);
    put_word(guest_icon_count(i), (u32)c.shown);
    in_all_modes([&](RunMode mode) {
      call(kIconRow, {i});
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " shown " + std::to_string(c.shown);
      for (u32 k = 0; k < ICON_ROW_SPRITES; ++k) {
        if (k < c.laid) {
          EXPECT_EQ(shalf(icon(i, k) + SPRITE_POS_X), c.x0 + 7 * (s32)k) << m << " icon " << k;
        } else {
          EXPECT_EQ(half(icon(i, k) + SPRITE_POS_X), 0x3C3Cu) << m << " icon " << k;
        }
      }
      for (u32 k = 0; k < ICON_ROW_SPRITES; ++k) EXPECT_EQ(word(icon(i ^ 1, k) + SPRITE_POS_X), 0x3C3C3C3Cu) << m;
    });
  }
}

} // namespace
