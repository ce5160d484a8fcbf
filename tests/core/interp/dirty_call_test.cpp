// Calls out of interpreted code as the dirty-RAM dispatch makes them: into
// intact game text, and the bail when the host stack is too deep for it.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/interp/callret_ring.h"
#include "core/dispatch/dispatch.h"
#include "core/hooks/row_runner/row_runner.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "core/replay/lockstep_parts.h"
#include "core/run/run.h"
#include "tests/core/core_fixture.h"
#include "tests/core/interp/interp_fixture.h"

#include <cstring>
#include <string>

namespace core_test {
namespace {

#define PROG 0x80100000u
#define CALLEE 0x800E0000u

static int s_callee_runs;
static int s_callee_saw_armed;
static u32 s_callee_leaves_to;
static void translated_callee(CPUState *cpu) {
  ++s_callee_runs;
  s_callee_saw_armed += lsf_armed();
  ls_at_leader(CALLEE, cpu); // as every translated block leader does
  cpu->gpr[2] = 42;
  cpu->pc = s_callee_leaves_to;
}
static const PsxCodeRange kRange[1] = {{CALLEE, 0x40u}};
static const PsxGameDispatchEntry kRow[1] = {{CALLEE, 0, 0, 1, translated_callee}};

class DirtyCall : public InterpTest {
 protected:
  void SetUp() override {
    InterpTest::SetUp();
    s_callee_runs = 0;
    s_callee_saw_armed = 0;
    s_callee_leaves_to = 0;
    set_game_rows(kRow, 1, kRange, 1);
    end = load_program("call_text.s", PROG);
    put_word(end, 0xFFFFFFFFu);
  }
  void TearDown() override {
    g_psx_call_bail = 0;
    InterpTest::TearDown();
  }
  u32 end = 0;
};

TEST_F(DirtyCall, AJalIntoIntactTextRunsItAndResumesAtTheLink) {
  ASSERT_EQ(dirty_ram_dispatch(&cpu, PROG, end), 1);
  EXPECT_EQ(s_callee_runs, 1);
  EXPECT_EQ(cpu.gpr[2], 42u);
  EXPECT_EQ(cpu.gpr[14], 1u) << "interpretation went on at the link";
  EXPECT_EQ(cpu.pc, end);
  EXPECT_EQ(g_mixed_depth, 0);
}

// A machine runs the rows interpreted code calls through the runner of the
// one place that decides how a guest call runs.
TEST_F(DirtyCall, AFreshMachineRunsCalledRowsThroughTheRunsRowRunner) {
  EXPECT_EQ(g_psx_row_runner->run, psx_run_row);
}

static u32 s_runner_pc;
static const PsxGameDispatchEntry *s_runner_row;
static int stand_in_runner(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row) {
  s_runner_pc = pc;
  s_runner_row = row;
  cpu->gpr[2] = 7;
  cpu->pc = 0;
  return 1;
}

// The interpreter finds the intact row and hands it to the installed runner
// instead of running it itself.
TEST_F(DirtyCall, AJalIntoIntactTextHandsTheRowToTheInstalledRunner) {
  const PsxRowRunner *before = g_psx_row_runner;
  static const PsxRowRunner stand_in = {stand_in_runner};
  s_runner_pc = 0;
  s_runner_row = nullptr;
  psx_row_runner_install(&stand_in);
  const int ran = dirty_ram_dispatch(&cpu, PROG, end);
  psx_row_runner_install(before);
  ASSERT_EQ(ran, 1);
  EXPECT_EQ(s_runner_pc, CALLEE);
  EXPECT_EQ(s_runner_row, &kRow[0]);
  EXPECT_EQ(s_callee_runs, 0) << "only the runner ran the row";
  EXPECT_EQ(cpu.gpr[2], 7u);
  EXPECT_EQ(cpu.gpr[14], 1u) << "interpretation went on at the link";
  EXPECT_EQ(cpu.pc, end);
}

static u64 recorded_segments() {
  std::string j(1u << 16, '\0');
  j.resize((size_t)ls_get_func_json(j.data(), (int)j.size()));
  const size_t at = j.find("\"segments_checked\":");
  return at == std::string::npos ? 0 : std::stoull(j.substr(at + 19));
}

// The function lockstep recorder arms around translated code entered from
// the dispatch and from a call in interpreted code, and finishes after it.
TEST_F(DirtyCall, TheFunctionRecorderArmsAroundEveryTranslatedRun) {
  const u32 entries[] = {CALLEE, PROG};
  ls_func_set_record_only(1);
  for (const u32 pc : entries) {
    SCOPED_TRACE(pc);
    s_callee_saw_armed = 0;
    const u64 before = recorded_segments();
    ls_func_set_window(0, 0xFFFFFFFEu);
    cpu.gpr[31] = end;
    ASSERT_EQ(dirty_ram_dispatch(&cpu, pc, end), 1);
    ls_func_set_window(0, 0);
    EXPECT_EQ(s_callee_saw_armed, 1);
    EXPECT_EQ(recorded_segments() - before, 1u) << "the finish step took the recording";
    EXPECT_EQ(lsf_armed(), 0);
  }
  ls_func_set_record_only(0);
}

// Register calls into the window are recorded with their outcome; calls
// outside it are not.
TEST_F(DirtyCall, TheCallReturnRingRecordsRegisterCallsIntoItsWindow) {
  const u32 jalr_end = load_program("call_jalr.s", PROG);
  put_word(jalr_end, 0xFFFFFFFFu);
  struct Case {
    u32 lo, hi, leaves_to;
    bool recorded;
    u32 outcome, exit_pc;
  } cases[] = {
      {CALLEE, CALLEE + 4, 0, true, CALLRET_XL_FINISHED, 0},
      {CALLEE, CALLEE + 4, PROG + 8, true, CALLRET_XL_LEFT, PROG + 8},
      {CALLEE + 4, CALLEE + 0x40, 0, false, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.leaves_to);
    g_callret_lo = c.lo;
    g_callret_hi = c.hi;
    s_callee_leaves_to = c.leaves_to;
    cpu.gpr[15] = CALLEE;
    cpu.gpr[16] = 0x5150u;
    const u64 seq = g_callret_seq;
    ASSERT_EQ(dirty_ram_dispatch(&cpu, PROG, jalr_end), 1);
    g_callret_lo = g_callret_hi = 0;
    ASSERT_EQ(g_callret_seq - seq, c.recorded ? 1u : 0u);
    if (!c.recorded) continue;
    const CallretRecord &r = g_callret_ring[seq % CALLRET_RING_SIZE];
    EXPECT_EQ(r.call_pc, PROG);
    EXPECT_EQ(r.target, CALLEE);
    EXPECT_EQ(r.ra, PROG + 8) << "the link is set before the call";
    EXPECT_EQ(r.s0, 0x5150u);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.exit_pc, c.exit_pc);
    EXPECT_EQ(r.exit_v0, 42u);
    EXPECT_EQ(r.call_bail, 0u);
  }
  EXPECT_EQ(callret_begin(&cpu, PROG, CALLEE), CALLRET_NONE) << "off while lo is 0";
  callret_end(CALLRET_NONE, &cpu, 1);
}

// Runs the call with about 200 KiB of host stack in use below it.
static __attribute__((noinline)) int call_deep(CPUState *cpu, u32 pc, u32 end) {
  volatile char pad[200 * 1024];
  memset((void *)pad, 1, sizeof pad);
  const int ran = dirty_ram_dispatch(cpu, pc, end);
  return ran + pad[0] - 1;
}

TEST_F(DirtyCall, ADeepHostStackBailsAndResumesTheTargetFromTheTop) {
  expect_in_fresh_process("PSX_MIXED_STACK_KB", "64", [this] {
    const int ran = call_deep(&cpu, PROG, end);
    return ran == 1 && s_callee_runs == 0 && g_psx_call_bail == 1 && cpu.pc == CALLEE;
  });
}

} // namespace
} // namespace core_test
