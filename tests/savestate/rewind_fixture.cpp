/*
 * Builds the machine the rewind tests run on: devices over the dispatch fixture, a single game row
 * whose function does nothing, and a notice hook that appends to a shared list. SetUp leaves
 * rewind unconfigured, so a test calls configure before its first frame. A frame is first counted
 * and then polled, because the count makes a capture due and the poll takes it.
 */
#include "tests/savestate/rewind_fixture.h"

#include "gpu/gpu.h"
#include "tests/savestate/machine_devices.h"

namespace savestate_test {

std::vector<std::string> g_rewind_notices;

namespace {

void no_frame(CPUState *) {}

const PsxCodeRange kRanges[] = {{REWIND_FRAME_LOOP, 0x100}};
const PsxGameDispatchEntry kRows[] = {{REWIND_FRAME_LOOP, 0, 0, 1, no_frame}};

void record_notice(const char *text, int) { g_rewind_notices.push_back(text); }

} // namespace

void RewindTest::SetUp() {
  DispatchTest::SetUp();
  init_devices();
  set_game_rows(kRows, 1, kRanges, 1);
  g_rewind_notices.clear();
  const RewindNeighbours n = {record_notice, nullptr, nullptr, nullptr};
  rewind_neighbours_install(&n);
  cpu.pc = REWIND_FRAME_LOOP;
}

void RewindTest::TearDown() {
  psx_rewind_shutdown();
  rewind_neighbours_install(nullptr);
  DispatchTest::TearDown();
}

void RewindTest::configure(u32 depth, u32 interval) {
  ASSERT_EQ(rewind_wanted(), 1);
  psx_rewind_set_depth(depth);
  psx_rewind_set_interval(interval);
  psx_rewind_configure(kBios, kEntry);
  ASSERT_TRUE(psx_rewind_enabled());
}

void RewindTest::frame() {
  psx_rewind_note_frame();
  rewind_run_poll(&cpu, REWIND_FRAME_LOOP);
}

} // namespace savestate_test
