// The zoom cases in every mode, each state's case dispatched as the zoom
// step would (its reset case and its two tails are stubs): grow, hold,
// shrink, hide, and the sequences that never end.
#include "translated/game/match_flow/guest_game_match_flow.h"
#include "translated/game/screen_lists/guest_game_screen_lists.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

// Entry addresses of the four cases in one listing, which is loaded at kGrow, the lowest of them.
// The two tails on the next line lie below that address, outside the listing, and are therefore
// stubbed.
constexpr u32 kGrow = 0x800F9E8Cu, kHold = 0x800F9EF0u, kShrink = 0x800F9F10u, kHide = 0x800F9F68u;
constexpr u32 kNextState = 0x800F9E74u, kSetState = 0x800F9E80u;

class SpriteZoomTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // Register 28 is the MIPS global pointer, which must be in place before a case addresses
    // anything relative to it.
    cpu.gpr[28] = 0x8013B7BCu;
    load_listing(PSX_LISTING("sprite_zoom.s"), kGrow);
    stub(kNextState, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &) {
      // Mirrors a tail that moves to the following state: the new value goes to v0 as well as to
      // memory.
      c.gpr[2] = c.read_word(guest_zoom_state) + 1;
      c.write_word(guest_zoom_state, c.gpr[2]);
    });
    // This tail stores whatever v0 held when it was reached, so the case chooses the state before
    // jumping here.
    stub(kSetState, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &at) { c.write_word(guest_zoom_state, at.gpr[2]); });
    // Covers two entries on each side of the zoomed 22-33. Every entry gets its own value, with x
    // and y in different ranges, so a write to a neighbour or to the wrong axis stands out.
    for (u32 i = 20; i < 36; ++i) {
      put_word(entry(i) + SPRITE_LIST_ENABLE, 1);
      put_half(scale_x(i), (u16)(0x1110 + i));
      put_half(scale_y(i), (u16)(0x2220 + i));
    }
  }
  static u32 entry(u32 i) { return guest_sprite_list_entry(i); }
  static u32 scale_x(u32 i) { return entry(i) + SPRITE_LIST_RECORD + SPRITE_SCALE_X; }
  static u32 scale_y(u32 i) { return entry(i) + SPRITE_LIST_RECORD + SPRITE_SCALE_Y; }
  // The zoom step: the case of the state, none outside 1-5; the reset case
  // (the step's own) as the test's.
  void step() {
    const u32 s = word(guest_zoom_state);
    if (s == 1) {
      for (u32 i = ZOOM_FIRST_ENTRY; i < ZOOM_FIRST_ENTRY + ZOOM_ENTRIES; ++i) {
        put_half(scale_x(i), 0);
        put_half(scale_y(i), 0);
      }
      put_word(guest_zoom_state, 2);
      return;
    }
    static constexpr u32 kCases[4] = {kGrow, kHold, kShrink, kHide};
    // The subtraction is unsigned, so state 0 wraps to a huge number and calls nothing; 2 maps to
    // kGrow, 5 to kHide, and 6 is already out of range.
    if (s - 2 < 4) call(kCases[s - 2]);
  }
  // Runs the reset step too, so on return the scales are 0 and the state is 2; the caller's next
  // step() is the first one that grows.
  void start(u32 hold) {
    put_word(guest_zoom_hold_frames, hold);
    put_word(guest_zoom_active, 1);
    put_word(guest_zoom_state, 1);
    step();
  }
  // Entries 22-33 at one scale (x and y), the neighbours untouched.
  void expect_scales(u16 s, const char *what) {
    for (u32 i = ZOOM_FIRST_ENTRY; i < ZOOM_FIRST_ENTRY + ZOOM_ENTRIES; ++i) {
      EXPECT_EQ(half(scale_x(i)), s) << what << " entry " << i;
      EXPECT_EQ(half(scale_y(i)), s) << what << " entry " << i;
    }
    for (u32 i : {21u, 34u}) EXPECT_EQ(half(scale_x(i)), 0x1110u + i) << what;
  }
  u32 enabled_zoom_entries() {
    u32 n = 0;
    for (u32 i = ZOOM_FIRST_ENTRY; i < ZOOM_FIRST_ENTRY + ZOOM_ENTRIES; ++i) n += word(entry(i)) != 0;
    return n;
  }
};

TEST_F(SpriteZoomTest, GrowsHoldsShrinksAndHides) {
  for (u32 hold : {1u, 3u, 30u}) {
    in_all_modes([&](RunMode mode) {
      const std::string at = std::to_string(hold) + " " + run_mode_name(mode);
      // The hide case of the preceding run clears these, so they are switched on again before each
      // sequence.
      for (u32 i = ZOOM_FIRST_ENTRY; i < ZOOM_FIRST_ENTRY + ZOOM_ENTRIES; ++i) put_word(entry(i), 1);
      // A stale count that the end of the grow phase has to clear, or the hold would start from
      // 77.
      put_word(guest_zoom_hold_count, 77);
      start(hold);
      // Eight steps of 512 reach 4096, and the step that reaches it also changes the state.
      for (u32 k = 1; k <= 8; ++k) {
        step();
        expect_scales((u16)(512 * k), at.c_str());
        EXPECT_EQ(word(guest_zoom_state), k < 8 ? 2u : 3u) << at << " grow " << k;
      }
      EXPECT_EQ(word(guest_zoom_hold_count), 0u);
      // The count goes up before it is compared, so a hold of 3 lasts three steps and the third
      // one moves to state 4.
      for (u32 k = 1; k <= hold; ++k) {
        step();
        EXPECT_EQ(word(guest_zoom_hold_count), k);
        EXPECT_EQ(word(guest_zoom_state), k < hold ? 3u : 4u) << at << " hold " << k;
      }
      expect_scales(4096, at.c_str());
      for (u32 k = 1; k <= 8; ++k) {
        step();
        expect_scales((u16)(4096 - 512 * k), at.c_str());
        EXPECT_EQ(word(guest_zoom_state), k < 8 ? 4u : 5u) << at << " shrink " << k;
      }
      // Scale 0 does not hide anything yet: the entries stay enabled and the zoom active until the
      // next step runs the hide case.
      EXPECT_EQ(enabled_zoom_entries(), 12u);
      EXPECT_EQ(word(guest_zoom_active), 1u);
      // State 5 is not left by itself; it clears the enables and the active flag again on each
      // call.
      for (u32 k = 0; k < 3; ++k) {
        step();
        EXPECT_EQ(enabled_zoom_entries(), 0u) << at;
        EXPECT_EQ(word(guest_zoom_active), 0u);
        EXPECT_EQ(word(guest_zoom_state), 5u);
        EXPECT_EQ(word(entry(21)), 1u);
        EXPECT_EQ(word(entry(34)), 1u);
        put_word(entry(25), 1); // re-enabled by another writer: off again next call
        put_word(guest_zoom_active, 1);
      }
    });
  }
}

TEST_F(SpriteZoomTest, SequencesThatGoOnUntilTheStateIsForced) {
  // Hold 0 is missed because the count is already 1 at the first comparison. -32768 plus 10 times
  // 512 is -27648, or 0x9400, still below 4096 when read as signed. From 4100 eight shrink steps
  // give 4 and the ninth -508, so an exact 0 is skipped.
  const struct {
    const char *name;
    u32 state, hold;
    s16 scale_22;      // entry 22's scale x before the calls
    u32 calls;
    s16 want_22;       // and after them
    u32 want_state;
  } cases[] = {
      {"hold 0 holds", 3, 0, 4096, 200, 4096, 3},
      {"a negative scale keeps growing", 2, 30, (s16)0x8000, 10, (s16)0x9400, 2},
      {"grow ends at the first value of 4096 or more", 2, 30, 4000, 1, 4512, 3},
      {"a scale off the 512 grid never shrinks to 0", 4, 30, 4100, 20, 4100 - 20 * 512, 4},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_word(guest_zoom_state, c.state);
      put_word(guest_zoom_hold_frames, c.hold);
      put_word(guest_zoom_hold_count, 0);
      put_word(guest_zoom_active, 1);
      put_half(scale_x(22), (u16)c.scale_22);
      // Entry 33 starts far above 4096, yet the grow rows follow entry 22, whose scale x alone
      // decides when a phase ends.
      put_half(scale_x(33), 0x7F00);
      for (u32 k = 0; k < c.calls; ++k) step();
      EXPECT_EQ((s16)half(scale_x(22)), c.want_22) << c.name << " " << run_mode_name(mode);
      EXPECT_EQ(word(guest_zoom_state), c.want_state) << c.name;
      // The others move in step whatever their own value.
      const s32 moved = (s32)(s16)c.want_22 - c.scale_22;
      // Compared as 16 bits because the sum may wrap: 0x7F00 plus 5120 is 0x9300.
      EXPECT_EQ(half(scale_x(33)), (u16)(0x7F00 + moved)) << c.name;
      // Forced to 5 from outside: hidden at the next call wherever the scale stood.
      put_word(guest_zoom_state, 5);
      step();
      EXPECT_EQ(enabled_zoom_entries(), 0u);
      EXPECT_EQ(word(guest_zoom_active), 0u);
      EXPECT_EQ((s16)half(scale_x(22)), c.want_22);
    });
  }
}

TEST_F(SpriteZoomTest, StoresEachEntrysScalesInOrder) {
  put_word(guest_zoom_state, 2);
  // From 0 one grow step reaches only 512, so the state does not change and the 24 scale stores, x
  // before y for each entry, are the only ones expected.
  for (u32 i = ZOOM_FIRST_ENTRY; i < ZOOM_FIRST_ENTRY + ZOOM_ENTRIES; ++i) put_half(scale_x(i), 0);
  record_stores();
  in_all_modes([&](RunMode mode) {
    call(kGrow);
    std::vector<u32> want;
    for (u32 i = ZOOM_FIRST_ENTRY; i < ZOOM_FIRST_ENTRY + ZOOM_ENTRIES; ++i) {
      want.push_back(scale_x(i));
      want.push_back(scale_y(i));
    }
    std::vector<u32> got;
    for (const auto &s : stores()) got.push_back(s.address);
    EXPECT_EQ(got, want) << run_mode_name(mode);
  });
}

} // namespace
