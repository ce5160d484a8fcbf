// The sprite placement and the screen sequence in every run mode: the fields
// an entry gets, the zoom's states step by step with the game flow's state
// pieces standing in as stubs, a hold of one step and the idle states.
#include "translated/game/match_flow/guest_game_match_flow.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "translated/game/screen_lists/guest_game_screen_lists.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;
using psx_test::run_mode_name;

constexpr u32 kPlaceFrom22 = 0x800F9D70u, kPlace = 0x800F9DACu, kStart = 0x800F9DE4u, kStep = 0x800F9E14u;
// These are the targets that SetUp enters in the zoom table. All but kState1 are replaced by stubs
// there.
constexpr u32 kState1 = 0x800F9E48u, kZoomIn = 0x800F9E8Cu, kHold = 0x800F9EF0u, kZoomOut = 0x800F9F10u,
              kSwitchOff = 0x800F9F68u;

class ScreenSeqTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // Register 28 is gp, the base for the guest's global data, and has to be set before any guest
    // code runs.
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("screen_seq.s"), kPlaceFrom22);
    const u32 pieces[5] = {kState1, kZoomIn, kHold, kZoomOut, kSwitchOff};
    // The first slot belongs to state 1, not 0, so state s is found at slot s - 1: state 2 zooms
    // in, 3 holds, 4 zooms out and 5 switches off.
    for (u32 s = 0; s < 5; ++s) put_word(guest_zoom_table + 4 * s, pieces[s]);
    // The game flow's pieces as it gives them, each ending in the shared
    // tail's state change.
    stub(kZoomIn, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      add_scales(512);
      // Eight steps of 512 reach 4096. Testing one entry is enough because add_scales moves all of
      // the sequence's entries together. The hold count is cleared on the way out, so the hold
      // state starts from 0.
      if ((s16)half(scale_x(ZOOM_FIRST_ENTRY)) >= 4096) {
        put_word(guest_zoom_hold_count, 0);
        put_word(guest_zoom_state, word(guest_zoom_state) + 1);
      }
    });
    stub(kHold, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      // The count goes up before the comparison, so a hold of n frames leaves the state on the nth
      // step; a hold of 1 leaves on the first.
      const u32 n = word(guest_zoom_hold_count) + 1;
      put_word(guest_zoom_hold_count, n);
      if (n == word(guest_zoom_hold_frames)) put_word(guest_zoom_state, 4);
    });
    stub(kZoomOut, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      add_scales(-512);
      if (half(scale_x(ZOOM_FIRST_ENTRY)) == 0) put_word(guest_zoom_state, 5);
    });
    // The state stays at 5 and only the active word is cleared, so further steps come back here
    // and switch the entries off again.
    stub(kSwitchOff, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      for (u32 e = 0; e < ZOOM_ENTRIES; ++e)
        put_word(guest_sprite_list_entry(ZOOM_FIRST_ENTRY + e) + SPRITE_LIST_ENABLE, 0);
      put_word(guest_zoom_active, 0);
    });
    // Every entry on with scales that differ per entry.
    for (u32 n = 0; n < SPRITE_LIST_ENTRIES; ++n) {
      // Each entry gets values of its own, so a write that lands on a neighbour, or a copy from
      // one, can be told from an untouched field.
      put_word(guest_sprite_list_entry(n) + SPRITE_LIST_ENABLE, 0x100 + n);
      put_half(scale_x(n), (u16)(0x300 + n));
      put_half(scale_x(n) + 2, (u16)(0x700 + n));
    }
  }
  // The other scale is the halfword right after this one, which is why callers add 2.
  static u32 scale_x(u32 n) { return guest_sprite_list_entry(n) + SPRITE_LIST_RECORD + SPRITE_SCALE_X; }
  void add_scales(s32 d) {
    for (u32 e = 0; e < ZOOM_ENTRIES; ++e)
      for (u32 k = 0; k < 2; ++k) {
        const u32 a = scale_x(ZOOM_FIRST_ENTRY + e) + 2 * k;
        // The sum is cut to 16 bits, so a negative step works on the stored halfword: 4096 - 512
        // leaves 3584.
        put_half(a, (u16)(half(a) + d));
      }
  }
  void expect_state(u32 state, u32 active, const char *where) {
    EXPECT_EQ(word(guest_zoom_state), state) << where;
    EXPECT_EQ(word(guest_zoom_active), active) << where;
  }
  void expect_scales(u32 v, const char *where) {
    for (u32 e = 0; e < ZOOM_ENTRIES; ++e) {
      EXPECT_EQ(half(scale_x(ZOOM_FIRST_ENTRY + e)), v) << where << " entry " << e;
      EXPECT_EQ(half(scale_x(ZOOM_FIRST_ENTRY + e) + 2), v) << where << " entry " << e;
    }
  }
  void steps(u32 n) {
    for (u32 i = 0; i < n; ++i) call(kStep);
  }
};

TEST_F(ScreenSeqTest, PlacementWritesTheEntryFieldsOnly) {
  struct Case {
    u32 routine, index, entry, flags, x, y, depth;
  };
  // The entry column is where the write must land: kPlaceFrom22 adds 22 to its index, so 12 means
  // entry 34, while kPlace uses the index as it is. Positions keep only their low halves, so
  // 0x12340050 is stored as 0x0050, but flags and depth are stored as full words.
  const Case cases[] = {
      {kPlaceFrom22, 0, 22, 1, 0, (u32)-40, 0},            // the first sequence entry, at 0x801A6180
      {kPlaceFrom22, 12, 34, 3, (u32)-80, 0, 0x12345678u}, // past the sequence's twelve
      {kPlace, 0, 0, 2, 80, (u32)-30, 7},                  // entry 0 at 0x801A5BA8
      {kPlace, 50, 50, 3, 0x12340050u, 0xFFFF0020u, 0xCAFE},
  };
  // This pins the entry address to the guest's own layout: from entry 0 at 0x801A5BA8, 22 entries
  // of 68 bytes are 0x5D8 bytes.
  EXPECT_EQ(guest_sprite_list_entry(22), 0x801A6180u);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entry);
    const u32 e = guest_sprite_list_entry(c.entry);
    // The marks at offsets 32 and 40 lie in words that the placement must leave alone.
    put_word(e + 32, 0x5A5A5A5Au);
    put_word(e + 40, 0xA5A5A5A5u);
    in_all_modes([&](RunMode mode) {
      // Four arguments go in registers and the depth is the fifth, passed on the guest stack.
      call(c.routine, {c.index, c.flags, c.x, c.y}, {c.depth});
      EXPECT_EQ(word(e + SPRITE_LIST_ENABLE), 1u) << run_mode_name(mode);
      EXPECT_EQ(word(e + SPRITE_LIST_PRIORITY), c.depth);
      EXPECT_EQ(word(e + SPRITE_LIST_VIEW_MASK), c.flags);
      EXPECT_EQ(half(e + SPRITE_LIST_RECORD + SPRITE_POS_X), c.x & 0xFFFFu);
      EXPECT_EQ(half(e + SPRITE_LIST_RECORD + SPRITE_POS_Y), c.y & 0xFFFFu);
      EXPECT_EQ(word(e + 32), 0x5A5A5A5Au);
      EXPECT_EQ(word(e + 40), 0xA5A5A5A5u);
      // The next entry's enable word still holds SetUp's 0x100 + its index, so the write did not
      // run past this entry.
      EXPECT_EQ(word(e + SPRITE_LIST_ENTRY_BYTES), 0x101u + c.entry);
    });
  }
  EXPECT_EQ(half(guest_sprite_list_entry(22) + SPRITE_LIST_RECORD + SPRITE_POS_Y), 0xFFD8u);
}

// The run takes 8 steps in, 30 held, 8 out and 1 to switch off. Each check one step before a
// change shows that the change is not early: after 7 steps the scale is 7 * 512 = 3584, still
// below 4096.
TEST_F(ScreenSeqTest, SequenceZoomsInHoldsZoomsOutAndSwitchesOff) {
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    call(kStart, {30});
    EXPECT_EQ(word(guest_zoom_hold_frames), 30u);
    expect_state(2, 1, "start");
    expect_scales(0, "start");
    steps(7);
    expect_state(2, 1, "7 steps");
    steps(1);
    expect_state(3, 1, "zoomed in");
    expect_scales(4096, "zoomed in");
    EXPECT_EQ(word(guest_zoom_hold_count), 0u);
    steps(29);
    expect_state(3, 1, "29 held");
    steps(1);
    expect_state(4, 1, "held");
    steps(8);
    expect_state(5, 1, "zoomed out");
    expect_scales(0, "zoomed out");
    steps(1);
    expect_state(5, 0, "switched off");
    // Entries 21 and 34 are the neighbours on both sides of the twelve, and they must keep their
    // enable words and scales.
    for (u32 n = 21; n <= 34; ++n) {
      const bool seq = n >= ZOOM_FIRST_ENTRY && n < ZOOM_FIRST_ENTRY + ZOOM_ENTRIES;
      EXPECT_EQ(word(guest_sprite_list_entry(n) + SPRITE_LIST_ENABLE), seq ? 0u : 0x100u + n) << n;
    }
    EXPECT_EQ(half(scale_x(34)), 0x300u + 34);
    EXPECT_EQ(half(scale_x(21) + 2), 0x700u + 21);
    // Resting in state 5: an entry switched on again goes off at the next step.
    put_word(guest_sprite_list_entry(25), 1);
    steps(1);
    EXPECT_EQ(word(guest_sprite_list_entry(25)), 0u);
    expect_state(5, 0, "rest");
  });
}

TEST_F(ScreenSeqTest, HoldOfOneLastsOneStep) {
  in_all_modes([&](RunMode mode) {
    call(kStart, {1});
    steps(8);
    expect_state(3, 1, run_mode_name(mode));
    steps(1);
    expect_state(4, 1, "one hold step");
    EXPECT_EQ(word(guest_zoom_hold_count), 1u);
  });
}

// The values lie on both sides of the valid states 1 to 5, so the step must check the range before
// it uses the zoom table. 0 is the value that a check on the upper bound alone would let through.
TEST_F(ScreenSeqTest, IdleStatesChangeNoMemory) {
  for (u32 state : {0u, 6u, 7u, 0xFFFFFFFFu}) {
    put_word(guest_zoom_state, state);
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(kStep);
      EXPECT_TRUE(stores().empty()) << state << " " << run_mode_name(mode);
      EXPECT_EQ(word(guest_zoom_state), state);
    });
  }
}

} // namespace
