// The palette animation in every mode with the VRAM upload as a stub and
// case tables of the game image built by the test: each state's rings at
// their paces, the glow and sweep phases with their colours, and the
// uploads in their order.
#include "translated/game/images/guest_game_images.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using psx_test::RunMode;

// Calls the animation routine at kAnimate in every run mode and compares the palettes it leaves in
// guest memory, and the uploads it makes, with a model kept on the host. SetUp loads the listing,
// fills the three case tables the routine jumps through and puts a recorder in place of the upload
// routine. For most tests run() then sets state, counter and palettes and makes one call. The
// expected palettes begin as a copy of start and are changed by rotate() or from the colour
// arrays, and up() copies them into an expected upload at the point where the routine should send
// them.
constexpr u32 kAnimate = 0x800E605Cu, kUpload = 0x801225D4u;
constexpr u32 kRings5 = 0x800E60C4u, kTwoRingsA = 0x800E6270u, kGlowSweep = 0x800E6304u, kRingsAB = 0x800E6544u,
              kRings6 = 0x800E65ECu, kNone = 0x800E6708u;
constexpr u32 kGlow[4] = {0x800E636Cu, 0x800E6384u, 0x800E639Cu, 0x800E63B4u};
constexpr u32 kSweep[5] = {0x800E6468u, 0x800E6498u, 0x800E64C0u, 0x800E64E0u, 0x800E64F8u};
// Rows are indexed by case, not by phase, so a phase must go through kGlowOrder first: phase 0
// takes case 3 and so the last row. The two colours land in entries 1 and 2 of table 0.
constexpr u16 kGlowColours[4][2] = {{0x2953, 0x295C}, {0x3570, 0x4195}, {0x498D, 0x5DAF}, {0x55CA, 0x75E9}};
// Columns are entries 11 to 15 of table 1. From row to row the colours after column 0 move one
// place left and a zero fills the end, until row 4 clears all five entries.
constexpr u16 kSweepColours[5][5] = {{0, 0x77E0, 0x73F1, 0x73FA, 0x77FD},
                                     {0, 0x73F1, 0x73FA, 0x77FD, 0},
                                     {0, 0x73FA, 0x77FD, 0, 0},
                                     {0, 0x77FD, 0, 0, 0},
                                     {0, 0, 0, 0, 0}};
// The state cases of the fixture's table: states 2-7 in this order, the
// rest the epilogue.
constexpr u32 kStateCases[6] = {kRings5, kTwoRingsA, kGlowSweep, kRingsAB, kRings6, kNone};
// The phases' tables: glow phase p takes case kGlowOrder[p], sweep phase p
// kSweepOrder[p].
constexpr u32 kGlowOrder[6] = {3, 0, 1, 2, 1, 0};
constexpr u32 kSweepOrder[8] = {4, 0, 1, 2, 3, 4, 2, 0};

using Table = std::array<u16, 16>;
using Tables = std::array<Table, 3>;

// Equality covers the colours too, so an upload made before its palette was changed fails even
// when the rectangle and the table address are right.
struct Upload {
  s16 x, y, w, h;
  u32 table;
  Table colours; // as they were at the call
  bool operator==(const Upload &) const = default;
};

class PaletteAnimationTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("palette_animation.s"), kAnimate);
    // Word i belongs to state i + 2, so the 13 words cover states 2 to 14. Words 6 to 12, for
    // states 8 to 14, all lead to the epilogue.
    for (u32 i = 0; i < 13; ++i) put_word(guest_palette_case_table + 4 * i, i < 6 ? kStateCases[i] : kNone);
    for (u32 i = 0; i < 6; ++i) put_word(guest_glow_case_table + 4 * i, kGlow[kGlowOrder[i]]);
    for (u32 i = 0; i < 8; ++i) put_word(guest_sweep_case_table + 4 * i, kSweep[kSweepOrder[i]]);
    stub(kUpload, 0x55, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      // Registers 4 and 5 carry the first two arguments, here the rectangle and the colour table.
      // Register 29 is the stack pointer, and the expected offset of 16 is the first byte above
      // the argument area that the calling convention reserves.
      const u32 r = at.gpr[4];
      Upload u{(s16)c.read_half(r), (s16)c.read_half(r + 2), (s16)c.read_half(r + 4), (s16)c.read_half(r + 6),
               at.gpr[5], {}};
      for (u32 n = 0; n < 16; ++n) u.colours[n] = (u16)c.read_half(at.gpr[5] + 2 * n);
      uploads.push_back(u);
      EXPECT_EQ(r, at.gpr[29] + 16) << "the rectangle on the caller's frame";
    });
    // All 48 start values differ, from 0x1000 to 0x10FF in table 0 and likewise from 0x2000 and
    // 0x3000, so an entry moved to the wrong place, the wrong way or from another table shows up.
    for (u32 t = 0; t < 3; ++t)
      for (u32 n = 0; n < 16; ++n) start[t][n] = (u16)(0x1000 * (t + 1) + 0x11 * n);
  }
  static u32 table(u32 t) { return guest_anim_palettes + PALETTE_TABLE_BYTES * t; }
  void put_tables(const Tables &v) {
    for (u32 t = 0; t < 3; ++t)
      for (u32 n = 0; n < 16; ++n) put_half(table(t) + 2 * n, v[t][n]);
  }
  Tables tables() {
    Tables v{};
    for (u32 t = 0; t < 3; ++t)
      for (u32 n = 0; n < 16; ++n) v[t][n] = (u16)half(table(t) + 2 * n);
    return v;
  }
  // Moves each value to the next index in the list and the last one to the front: with {1, 2, 3,
  // 4, 15}, entry 15 goes to 1 and entry 4 to 15. It works from the back so that no value is
  // overwritten before it is read. The list must not be empty.
  static void rotate(Table &t, const std::vector<u32> &e) {
    const u16 last = t[e.back()];
    for (size_t i = e.size() - 1; i > 0; --i) t[e[i]] = t[e[i - 1]];
    t[e[0]] = last;
  }
  static Upload up(s16 x, u32 t, const Table &colours) { return {x, 480, 16, 1, table(t), colours}; }
  // One call in state `state` with the counter before it.
  void run(u32 state, u32 counter) {
    // The list belongs to the fixture, not to guest memory, so without this the uploads of the
    // mode before would still be counted.
    uploads.clear();
    put_half(guest_game_state, (u16)state);
    put_word(guest_palette_anim_counter, counter);
    put_tables(start);
    call(kAnimate);
  }
  Tables start{};
  std::vector<Upload> uploads;
};

TEST_F(PaletteAnimationTest, StatesWithoutACaseOnlyStepTheCounter) {
  // These are values on both sides of the table's range, including halfwords that are negative
  // when signed, plus states 7 and 14, which have a word but lead to the epilogue. The counter
  // reaches 32, where states 2 and 4 do act, so the silence comes from the state and not from the
  // pace.
  for (u32 state : {0u, 1u, 15u, 16u, 0x7FFFu, 0x8000u, 0xFFFFu, 7u, 14u}) {
    in_all_modes([&](RunMode mode) {
      run(state, 31);
      EXPECT_EQ(word(guest_palette_anim_counter), 32u) << state << " " << run_mode_name(mode);
      EXPECT_TRUE(uploads.empty());
      EXPECT_EQ(tables(), start);
    });
  }
}

TEST_F(PaletteAnimationTest, EachStateRotatesItsRingsAtItsPace) {
  struct Step {
    u32 t;
    std::vector<u32> ring; // a list would not outlive the table's line
    s16 x;
  };
  const struct {
    const char *what;
    u32 state, counter; // before the call
    std::vector<Step> steps;
  } cases[] = {
      {"five-entry rings, at 32", 2, 31, {{0, {1, 2, 3, 4, 5}, 0}, {1, {1, 2, 3, 4, 5}, 64}, {2, {7, 8, 9, 10, 11}, 80}}},
      {"five-entry rings, at 31", 2, 30, {}},
      {"five-entry rings, wrapped to 0", 2, 0xFFFFFFFFu, {{0, {1, 2, 3, 4, 5}, 0}, {1, {1, 2, 3, 4, 5}, 64},
                                                          {2, {7, 8, 9, 10, 11}, 80}}},
      {"five-entry rings, at 8", 2, 7, {}},
      {"two rings of A", 3, 15, {{0, {1, 2, 3, 4, 15}, 64}, {0, {6, 7, 8, 9, 10}, 64}}},
      {"two rings of A, at 12", 3, 11, {}},
      {"rings of A and B", 5, 7, {{0, {1, 2, 3, 4, 15}, 0}, {1, {1, 2, 4, 5}, 16}}},
      {"rings of A and B, at 9", 5, 8, {}},
      {"six-entry rings", 6, 23, {{0, {4, 5, 6, 7, 8, 10}, 96}, {1, {4, 5, 6, 7, 8, 10}, 112},
                                  {2, {4, 5, 6, 7, 8, 10}, 64}}},
      {"six-entry rings, at 4", 6, 3, {}},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(testing::Message() << c.what << " " << run_mode_name(mode));
      run(c.state, c.counter);
      EXPECT_EQ(word(guest_palette_anim_counter), c.counter + 1);
      Tables want = start;
      std::vector<Upload> want_up;
      // An empty step list leaves the tables equal to start and expects no upload, which is how
      // the off-pace cases are checked.
      for (size_t i = 0; i < c.steps.size(); ++i) {
        rotate(want[c.steps[i].t], c.steps[i].ring);
        // Two rings of one table go up once, after both.
        if (i + 1 < c.steps.size() && c.steps[i + 1].t == c.steps[i].t) continue;
        want_up.push_back(up(c.steps[i].x, c.steps[i].t, want[c.steps[i].t]));
      }
      EXPECT_EQ(tables(), want);
      EXPECT_EQ(uploads, want_up);
    });
  }
}

// The five-entry case reads the counter again before tables B and C: an
// upload that moves it off the pace ends the call there.
TEST_F(PaletteAnimationTest, TheFiveEntryRingsStopWhenAnUploadMovesTheCounter) {
  for (const u32 moved_at : {1u, 2u}) {
    // Takes the place of the recorder from SetUp. The call steps the counter from 31 to 32, and 33
    // is no multiple of 32, so the next read fails the pace test. With moved_at 1 only table 0 has
    // turned by then, with 2 tables 0 and 1.
    stub(kUpload, 0x55, psx_test::kCallerSaved, [this, moved_at](CPUState &c, const psx_test::StubCall &at) {
      uploads.push_back({(s16)c.read_half(at.gpr[4]), 480, 16, 1, at.gpr[5], {}});
      if (uploads.size() == moved_at) c.write_word(guest_palette_anim_counter, 33);
    });
    in_all_modes([&](RunMode mode) {
      run(2, 31);
      Tables want = start;
      rotate(want[0], {1, 2, 3, 4, 5});
      if (moved_at == 2) rotate(want[1], {1, 2, 3, 4, 5});
      EXPECT_EQ(tables(), want) << moved_at << " " << run_mode_name(mode);
      ASSERT_EQ(uploads.size(), moved_at);
      EXPECT_EQ(uploads[0].table, table(0));
      EXPECT_EQ(word(guest_palette_anim_counter), 33u);
    });
  }
}

TEST_F(PaletteAnimationTest, TheGlowAndTheSweepStepTheirPhases) {
  // The glow steps when the new counter is a multiple of 32, the sweep when it is even. A phase is
  // advanced before its colours are chosen: glow 5 becomes 6, restarts at 0 and writes the colours
  // of case 3. A phase still negative after its step writes no colours, yet its table is uploaded.
  const struct {
    const char *what;
    u32 counter;        // before the call
    s32 glow, sweep;    // phases before
    s32 glow_after, sweep_after;
    int glow_case, sweep_case; // -1: none written
    bool glow_up, sweep_up;
  } cases[] = {
      {"at 64: glow then sweep", 63, 0, 0, 1, 1, (int)kGlowOrder[1], (int)kSweepOrder[1], true, true},
      {"at 66: only the sweep", 65, 0, 3, 0, 4, -1, (int)kSweepOrder[4], false, true},
      {"at 65: nothing", 64, 2, 2, 2, 2, -1, -1, false, false},
      {"glow 5 wraps to word 0", 31, 5, 7, 0, 0, (int)kGlowOrder[0], (int)kSweepOrder[0], true, true},
      {"phases past their range restart at word 0", 0xFFFFFFFFu, 9, 8, 0, 0, (int)kGlowOrder[0],
       (int)kSweepOrder[0], true, true},
      {"negative phases count on without colours", 95, -3, -5, -2, -4, -1, -1, true, true},
      {"the last words", 127, 4, 6, 5, 7, (int)kGlowOrder[5], (int)kSweepOrder[7], true, true},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(testing::Message() << c.what << " " << run_mode_name(mode));
      put_word(guest_glow_phase, (u32)c.glow);
      put_word(guest_sweep_phase, (u32)c.sweep);
      run(4, c.counter);
      EXPECT_EQ((s32)word(guest_glow_phase), c.glow_after);
      EXPECT_EQ((s32)word(guest_sweep_phase), c.sweep_after);
      Tables want = start;
      std::vector<Upload> want_up;
      if (c.glow_case >= 0) {
        want[0][1] = kGlowColours[c.glow_case][0];
        want[0][2] = kGlowColours[c.glow_case][1];
      }
      if (c.glow_up) want_up.push_back(up(64, 0, want[0]));
      if (c.sweep_case >= 0)
        for (u32 k = 0; k < 5; ++k) want[1][11 + k] = kSweepColours[c.sweep_case][k];
      if (c.sweep_up) want_up.push_back(up(144, 1, want[1]));
      EXPECT_EQ(tables(), want);
      EXPECT_EQ(uploads, want_up);
    });
  }
}

TEST_F(PaletteAnimationTest, TheFirstStepsAfterTheClearVisitEveryPhase) {
  // Set once, outside the modes, while each mode must end at glow phase 2, so the test relies on
  // in_all_modes giving every mode the same starting memory.
  put_word(guest_glow_phase, 0);
  put_word(guest_sweep_phase, 0);
  put_word(guest_palette_anim_counter, 0);
  put_half(guest_game_state, 4);
  put_tables(start);
  in_all_modes([&](RunMode mode) {
    uploads.clear();
    for (u32 k = 1; k <= 64; ++k) call(kAnimate);
    // 32 sweep steps (phases 1-7, 0, 1-7, 0, ...) and two glow steps (1, 2).
    EXPECT_EQ(word(guest_glow_phase), 2u) << run_mode_name(mode);
    EXPECT_EQ(word(guest_sweep_phase), 0u);
    EXPECT_EQ(uploads.size(), 34u);
    EXPECT_EQ(half(table(0) + 2), kGlowColours[kGlowOrder[2]][0]);
    // Byte 22 is entry 11, so this reads entry 12. Entry 11 would prove little, as column 0 is
    // zero in every row.
    EXPECT_EQ(half(table(1) + 22 + 2), kSweepColours[kSweepOrder[0]][1]);
  });
}

} // namespace
