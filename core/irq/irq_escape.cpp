// The ways out of a running handler: the kernel's marked return from
// exception, restores of a saved state, and long jumps requested from
// another fiber, which wait until control is back on the delivery's own.
#include "core/irq/irq_regs.h"
#include "core/irq/irq.h"
#include "core/irq/irq_state.h"
#include "core/hooks/overlay_loader/overlay_loader.h"

// Leaves a running delivery by a long jump to the buffer in g_irq, with code 1 for a plain end and
// 2 after a state restore. A marked return only sets flags; the escape check jumps later, once pc
// is no longer the sentinel. Only the fiber that owns the delivery may jump, so a request from
// another one is stored and control switches to the owner, which takes it from there.
extern "C" void psx_rfe_mark_escape(void) {
  if (g_irq.in_exception != 1) return;
  g_rfe_escape_pending = 1;
  if (g_exc_escape_reason != 3) g_exc_escape_reason = 1;
}

extern "C" void psx_rfe_escape_check_slow(CPUState *cpu) {
  if (!g_rfe_escape_pending || !g_irq.in_exception || cpu->pc == PSX_EXC_SENTINEL) return;
  if (psx_fiber_current() != g_exception_owner_fiber) return;
  // Cleared ahead of the jump, which does not return here; left set, it would make the nested gate
  // refuse deliveries.
  g_rfe_escape_pending = 0;
  if (g_exc_escape_reason == 3) g_exc_escape_reason = 1;
  overlay_loader_shadow_escape_fixup(g_exc_setjmp_epoch);
  psx_longjmp(g_irq.exception_jmpbuf, 1);
}

static void end_delivery(int code) {
  // Outside a delivery there is no landing point.
  if (g_irq.exception_nest_depth == 0) return;
  overlay_loader_shadow_escape_fixup(g_exc_setjmp_epoch);
  if (g_exception_owner_fiber && g_exception_owner_fiber != psx_fiber_current()) {
    // Stored before the switch, so that the owner finds the code when it runs.
    g_pending_exception_longjmp = (u32)code;
    psx_fiber_switch(g_exception_owner_fiber);
    return;
  }
  psx_longjmp(g_irq.exception_jmpbuf, code);
}

extern "C" void psx_exception_longjmp(void) { end_delivery(1); }

extern "C" void psx_restore_state_escape(void) {
  if (g_irq.in_exception == 1) end_delivery(2);
}

extern "C" void psx_exception_take_pending_longjmp(void) {
  const u32 code = g_pending_exception_longjmp;
  // Codes 1 and 2 are both non-zero, so 0 can mean that no jump waits.
  if (!code || psx_fiber_current() != g_exception_owner_fiber) return;
  g_pending_exception_longjmp = 0;
  psx_longjmp(g_irq.exception_jmpbuf, (int)code);
}

extern "C" void psx_irq_arm_compiled_resume_pc(u32 pc) {
  // Guest instructions are 4 bytes wide: 0x80010002 is refused and both latches keep their old
  // value.
  if (!pc || (pc & 3u)) return;
  g_irq.compiled_interrupt_resume_pc = pc;
  g_irq_last_check.pc = pc;
}

extern "C" void psx_irq_clear_resume_latches(void) {
  g_irq.compiled_interrupt_resume_pc = 0;
  g_irq_last_check.pc = 0;
  g_irq_last_check.cycle = ~0ull;
}

extern "C" u64 psx_exception_setjmp_epoch(void) { return g_exc_setjmp_epoch; }
extern "C" u32 psx_last_irq_check_pc(void) { return g_irq_last_check.pc; }
extern "C" u32 psx_compiled_irq_resume_pc(void) { return g_irq.compiled_interrupt_resume_pc; }
extern "C" u64 psx_last_irq_check_cycle(void) { return g_irq_last_check.cycle; }
extern "C" u64 psx_interrupt_total_checks(void) { return g_irq.total_checks; }
// Adds the quiet checks not folded in yet: 100 folded and 5 taken read as 105.
extern "C" u32 psx_interrupt_fast_maintenance(void) { return g_irq.fast_maintenance + irq_quiet_taken(); }
