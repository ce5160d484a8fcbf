// ChangeThread in fiber mode: every guest thread keeps its own native stack
// on a host fiber of the emulation thread.
#include "core/hooks/recorders/recorders.h"
#include "core/types/types.h"
#include "core/dispatch/dispatch.h"
#include "core/irq/irq.h"
#include "core/dispatch/scheduler_ctx.h"
#include "core/dispatch/syscall.h"
#include "core/diag/diag.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/env/env.h"

// A slot stays tied to its thread block once taken, so a block that runs again finds its old
// record, finished or not.
static PsxHostThread s_threads[PSX_HOST_THREADS];
static PsxFiber *s_main_fiber = nullptr;
static PsxEnvCache s_env_stack_kb = PSX_ENV_CACHE_INIT;

extern "C" PsxHostThread *psx_find_host_thread(u32 tcb) {
  for (PsxHostThread &r : s_threads)
    if (r.in_use && r.tcb == tcb) return &r;
  return nullptr;
}

extern "C" PsxHostThread *psx_alloc_host_thread(void) {
  for (PsxHostThread &r : s_threads)
    if (!r.in_use) {
      // Clears what the slot held before, tcb included. The caller must fill in tcb, or
      // psx_find_host_thread will not find the record under its thread.
      r = PsxHostThread{};
      r.in_use = 1;
      return &r;
    }
  return nullptr;
}

static PsxHostThread *record_for(u32 tcb) {
  PsxHostThread *r = psx_find_host_thread(tcb);
  if (!r) r = psx_alloc_host_thread();
  if (!r) trap_crash("BIOS thread fiber table full");
  return r;
}

// First code on a new fiber. It loads the thread's registers, dispatches until the guest code
// ends, then hands over to the fiber that last switched here. It must not return, so running out
// of targets is fatal.
extern "C" void psx_thread_fiber_entry(void *record) {
  PsxHostThread *rec = (PsxHostThread *)record;
  CPUState *cpu = rec->cpu;
  psx_sched_set_current_tcb(cpu, rec->tcb);
  const u32 pc = psx_sched_restore_tagged(cpu, rec->tcb, "thread_fiber_entry dispatch");
  if (pc) psx_dispatch(cpu, pc);
  // Set before leaving, so the next switch to this thread builds a fresh fiber instead of resuming
  // this ended one.
  rec->finished = 1;
  if (rec->return_fiber) {
    const u32 back = rec->return_tcb;
    // Fibers keep separate native stacks but share one CPUState, so the returning thread's
    // registers must be loaded before its fiber runs.
    if (psx_sched_tcb_valid(cpu, back)) {
      psx_sched_set_current_tcb(cpu, back);
      psx_restore_context_from_tcb(cpu, back);
    }
    psx_fiber_switch(rec->return_fiber);
  }
  trap_crash("BIOS thread fiber returned with no scheduler target");
}

// A fresh fiber for the thread of `rec`, whose old one (if any) is dead.
static void start_fiber(PsxHostThread *rec, u32 tcb, CPUState *cpu, PsxFiber *running) {
  // The converted main fiber was not created here and is left alone, and the running fiber cannot
  // be destroyed while its stack is in use.
  if (rec->fiber && rec->created_here && rec->fiber != running) psx_fiber_destroy(rec->fiber);
  *rec = PsxHostThread{tcb, nullptr, nullptr, 0, cpu, 1, 1, 0};
  const long long kb = psx_env_number(&s_env_stack_kb, "PSX_FIBER_STACK_KB", 1024, 256);
  rec->fiber = psx_fiber_create((size_t)kb * 1024, psx_thread_fiber_entry, rec);
  if (!rec->fiber) trap_crash("psx_fiber_create failed for BIOS thread");
}

int psx_sched_change_thread_fiber(CPUState *cpu, u32 c, u32 t) {
  if (g_ds_recording) ds_note_thread_switch();
  if (!psx_sched_tcb_valid(cpu, c) || !psx_sched_tcb_valid(cpu, t)) {
    debug_server_log_thread_event(SCHED_EV_INVALID, cpu, c, t, 0);
    return psx_sched_return_from_exception(cpu);
  }
  if (c == t) {
    g_pc0_reason = 1;
    cpu->pc = 0;
    return 0;
  }
  // Asked before any record or thread block is touched, so a bail leaves both threads as they
  // were.
  if (overlay_loader_shadow_native_thread_switch_bail()) return 1;
  if (!s_main_fiber) {
    s_main_fiber = psx_fiber_convert_thread();
    if (!s_main_fiber) trap_crash("psx_fiber_convert_thread failed");
  }
  PsxFiber *running = psx_fiber_current();
  // The running thread may have no record yet, as on the first switch away from the main fiber, so
  // it is filled in on each switch.
  PsxHostThread *self = record_for(c);
  self->tcb = c;
  self->fiber = running;
  self->cpu = cpu;
  self->in_use = 1;
  self->created_here = running != s_main_fiber;
  self->finished = 0;
  // A runnable thread is saved with ra as its resume address. A free block marks a thread that has
  // ended, so its fiber will be replaced if the block is used again. In other states nothing is
  // saved, and nothing is restored afterwards.
  const u32 cs = psx_tcb_state(cpu, c);
  const bool saved = cs == PSX_TCB_RUNNABLE;
  if (saved)
    psx_save_context_to_tcb(cpu, c, cpu->gpr[31]);
  else if (cs == PSX_TCB_FREE)
    self->finished = 1;
  if (psx_tcb_state(cpu, t) != PSX_TCB_RUNNABLE) {
    debug_server_log_thread_event(SCHED_EV_NOT_RUNNABLE, cpu, c, t, 0);
    return psx_sched_return_from_exception(cpu);
  }
  PsxHostThread *target = record_for(t);
  // A live fiber continues inside its own earlier psx_fiber_switch call; only a missing or
  // finished one needs a new start.
  if (!target->fiber || target->finished) start_fiber(target, t, cpu, running);
  // Renewed on each switch, so a thread that ends goes back to whoever switched to it last.
  target->return_fiber = running;
  target->return_tcb = c;
  psx_sched_set_current_tcb(cpu, t);
  psx_restore_context_from_tcb(cpu, t);
  debug_server_log_thread_event(SCHED_EV_SWITCHED, cpu, c, t, 0);
  // This stack sleeps here until another fiber switches back. By then the shared registers may
  // belong to another thread, hence the reload below.
  psx_fiber_switch(target->fiber);
  // Back on this thread's fiber.
  if (saved && psx_sched_tcb_valid(cpu, c)) {
    psx_sched_set_current_tcb(cpu, c);
    psx_restore_context_from_tcb(cpu, c);
  }
  psx_exception_take_pending_longjmp();
  g_pc0_reason = 2;
  cpu->pc = 0;
  return 0;
}
