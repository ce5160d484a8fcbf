// The dirty-RAM dispatch: the sentinel, declining non-code, stopping at the
// return address, the instruction guard and the recursion limit.
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_run.h"
#include "core/dispatch/dispatch.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/core/core_fixture.h"
#include "tests/core/interp/interp_fixture.h"

namespace core_test {
namespace {

// This lies above the overlay floor, so words put here can run without marking their page as code.
// The clean page at 0x80090000 below is declined for want of that.
#define PROG 0x80100000u

using DirtyRam = InterpTest;

// The count is a running total, so callers compare two readings. The other outputs are not wanted
// and are passed as null.
u64 check_entries() {
  u64 entry = 0;
  psx_interrupt_check_path_diag(&entry, nullptr, nullptr, nullptr, nullptr, nullptr);
  return entry;
}

// A sentinel dispatch inside a handler does not return to its caller: it jumps straight to the
// point where the interrupt was delivered. The flag is static so that the lambda can set it
// without a capture.
TEST_F(DirtyRam, TheSentinelInsideAHandlerLandsAtTheDeliveryPoint) {
  static int after_sentinel;
  after_sentinel = 0;
  FixtureKernel::body = [](CPUState *cpu) {
    FixtureKernel::ack(cpu, 1u);
    cpu->pc = 0x80000048u;
    dirty_ram_dispatch(cpu, 0x80000048u, 0);
    after_sentinel = 1; // never reached: the dispatch long-jumps out
    FixtureKernel::kernel_return(cpu);
  };
  pend(1u, 1u);
  psx_check_interrupts_at(&cpu, PROG);
  EXPECT_EQ(FixtureKernel::runs, 1);
  EXPECT_EQ(after_sentinel, 0);
  EXPECT_EQ(psx_get_in_exception(), 0);
  // The jump skips the normal way out of the dispatch, so the active flag has to be put back on
  // the landing side. Left set, it would claim that interpretation was still going on.
  EXPECT_EQ(g_dirty_interp_active, 0) << "the flags are back after the jump";
}

TEST_F(DirtyRam, TheSentinelOutsideAHandlerEndsTheDispatch) {
  // A nonzero pc beforehand shows that the dispatch itself wrote the 0.
  cpu.pc = 0x1234u;
  EXPECT_EQ(dirty_ram_dispatch(&cpu, 0x80000048u, 0), 1);
  EXPECT_EQ(cpu.pc, 0u);
}

// A return of 0 means declined and 1 means that code ran.
TEST_F(DirtyRam, WhatIsNotCodeIsDeclined) {
  struct Case {
    const char *what;
    u32 pc;
    u32 word;
    int ran;
  };
  const Case cases[] = {
      {"erased memory above the overlay floor", PROG, 0xFFFFFFFFu, 0},
      {"the other erased pattern", PROG, 0xFFFFFFFDu, 0},
      {"a refused instruction first", PROG, 0x4C000000u /* COP3 */, 0},
      {"code on a clean page below the floor", 0x80090000u, 0x24080001u, 0},
      {"code above the floor", PROG, 0x24080001u, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_word(c.pc, c.word);
    put_word(c.pc + 4, 0xFFFFFFFFu); // ends a run that started
    // The accepted word is addiu t0, zero, 1, so clearing t0 first makes a 1 there proof that it
    // ran in this case.
    cpu.gpr[8] = 0;
    EXPECT_EQ(dirty_ram_dispatch(&cpu, c.pc, 0), c.ran);
    if (c.ran) {
      EXPECT_EQ(cpu.gpr[8], 1u);
    }
  }
  // Declined and accepted entries alike must leave the interpreter's state flags clear.
  EXPECT_EQ(g_dirty_interp_active, 0);
  EXPECT_EQ(g_exec_phase, 0);
}

// The third argument is the address at which a nested call is over. Here it is reached by plain
// fall-through, with no jump: t0 becomes 5, t1 becomes 6, and the word at PROG + 8 is not
// executed.
TEST_F(DirtyRam, FallingThroughToTheReturnAddressEndsTheNestedCall) {
  put_word(PROG, 0x24080005u);      // addiu t0, zero, 5
  put_word(PROG + 4, 0x25090001u);  // addiu t1, t0, 1
  put_word(PROG + 8, 0xFFFFFFFFu);  // must not run
  ASSERT_EQ(dirty_ram_dispatch(&cpu, PROG, PROG + 8), 1);
  EXPECT_EQ(cpu.pc, PROG + 8);
  EXPECT_EQ(cpu.gpr[9], 6u);
}

TEST_F(DirtyRam, ATightLoopYieldsAtTheGuardWithChecksInBetween) {
  // The branch offset is -1 word from the delay slot, which leads back to PROG. The loop can end
  // only through the guard.
  put_word(PROG, 0x1000FFFFu); // b .
  put_word(PROG + 4, 0);       // nop
  const u64 insns = g_dirty_ram_insns_run, yields = g_dirty_ram_guard_yields;
  const u64 checks = check_entries();
  // This gauge holds a maximum, so an earlier test's value has to be cleared first.
  g_dirty_pump_max_gap_insns = 0;
  ASSERT_EQ(dirty_ram_dispatch(&cpu, PROG, 0), 1);
  EXPECT_EQ(cpu.pc, PROG) << "re-entered at the pc reached";
  EXPECT_EQ(g_dirty_ram_guard_yields, yields + 1);
  // Each branch counts with its delay slot.
  EXPECT_GE(g_dirty_ram_insns_run - insns, (u64)DIRTY_RUN_GUARD);
  // One pass is two instructions, a branch and its slot, so the total may lie between one and two
  // guards.
  EXPECT_LE(g_dirty_ram_insns_run - insns, (u64)DIRTY_RUN_GUARD * 2);
  EXPECT_GE(check_entries() - checks, (u64)DIRTY_RUN_GUARD / DIRTY_PUMP_INTERVAL);
  EXPECT_LE(g_dirty_pump_max_gap_insns, (u64)DIRTY_PUMP_INTERVAL);
}

// Nothing here asks for an interrupt check except the running loop, so the handler's single run
// shows that the loop's own checks deliver. The loop still returns 1 when the guard ends it.
TEST_F(DirtyRam, ALoopReceivesAPendingInterrupt) {
  put_word(PROG, 0x1000FFFFu);
  put_word(PROG + 4, 0);
  pend(1u, 1u);
  ASSERT_EQ(dirty_ram_dispatch(&cpu, PROG, 0), 1);
  EXPECT_EQ(FixtureKernel::runs, 1);
}

TEST_F(DirtyRam, ARecursionLimitBelow33CountsAs32) {
  // The setting is tried in a process of its own, so the limit is worked out from this value: 10
  // is raised to 32, while 100 stands.
  expect_in_fresh_process("PSX_RECURSION_LIMIT", "10", [] { return psx_dispatch_recursion_limit() == 32; });
  expect_in_fresh_process("PSX_RECURSION_LIMIT", "100", [] { return psx_dispatch_recursion_limit() == 100; });
}

TEST_F(DirtyRam, RunawayRecursionStopsTheProgram) {
  Halt h = run_to_halt(
      [](CPUState *cpu) {
        // The depth is set directly instead of nesting 300 real dispatches. The next dispatch
        // finds it over the limit, writes the crash file and exits with code 1.
        g_psx_dispatch_depth = 300;
        dirty_ram_dispatch(cpu, PROG, 0);
      },
      &cpu);
  EXPECT_EQ(h.exit_code, 1);
  EXPECT_NE(h.crash_file.find("dispatch recursion guard tripped"), std::string::npos);
}

} // namespace
} // namespace core_test
