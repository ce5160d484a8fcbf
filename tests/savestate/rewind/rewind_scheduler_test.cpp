// Rewinding through the real scheduler: confirming the third-newest of ten
// snapshots puts the machine back as it was at that capture, drops the two
// newer ones, and the guest carries on from there.
#include <gtest/gtest.h>

#include <map>

#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler.h"
#include "tests/core/guest_fn.h"
#include "tests/savestate/machine_devices.h"
#include "tests/savestate/machine_fixture.h"
#include "tests/savestate/rewind_fixture.h"

namespace savestate_test {
namespace {

using namespace core_test;

#define FRAME_LOOP 0x800E6100u
#define COUNTER 0x80180000u

std::map<u32, Digests> s_at_capture; // guest count -> machine at its capture
u32 s_counts[64];
u32 s_frames;
bool s_rewound;
Digests s_after_restore;
Digests s_now;
bool s_checked;

// The machine's memories and devices. The CPU record (its pc and the
// registers the frame loop keeps in host code) and the sums over it say
// nothing about rewind and are left out here.
Digests resumed_digests(const CPUState *cpu) {
  CPUState copy = *cpu;
  copy.pc = FRAME_LOOP;
  Digests all = all_digests(copy), kept;
  for (const auto &d : all.values)
    if (d.first != "cpu" && d.first != "core" && d.first != "master")
      kept.values.push_back(d);
  return kept;
}

// One frame: the safe point first (a capture sees the machine as the frame
// starts), then the guest counts it; after frame 11 (ten snapshots, of counts
// 1 to 10) the browser confirms the third-newest and the next safe point
// rewinds. Ends at 16.
void frame_loop(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  const u32 before = cpu->read_word(COUNTER);
  if (s_rewound && !s_checked) {
    s_after_restore = resumed_digests(cpu);
    s_checked = true;
  }
  const u32 captured = g_rewind.last_capture_frame;
  // Held outside the frame: a restore in the poll leaves it by a long jump.
  s_now = resumed_digests(cpu);
  rewind_run_poll(cpu, FRAME_LOOP);
  if (g_rewind.last_capture_frame != captured && !s_rewound) s_at_capture[before] = s_now;
  const u32 n = before + 1;
  cpu->write_word(COUNTER, n);
  s_counts[s_frames++] = n;
  psx_rewind_note_frame();
  if (n == 11 && !s_rewound) {
    s_rewound = true;
    psx_rewind_toggle();
    psx_rewind_move(-2);
    psx_rewind_accept();
    rewind_run_poll(cpu, FRAME_LOOP);
  }
  if (n == 16 || s_frames == 64) {
    fn_leave(cpu, 0);
    return;
  }
  fn_leave(cpu, FRAME_LOOP);
}

const PsxCodeRange kRanges[] = {{FRAME_LOOP, 0x100}};
const PsxGameDispatchEntry kRows[] = {{FRAME_LOOP, 0, 0, 1, frame_loop}};

class RewindThroughTheScheduler : public RewindTest {
 protected:
  void SetUp() override {
    RewindTest::SetUp();
    set_game_rows(kRows, 1, kRanges, 1);
    s_at_capture.clear();
    s_frames = 0;
    s_rewound = s_checked = false;
  }
};

TEST_F(RewindThroughTheScheduler, TheThirdNewestOfTenComesBack) {
  configure(50, 1);
  cpu.pc = FRAME_LOOP;
  psx_scheduler_run(&cpu);
  // The eighth snapshot (count 8) was chosen, so the count goes on from 9.
  const std::vector<u32> counted(s_counts, s_counts + s_frames);
  std::vector<u32> want;
  for (u32 n = 1; n <= 11; ++n) want.push_back(n);
  for (u32 n = 9; n <= 16; ++n) want.push_back(n);
  EXPECT_EQ(counted, want);
  ASSERT_EQ(s_at_capture.size(), 10u);
  ASSERT_TRUE(s_checked);
  EXPECT_EQ(s_after_restore, s_at_capture[8]);
  // The dropped ticks 9 and 10 were taken again by the replayed frames.
  const std::vector<u32> ticks(g_rewind.ticks, g_rewind.ticks + g_rewind.count);
  std::vector<u32> want_ticks;
  for (u32 t = 1; t <= 15; ++t) want_ticks.push_back(t);
  EXPECT_EQ(ticks, want_ticks);
  EXPECT_EQ(g_rewind_notices.back(), "Rewind loaded");
}

// The same confirmation without running the guest: what is left and where
// the next snapshot goes.
TEST_F(RewindThroughTheScheduler, ARestoreKeepsTheOlderEntriesAndTicksOnFromThere) {
  configure(50, 4);
  frames(37); // ticks 1, 5, ..., 37
  ASSERT_EQ(g_rewind.count, 10);
  psx_rewind_toggle();
  psx_rewind_move(-2);
  ASSERT_EQ(psx_rewind_accept(), 1);
  static bool resumed;
  static u32 resumed_pc;
  resumed = false;
  const RewindNeighbours n = {nullptr, nullptr, [](u32 pc) { resumed = true, resumed_pc = pc; }, nullptr};
  rewind_neighbours_install(&n);
  rewind_run_poll(&cpu, REWIND_FRAME_LOOP);
  ASSERT_TRUE(resumed);
  EXPECT_EQ(resumed_pc, REWIND_FRAME_LOOP);
  EXPECT_EQ(g_rewind.count, 8);
  EXPECT_EQ(g_rewind.sel, 7);
  EXPECT_EQ(g_rewind.ticks[7], 29u);
  EXPECT_EQ(rbe_snap_ring_count(g_rewind.ring), 8u);
  frames(4);
  EXPECT_EQ(g_rewind.count, 9);
  EXPECT_EQ(g_rewind.ticks[8], 33u);
}

} // namespace
} // namespace savestate_test
