// ChangeThread in thread-block mode: save the running thread, make the
// target current and let the loop restore and run it.
#include "core/irq/irq.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler_ctx.h"
#include "core/dispatch/syscall.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/hooks/overlay_loader/overlay_loader.h"

// A completed switch does not return: it ends in a long jump that drops the caller's native
// frames, and the loop restores the target from its block. The old thread can later continue only
// from what was saved in its own block.
extern "C" int psx_sched_change_thread(CPUState *cpu, u32 t) {
  const u32 c = psx_sched_current_tcb(cpu);
  debug_server_log_thread_event(SCHED_EV_CHANGE, cpu, c, t, 0);
  // Inside an exception the requested target is not used; the current thread's block is reloaded
  // instead.
  if (psx_get_in_exception()) return psx_sched_return_from_exception(cpu);
  if (!psx_hle_scheduler_enabled()) return psx_sched_change_thread_fiber(cpu, c, t);
  if (!psx_sched_tcb_valid(cpu, c) || !psx_sched_tcb_valid(cpu, t)) {
    debug_server_log_thread_event(SCHED_EV_INVALID, cpu, c, t, 0);
    return psx_sched_return_from_exception(cpu);
  }
  if (c == t) return 0;
  if (psx_tcb_state(cpu, t) != PSX_TCB_RUNNABLE) {
    debug_server_log_thread_event(SCHED_EV_NOT_RUNNABLE, cpu, c, t, 0);
    return psx_sched_return_from_exception(cpu);
  }
  // Must precede the save and the change of current thread, so a bail leaves guest memory
  // unchanged.
  if (overlay_loader_shadow_native_thread_switch_bail()) return 1;
  if (psx_tcb_state(cpu, c) == PSX_TCB_RUNNABLE) psx_save_context_to_tcb(cpu, c, cpu->gpr[31]);
  psx_sched_set_current_tcb(cpu, t);
  g_sched_escape = PsxSchedEscape{PSX_SCHED_ESC_SWITCH, t, 0};
  // Holds only the latest switcher: after A to B to C, the end of C's code brings back B.
  g_sched_return_tcb = c;
  psx_sched_escape_record(cpu, c, t);
  debug_server_log_thread_event(SCHED_EV_SWITCHED, cpu, c, t, 0);
  if (parity_trace_is_armed())
    parity_trace_record(3, cpu->pc, cpu->gpr[31], cpu->gpr[29], t, traps_parity_rw, cpu);
  psx_sched_longjmp();
}
