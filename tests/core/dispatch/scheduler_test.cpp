// The scheduler's main loop, thread blocks and ChangeThread in both modes.
#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler.h"
#include "core/dispatch/syscall.h"
#include "tests/core/dispatch/dispatch_fixture.h"
#include "tests/core/guest_fn.h"

#include <gmock/gmock.h>

namespace core_test {
namespace {

using ::testing::HasSubstr;

// Drives guest threads through the scheduler in its two modes and checks the order in which they
// ran. Small guest functions append letters to s_log and note what they saw in the s_seen
// variables; the rows map addresses to them, and a thread block names the address its thread
// starts from. In thread-block mode a switch made inside the loop leaves the running function by a
// long jump; in fiber mode a thread keeps its own host stack, and the switch returns to its caller
// later.
std::string s_log;
u32 s_tcb0, s_tcb1;
// What the thread functions saw.
s32 s_seen_defer;
u32 s_seen_batch;
u32 s_seen_s0;
bool s_seen_own_fiber;

#define THREAD_A 0x800E5000u
#define THREAD_A_RESUME 0x800E5100u
#define THREAD_B 0x800E5200u
#define FIBER_B 0x800E5300u
#define FIBER_B_RESUME 0x800E5310u
#define RESUMER 0x800E5400u
#define RESUMED 0x800E5500u
#define LOBBY 0x800E5600u

// A thread-switch system call as BIOS code makes it: pc = its address.
int change_thread(CPUState *cpu, u32 target, u32 at) {
  // a0 = 3 asks for the switch and a1 names the block to switch to. A result of 0 lets the caller
  // go on; on anything else it must unwind at once, as cpu already describes where to resume.
  cpu->gpr[4] = 3;
  cpu->gpr[5] = target;
  cpu->pc = at;
  return psx_syscall(cpu, cpu->gpr[2]);
}

// Reached twice in one run: first at THREAD_A, then at THREAD_A_RESUME, the ra stored before the
// switch. The long jump has dropped the first call's host frame by then, so the resume key, not a
// local, tells which half to run.
void thread_a(CPUState *cpu) {
  fn_enter();
  if (fn_resume_key(cpu) == THREAD_A_RESUME) {
    s_log += 'a';
    s_seen_s0 = cpu->gpr[16];
    fn_leave(cpu, 0);
    return;
  }
  s_log += 'A';
  psx_cyc_charge(5); // left in the batch by the long jump
  cpu->gpr[31] = THREAD_A_RESUME;
  if (change_thread(cpu, s_tcb1, THREAD_A + 8)) {
    fn_exit();
    return;
  }
  s_log += '!'; // not reached: the switch leaves by a long jump
  fn_leave(cpu, 0);
}

void thread_b(CPUState *cpu) {
  // Read before fn_enter, so both values are what the loop handed over and owe nothing to this
  // function's own entry.
  s_seen_defer = g_psx_cyc_bb_defer;
  s_seen_batch = g_psx_cyc_batch;
  fn_enter();
  s_log += 'B';
  s_seen_s0 = cpu->gpr[16];
  fn_leave(cpu, 0);
}

PsxFiber *s_main_fiber;

// Unlike thread_a, it is not entered a second time in these tests: change_thread returns 0 on its
// own stack once the other thread switches back, and it falls through to 'b'. The s0 of 0xB1 set
// before the switch must still be there after it.
void fiber_b(CPUState *cpu) {
  fn_enter();
  if (fn_resume_key(cpu) != FIBER_B_RESUME) {
    s_log += 'B';
    s_seen_own_fiber = psx_fiber_current() != s_main_fiber;
    cpu->gpr[16] = 0xB1u;
    cpu->gpr[31] = FIBER_B_RESUME;
    if (change_thread(cpu, s_tcb0, FIBER_B + 8)) {
      fn_exit();
      return;
    }
  }
  s_log += 'b';
  s_seen_s0 = cpu->gpr[16];
  fn_leave(cpu, 0);
}

void resumer(CPUState *) {
  fn_enter();
  s_log += 'R';
  psx_scheduler_resume_at(RESUMED);
}

void resumed(CPUState *cpu) {
  fn_enter();
  s_log += 'S';
  fn_leave(cpu, 0);
}

void lobby(CPUState *) {
  fn_enter();
  s_log += 'L';
  psx_request_return_to_lobby();
  s_log += '!';
}

const PsxCodeRange kRanges[] = {{0x800E5000u, 0x800}};
// Functions that can resume midway have two rows: the start with key 0 and the resume address with
// itself as key, which is what fn_resume_key tells apart.
const PsxGameDispatchEntry kRows[] = {
    {THREAD_A, 0, 0, 1, thread_a},
    {THREAD_A_RESUME, THREAD_A_RESUME, 0, 1, thread_a},
    {THREAD_B, 0, 0, 1, thread_b},
    {FIBER_B, 0, 0, 1, fiber_b},
    {FIBER_B_RESUME, FIBER_B_RESUME, 0, 1, fiber_b},
    {RESUMER, 0, 0, 1, resumer},
    {RESUMED, 0, 0, 1, resumed},
    {LOBBY, 0, 0, 1, lobby},
};

void boot_row(CPUState *cpu) {
  fn_enter();
  s_log += "boot";
  fn_leave(cpu, 0);
}
// Rows are looked up by physical address: the boot pc 0xBFC00000 without its top three bits is
// 0x1FC00000.
const PsxBiosDispatchEntry kBoot[] = {{0x1FC00000u, boot_row}};

class SchedulerTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    set_bios_rows(kBoot, 1);
    set_game_rows(kRows, sizeof kRows / sizeof kRows[0], kRanges, 1);
    set_up_kernel_threads(4);
    s_tcb0 = tcb_address(0);
    s_tcb1 = tcb_address(1);
    s_log.clear();
    s_seen_defer = -1;
    s_seen_batch = 0xFFFFFFFFu;
    s_seen_s0 = 0;
  }
  // The block holds its status at 0, register n at 8 + 4n, the resume pc at 0x88 and SR at 0x94;
  // s0 is register 16 and so sits at 0x48. SR is kept with the interrupt stack pushed: the default
  // 0x404 becomes 0x401 when the thread is restored.
  void put_thread(u32 tcb, u32 status, u32 resume_pc, u32 s0, u32 saved_sr = 0x404u) {
    put_word(tcb, status);
    put_word(tcb + 0x88, resume_pc);
    put_word(tcb + 8 + 4 * 16, s0);
    put_word(tcb + 0x94, saved_sr);
  }
  void make_current(u32 tcb) { psx_sched_set_current_tcb(&cpu, tcb); }
};

TEST_F(SchedulerTest, AtBootWithNoThreadTheLoopRunsFromPc) {
  put_word(0x108, 0); // the kernel is not set up yet
  ASSERT_EQ(cpu.pc, 0xBFC00000u);
  psx_scheduler_run(&cpu);
  EXPECT_EQ(s_log, "boot");
  EXPECT_EQ(g_in_scheduler_run, 0);
  EXPECT_EQ(g_sched_escape.kind, (u32)PSX_SCHED_ESC_FINISHED);
}

TEST_F(SchedulerTest, ThreadBlocksAreSlotsOfTheKernelArray) {
  struct Case {
    u32 tcb;
    int valid;
  };
  put_word(s_tcb1, 0x4000u);
  // Of four blocks 192 bytes apart, slot 3 is the last; slot 4 lies one past the end, +100 falls
  // inside slot 0 and -192 is one slot before it.
  for (Case c : {Case{s_tcb0, 1}, Case{s_tcb1, 1}, Case{tcb_address(3), 1}, Case{tcb_address(4), 0},
                 Case{s_tcb0 + 100, 0}, Case{s_tcb0 - 192, 0}, Case{0, 0}})
    EXPECT_EQ(psx_sched_tcb_valid(&cpu, c.tcb), c.valid) << std::hex << c.tcb;
  EXPECT_EQ(psx_tcb_state(&cpu, s_tcb1), 0x4000u);
  put_word(0x114, 0);
  EXPECT_FALSE(psx_sched_tcb_valid(&cpu, s_tcb0)) << "no array, no valid block";
  EXPECT_EQ(psx_tcb_state(&cpu, s_tcb1), 0u);
}

TEST_F(SchedulerTest, SavingAndRestoringAThreadKeepsItsRegisters) {
  for (u32 i = 1; i < 32; ++i) cpu.gpr[i] = 0x1000u + i;
  cpu.hi = 0x11111111u;
  cpu.lo = 0x22222222u;
  cpu.cop0[12] = 0x401u;
  cpu.cop0[13] = 0x400u;
  psx_save_context_to_tcb(&cpu, s_tcb0, 0x80031230u);
  EXPECT_EQ(word(s_tcb0 + 0x94), 0x404u) << "SR is saved with the interrupt stack pushed";
  EXPECT_EQ(word(s_tcb0 + 8 + 4 * 26), 0u) << "k0 is not saved";
  const CPUState before = cpu;
  // Wiping the registers makes any that the restore leaves out show up as 0. k0 is the exception:
  // it comes back holding the resume pc.
  for (u32 i = 1; i < 32; ++i) cpu.gpr[i] = 0;
  cpu.hi = cpu.lo = cpu.cop0[12] = cpu.cop0[13] = 0;
  EXPECT_EQ(psx_restore_context_from_tcb(&cpu, s_tcb0), 0x80031230u);
  for (u32 i = 1; i < 32; ++i)
    EXPECT_EQ(cpu.gpr[i], i == 26 ? 0x80031230u : before.gpr[i]) << "register " << i;
  EXPECT_EQ(cpu.hi, before.hi);
  EXPECT_EQ(cpu.lo, before.lo);
  EXPECT_EQ(cpu.cop0[12], 0x401u);
  EXPECT_EQ(cpu.cop0[13], 0x400u);
  EXPECT_EQ(g_thread_ctx_ring[(g_thread_ctx_ring_seq - 1) % PSX_SCHED_RING_SIZE].direction, 1u);
}

TEST_F(SchedulerTest, ChangeThreadWithoutASwitch) {
  struct Case {
    const char *name;
    bool tcb_mode;
    u32 target;
    bool has_current;
    int result;
  };
  const Case cases[] = {
      {"to itself", true, 0, true, 0},
      {"to itself, fiber mode", false, 0, true, 0},
      {"to a block that is not runnable", true, 1, true, 1},
      {"to a block that is not runnable, fiber mode", false, 1, true, 1},
      {"to an address outside the array", true, 5, true, 1},
      {"without a current thread", true, 1, false, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    psx_hle_scheduler_set_default(c.tcb_mode);
    put_thread(s_tcb0, 0x4000u, 0x80044440u, 0x5050u, 0x408u);
    put_thread(s_tcb1, 0x1000u, 0x80055550u, 0x6060u);
    make_current(c.has_current ? s_tcb0 : 0);
    const u32 target = c.target == 0 ? s_tcb0 : c.target == 1 ? s_tcb1 : s_tcb0 + 100;
    cpu.gpr[16] = 0x7070u;
    cpu.gpr[31] = 0x80088880u;
    cpu.cop0[12] = 0x0Cu;
    cpu.cop0[14] = 0x80066660u;
    const int r = change_thread(&cpu, target, 0x80077770u);
    EXPECT_EQ(r, c.result);
    if (c.result == 0) {
      EXPECT_EQ(cpu.gpr[16], 0x7070u) << "the caller goes on with its own registers";
      EXPECT_EQ(cpu.pc, c.tcb_mode ? 0x80077770u : 0u);
    } else if (c.has_current && c.tcb_mode) {
      // Nothing was saved before the refusal, so put_thread's values come back: SR 0x408 pops to
      // 0x402, its low bits moving right by two.
      EXPECT_EQ(cpu.gpr[16], 0x5050u) << "the current thread resumes from its block";
      EXPECT_EQ(cpu.pc, 0x80044440u);
      EXPECT_EQ(cpu.cop0[12], 0x402u) << "SR popped from the saved value";
    } else if (c.has_current) {
      // Fiber mode saves the running thread before it looks at the target,
      // so the thread resumes from what was just saved: at its ra.
      EXPECT_EQ(cpu.gpr[16], 0x7070u);
      EXPECT_EQ(cpu.pc, 0x80088880u);
      EXPECT_EQ(cpu.cop0[12], 0x0Cu);
    } else {
      // With no current thread there is no block to load, so execution returns to EPC and SR is
      // popped in place, 0x0C becoming 0x03.
      EXPECT_EQ(cpu.pc, 0x80066660u) << "back to EPC";
      EXPECT_EQ(cpu.cop0[12], 0x03u);
    }
  }
}

TEST_F(SchedulerTest, ThreadBlockModeSwitchesThroughTheLoopAndComesBack) {
  put_thread(s_tcb0, 0x4000u, THREAD_A, 0xA0A0u);
  put_thread(s_tcb1, 0x4000u, THREAD_B, 0xB0B0u);
  make_current(s_tcb0);
  // Taken before the run because the ring is indexed by sequence number: the entry at the old
  // value is the first escape of this run, A's switch to B.
  const u64 seq = g_sched_escape_seq;
  psx_scheduler_run(&cpu);
  EXPECT_EQ(s_log, "ABa") << "A switches to B; when B's code ends A resumes at its ra";
  EXPECT_EQ(s_seen_defer, 0) << "the long jump resets the nesting count";
  EXPECT_EQ(s_seen_batch, 0u) << "and drops the uncommitted batch";
  EXPECT_EQ(s_seen_s0, 0xA0A0u);
  EXPECT_EQ(word(s_tcb0 + 0x88), THREAD_A_RESUME);
  EXPECT_EQ(psx_sched_current_tcb(&cpu), s_tcb0);
  EXPECT_EQ(g_sched_escape_seq, seq + 2);
  const PsxSchedEscapeRecord &r = g_sched_escape_ring[seq % PSX_SCHED_RING_SIZE];
  EXPECT_EQ(r.from, s_tcb0);
  EXPECT_EQ(r.to, s_tcb1);
}

TEST_F(SchedulerTest, FiberModeSwitchesBetweenTwoThreadsAndBack) {
  psx_hle_scheduler_set_default(0);
  s_main_fiber = psx_fiber_convert_thread();
  put_thread(s_tcb0, 0x4000u, 0, 0);
  put_thread(s_tcb1, 0x4000u, FIBER_B, 0xB0B0u);
  make_current(s_tcb0);
  cpu.gpr[16] = 0xA0A0u;
  cpu.gpr[31] = 0x80007000u;

  // Returns only after B has run up to its own switch back, all within this one call.
  EXPECT_EQ(change_thread(&cpu, s_tcb1, 0x80006000u), 0);
  EXPECT_EQ(s_log, "B");
  EXPECT_TRUE(s_seen_own_fiber);
  EXPECT_EQ(cpu.gpr[16], 0xA0A0u) << "back with this thread's registers";
  EXPECT_EQ(cpu.pc, 0u);
  EXPECT_EQ(psx_sched_current_tcb(&cpu), s_tcb0);
  const PsxHostThread *b = psx_find_host_thread(s_tcb1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->finished, 0u);
  EXPECT_EQ(psx_fiber_stack_size(b->fiber), (size_t)1024 * 1024);

  // B wakes inside its own change_thread call; when its code ends, its record is marked finished
  // and this thread gets control again without B asking for a switch.
  EXPECT_EQ(change_thread(&cpu, s_tcb1, 0x80006000u), 0);
  EXPECT_EQ(s_log, "Bb") << "B goes on after its own switch, then its code ends";
  EXPECT_EQ(s_seen_s0, 0xB1u);
  EXPECT_EQ(b->finished, 1u);
  EXPECT_EQ(cpu.gpr[16], 0xA0A0u);
  EXPECT_EQ(psx_sched_current_tcb(&cpu), s_tcb0);
}

TEST_F(SchedulerTest, FiberStacksHaveAFloor) {
  // 100 KB is asked for and 256 KB given; the fiber test above shows 1024 KB as the usual size.
  expect_in_fresh_process("PSX_FIBER_STACK_KB", "100", [this] {
    psx_hle_scheduler_set_default(0);
    put_thread(s_tcb0, 0x4000u, 0, 0);
    put_thread(s_tcb1, 0x4000u, FIBER_B, 0);
    make_current(s_tcb0);
    change_thread(&cpu, s_tcb1, 0x80006000u);
    const PsxHostThread *b = psx_find_host_thread(s_tcb1);
    return b && psx_fiber_stack_size(b->fiber) == (size_t)256 * 1024;
  });
}

TEST(SchedulerMode, TheEnvironmentWinsOverTheDefault) {
  struct Case {
    const char *value;
    int fallback, expected;
  };
  // Each default is the opposite of the expected mode, so only the variable can produce the
  // result; "yes" counts as on.
  for (Case c : {Case{"0", 1, 0}, Case{"1", 0, 1}, Case{"yes", 0, 1}}) {
    SCOPED_TRACE(c.value);
    expect_in_fresh_process("PSX_HLE_SCHEDULER", c.value, [c] {
      psx_hle_scheduler_set_default(c.fallback);
      return psx_hle_scheduler_enabled() == c.expected;
    });
  }
}

TEST_F(SchedulerTest, ASavestateResumeEntersTheLoopAtItsPc) {
  put_word(0x108, 0);
  cpu.pc = RESUMER;
  psx_scheduler_run(&cpu);
  EXPECT_EQ(s_log, "RS");
  EXPECT_EQ(psx_scheduler_top_level_resume_active(), 1);
  psx_scheduler_top_level_resume_clear();
  EXPECT_EQ(psx_scheduler_top_level_resume_active(), 0);
}

TEST_F(SchedulerTest, ReturnToLobbyLeavesTheLoop) {
  put_word(0x108, 0);
  cpu.pc = LOBBY;
  psx_scheduler_run(&cpu);
  // L without '!' shows that the request jumped out of lobby; the same call below, made outside
  // the loop, simply returns.
  EXPECT_EQ(s_log, "L");
  EXPECT_EQ(psx_return_to_lobby_requested(), 1);
  EXPECT_EQ(g_in_scheduler_run, 0);
  psx_clear_return_to_lobby();
  psx_request_return_to_lobby(); // outside the loop only the flag is set
  EXPECT_EQ(psx_return_to_lobby_requested(), 1);
  psx_clear_return_to_lobby();
  EXPECT_EQ(psx_return_to_lobby_requested(), 0);
}

// run_to_halt takes plain function pointers, so each fatal call gets a small function of its own.
// The first two also run outside the loop, yet report the pc: the address is checked before the
// loop is.
void resume_at_zero(CPUState *) { psx_scheduler_resume_at(0); }
void resume_at_sentinel(CPUState *) { psx_scheduler_resume_at(PSX_EXC_SENTINEL); }
void resume_outside_loop(CPUState *) { psx_scheduler_resume_at(0x80010000u); }
void run_loop(CPUState *cpu) { psx_scheduler_run(cpu); }
void save_sentinel(CPUState *cpu) { psx_save_context_to_tcb(cpu, s_tcb0, PSX_EXC_SENTINEL); }

TEST_F(SchedulerTest, FatalCasesReportAndExitWithOne) {
  put_thread(s_tcb0, 0x4000u, 0, 0);
  make_current(s_tcb0);
  struct Case {
    void (*body)(CPUState *);
    const char *text;
  };
  const Case cases[] = {
      {resume_at_zero, "savestate restore: non-dispatchable resume PC 0x00000000"},
      {resume_at_sentinel, "savestate restore: non-dispatchable resume PC 0x80000048"},
      {resume_outside_loop, "scheduler: long jump requested while the scheduler loop is not running"},
      {run_loop, "scheduler: TCB 0x80002000 has non-dispatchable resume PC 0x00000000"},
      {save_sentinel,
       "fatal: exception sentinel 0x80000048 persisted in TCB 0x80002000 resume PC (save_context_to_tcb)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Halt h = run_to_halt(c.body, &cpu);
    EXPECT_EQ(h.exit_code, 1);
    EXPECT_EQ(h.crash_file, std::string(c.text) + "\n");
    EXPECT_THAT(h.err, HasSubstr(std::string("FATAL: ") + c.text));
  }
}

} // namespace
} // namespace core_test
