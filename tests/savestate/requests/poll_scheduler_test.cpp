// A save and a load through the real scheduler: the load's long jump
// resumes the loop at the saved pc, and the guest carries on from there.
#include <gtest/gtest.h>

#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "savestate/requests/requests.h"
#include "savestate/slots/slots.h"
#include "tests/core/dispatch/dispatch_fixture.h"
#include "tests/core/guest_fn.h"
#include "tests/savestate/machine_fixture.h"

namespace savestate_test {
namespace {

using namespace core_test;

#define FRAME_LOOP 0x800E6000u
#define COUNTER 0x80180000u
// The quiet interrupt check runs the safe-point polls once in this many.
#define CHECKS_PER_POLL 16384

// Host-side record of every frame the guest counted; a load does not reset it.
u32 s_counts[64];
u32 s_frames;
bool s_loaded;

// One frame: counts it in guest RAM, asks for a save at 10 and, once, a
// load at 14, passes enough block edges for a poll, and loops; ends at 20.
void frame_loop(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  const u32 n = cpu->read_word(COUNTER) + 1;
  cpu->write_word(COUNTER, n);
  s_counts[s_frames++] = n;
  if (n == 10 && !s_loaded) savestate_request_save(0);
  if (n == 14 && !s_loaded) {
    s_loaded = true;
    savestate_request_load(0);
  }
  if (n == 20 || s_frames == 64) {
    fn_leave(cpu, 0);
    return;
  }
  for (int i = 0; i < CHECKS_PER_POLL; ++i) psx_check_interrupts_at(cpu, FRAME_LOOP);
  fn_leave(cpu, FRAME_LOOP);
}

const PsxCodeRange kRanges[] = {{FRAME_LOOP, 0x100}};
const PsxGameDispatchEntry kRows[] = {{FRAME_LOOP, 0, 0, 1, frame_loop}};

class SavestateThroughTheScheduler : public DispatchTest {
 protected:
  psx_test::TempDir dir;
  void SetUp() override {
    DispatchTest::SetUp();
    init_devices();
    set_game_rows(kRows, 1, kRanges, 1);
    savestate_service_install();
    savestate_neighbours_install(nullptr);
    savestate_configure(dir.path().c_str(), kBios, kEntry, "scph1001", 0);
    s_frames = 0;
    s_loaded = false;
  }
  void TearDown() override {
    savestate_hooks_install(nullptr);
    DispatchTest::TearDown();
  }
};

TEST_F(SavestateThroughTheScheduler, TheCountGoesOnFromTheSavedFrame) {
  cpu.pc = FRAME_LOOP;
  psx_scheduler_run(&cpu);
  const std::vector<u32> counted(s_counts, s_counts + s_frames);
  std::vector<u32> want;
  for (u32 n = 1; n <= 14; ++n) want.push_back(n);
  for (u32 n = 11; n <= 20; ++n) want.push_back(n);
  EXPECT_EQ(counted, want);
  EXPECT_EQ(savestate_take_load_completed(), 1);
  EXPECT_EQ(savestate_last_save_pc(), FRAME_LOOP);
}

} // namespace
} // namespace savestate_test
