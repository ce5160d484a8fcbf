// Interrupt delivery: the R3000A exception entry on CPUState, the guest
// kernel's handler run as a nested dispatch under a long-jump target, and
// the host side of the exception's end (registers, SR, cool-down, thread
// switch).
//
// The handler's frames are left by long jumps: plain data only here.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/irq_deliver.h"
#include "core/irq/exec_mode.h"
#include "core/irq/irq.h"
#include "core/hooks/recorders/recorders.h"
#include "core/types/recorder_watch.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/env/env.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"

#include <stdlib.h>
#include <string.h>

#define SEG_MASK 0x1FFFFFFFu
// The R3000A's general exception vector in RAM; with BEV set in SR the processor uses the ROM one
// below instead.
#define EXC_VECTOR_STUB 0x80000080u
#define BEV_HANDLER 0xBFC00180u
#define SR_BEV 0x00400000u
#define GAME_WORD_ADDR 0x80079D44u

// A call bail still raised when a handler started.
static u64 s_bail_at_delivery = 0;

static PsxEnvCache s_env_clear_latch = PSX_ENV_CACHE_INIT;
static PsxEnvCache s_env_same_thread = PSX_ENV_CACHE_INIT;
static PsxEnvCache s_env_defer = PSX_ENV_CACHE_INIT;

// On when unset. A value that atoi reads as 0, non-numeric text included, turns it off; the answer
// is cached at the first call.
static int clear_resume_latch_enabled(void) {
  if (!s_env_clear_latch.read) {
    const char *v = psx_env_value("PSX_EXC_CLEAR_RESUME_LATCH");
    s_env_clear_latch.value = v ? atoi(v) != 0 : 1;
    s_env_clear_latch.read = 1;
  }
  return (int)s_env_clear_latch.value;
}

// 0-3; unset, -1 and anything else out of range take the default.
static int same_thread_mode(void) {
  if (!s_env_same_thread.read) {
    const char *v = psx_env_value("PSX_SAME_THREAD_RESTORE");
    const int m = v ? atoi(v) : -1;
    s_env_same_thread.value = m >= 0 && m <= 3 ? m : -1;
    s_env_same_thread.read = 1;
  }
  if (s_env_same_thread.value >= 0) return (int)s_env_same_thread.value;
  return psx_selfcheck_enabled() ? 3 : 1;
}

// The PSX_DEFER_SWITCH setting (on unless it begins with "0").
static int defer_switch_enabled(void) { return psx_env_on_unless_0(&s_env_defer, "PSX_DEFER_SWITCH"); }

// Main RAM (below 2 MiB) or the BIOS ROM, word-aligned.
static int resume_pc_valid(u32 pc) {
  // 0x80079D44 has no bits under the first mask, so it is RAM; 0xBFC00180 masks to 0x1FC00000, so
  // it is ROM. The scratchpad at 0x1F800000 fails both tests.
  return pc && !(pc & 3u) && (!(pc & 0x1FE00000u) || (pc & 0x1FF80000u) == 0x1FC00000u);
}

// The kernel's stub (load-upper, then add- or or-immediate into the same
// register, a jump through it with an empty delay slot) is done here and its
// jump becomes the dispatch. Any other code at the vector runs from the
// vector itself, delay slots and all; a zero word means no handler.
static u32 handler_address(CPUState *cpu) {
  if (cpu->cop0[12] & SR_BEV) return BEV_HANDLER;
  const u32 w0 = cpu->read_word(EXC_VECTOR_STUB), w1 = cpu->read_word(EXC_VECTOR_STUB + 4);
  if (w0 == 0) return 0;
  const u32 reg = (w0 >> 16) & 31u, op1 = w1 >> 26;
  // The top 11 bits cover the opcode and the rs field, which must be zero in a load-upper.
  // Register 0 is refused because it cannot hold the target.
  const int lui = (w0 >> 21) == (0x0Fu << 5) && reg != 0;
  const int same_reg = ((w1 >> 21) & 31u) == reg && ((w1 >> 16) & 31u) == reg;
  const int jr = cpu->read_word(EXC_VECTOR_STUB + 8) == ((reg << 21) | 8u);
  if (!lui || !same_reg || (op1 != 0x09u && op1 != 0x0Du) || !jr || cpu->read_word(EXC_VECTOR_STUB + 12) != 0)
    return EXC_VECTOR_STUB;
  // The add-immediate sign-extends and the or-immediate does not: upper half 0x8001 with low half
  // 0x8000 gives 0x80008000 for the add, 0x80018000 for the or.
  const u32 lo = op1 == 0x0Du ? (w1 & 0xFFFFu) : (u32)(s32)(s16)(w1 & 0xFFFFu);
  const u32 target = (w0 << 16) + lo;
  // The skipped stub would have left the target in this register, so the handler finds it there.
  cpu->gpr[reg] = target;
  return target;
}

// Runs the handler until it ends or a long jump lands here: code 1 ends
// it, code 2 dispatches again at the restored pc.
static void run_handler(CPUState *cpu, u32 target, PsxIrqCtxRecord *rec) {
  // Volatile because it changes after setjmp and is read after a long jump back, where an ordinary
  // local could hold a stale value.
  volatile u32 next = target;
  for (;;) {
    const int code = psx_setjmp(g_irq.exception_jmpbuf);
    if (code == 0) {
      psx_dispatch(cpu, next);
      return;
    }
    // The jump skipped the exits of the nested dispatches, so their depth is reset to the 0 that
    // irq_deliver set before the handler began.
    g_psx_dispatch_depth = 0;
    if (code != 2) return;
    ++rec->redispatch;
    next = cpu->pc;
  }
}

// The interrupted code's general registers, hi and lo. The pc and the cop0 registers are not part
// of it and are settled separately.
typedef struct EntryRegs {
  u32 gpr[32];
  u32 hi, lo;
} EntryRegs;

static void restore_regs(CPUState *cpu, const EntryRegs *r) {
  memcpy(cpu->gpr, r->gpr, sizeof r->gpr);
  cpu->hi = r->hi;
  cpu->lo = r->lo;
}

// Returns 1 when the handler came back to the code it interrupted, so the entry registers must be
// put back. Mode 3 goes by an unchanged, non-null thread block; mode 1 by the pc matching the real
// EPC with segment bits ignored; mode 2 needs both. Mode 0 leaves only the sentinel case below.
// May also change cpu->pc.
static int same_thread(CPUState *cpu, u32 before, u32 after) {
  const u32 reason = g_exc_escape_reason, real = g_exception_real_epc;
  const int one_thread = before == after && after != 0;
  int same = 0;
  switch (same_thread_mode()) {
  case 3:
    same = (reason == 1 || reason == 2) && one_thread;
    break;
  case 1:
  case 2:
    if (real && reason != 3) {
      same = ((real ^ cpu->pc) & SEG_MASK) == 0;
      if (same_thread_mode() == 2) same = same && one_thread;
    }
    break;
  default:
    break;
  }
  // The sentinel is no place to resume, so this case overrides every mode. At the scheduler's top
  // level the pc comes from the compiled resume latch, else from the last interrupt check;
  // elsewhere pc 0 ends the dispatch loop.
  if (one_thread && real == PSX_EXC_SENTINEL && (reason == 1 || reason == 2)) {
    same = 1;
    if (psx_scheduler_top_level_resume_active()) {
      const u32 pc = g_irq.compiled_interrupt_resume_pc ? g_irq.compiled_interrupt_resume_pc
                                                        : g_irq_last_check.pc;
      if (pc) cpu->pc = pc;
    } else {
      cpu->pc = 0;
    }
  }
  return same;
}

// The first test wins: an SIO request that is still pending with I_STAT unchanged gets the long
// wait, not the zero one.
static void set_cooldown(u32 stat_at_delivery) {
  const u32 now = g_i_stat;
  if ((now & g_i_mask) && now == stat_at_delivery)
    g_irq.post_exception_cooldown_until = psx_get_cycle_count() + 8192u; // nothing acknowledged
  else if ((now & 0x80u) || (stat_at_delivery & 0x80u))
    g_irq.post_exception_cooldown_until = 0; // the SIO line: the next byte may come at once
  else
    g_irq.post_exception_cooldown_until = psx_get_cycle_count() + 128u;
}

[[noreturn]] static void switch_to_thread(u32 tcb) {
  // The resume latch and the interpreter flag describe the thread being left, so both are cleared
  // before the jump abandons its frames.
  g_irq.compiled_interrupt_resume_pc = 0;
  g_dirty_interp_active = 0;
  g_sched_escape = PsxSchedEscape{PSX_SCHED_ESC_SWITCH, tcb, 0};
  psx_sched_longjmp();
}

// The handler made another guest thread current.
static void thread_switch(CPUState *cpu, u32 before, u32 after, u32 sr_at_entry, const EntryRegs *entry,
                          s32 interrupted_depth) {
  // Nothing to do without two different threads. The new one must also be marked runnable in the
  // first word of its block.
  if (!psx_hle_scheduler_enabled() || !before || !after || before == after) return;
  if (cpu->read_word(after) != PSX_TCB_RUNNABLE) return;
  if (overlay_loader_shadow_native_thread_switch_bail()) return;
  const u32 real = g_exception_real_epc;
  const int nested = interrupted_depth != 0 || g_call_unit_depth != 0;
  // Deferral also needs a real EPC that is aligned and at physical 0x10000 or above, since the old
  // thread is resumed there. Otherwise the switch happens at once.
  if (defer_switch_enabled() && (real & 0x1FFF0000u) && !(real & 3u) && real != PSX_EXC_SENTINEL && nested) {
    // Native frames below still belong to the old thread: switch at a later check.
    restore_regs(cpu, entry);
    cpu->cop0[12] = sr_at_entry;
    psx_store_gate_sr();
    cpu->pc = real;
    // The old thread becomes current again because it runs on until the switch;
    // irq_try_complete_deferred_switch drops the request if it finds another thread current.
    psx_sched_set_current_tcb(cpu, before);
    g_irq.defer_switch_from = before;
    g_irq.defer_switch_target = after;
    g_irq.defer_switch_pending = 1;
    g_irq.compiled_interrupt_resume_pc = 0;
    return;
  }
  switch_to_thread(after);
}

// Returns 0 when nothing was switched and 1 when the overlay loader's bail took over. A completed
// switch does not return at all.
static int irq_try_complete_deferred_switch(CPUState *cpu) {
  if (!psx_hle_scheduler_enabled()) return 0;
  const u32 from = g_irq.defer_switch_from, target = g_irq.defer_switch_target;
  if (!from || !target || psx_sched_current_tcb(cpu) != from) {
    g_irq.defer_switch_pending = 0;
    g_irq.defer_switch_from = g_irq.defer_switch_target = 0;
    return 0;
  }
  const u32 pc = g_irq_last_check.pc;
  // No usable resume address at this check, so the request stays pending for a later one.
  if (g_cosim_dirty_pump_site || !pc || (pc & 3u) || pc == PSX_EXC_SENTINEL) return 0;
  if (overlay_loader_shadow_native_thread_switch_bail()) return 1;
  g_irq.defer_switch_pending = 0;
  // The old thread's context is saved at this pc before the target becomes current, since the
  // final jump discards the native frames.
  psx_sched_save_context(cpu, from, pc);
  psx_sched_set_current_tcb(cpu, target);
  switch_to_thread(target);
}

static PsxIrqCtxRecord *open_record(CPUState *cpu, u32 pending) {
  // Slots are reused once the ring wraps, hence the clearing. The sequence number advances here,
  // not at the end, so a delivery nested inside this one gets its own slot.
  PsxIrqCtxRecord *rec = &g_irqctx_ring[g_irqctx_seq % PSX_IRQCTX_RING_SIZE];
  memset(rec, 0, sizeof *rec);
  rec->seq = g_irqctx_seq;
  rec->cyc = psx_get_cycle_count();
  rec->frame = (u32)psx_host_frame_count();
  rec->i_stat = g_i_stat;
  rec->i_mask = g_i_mask;
  rec->sr = cpu->cop0[12];
  rec->game_word = cpu->read_word(GAME_WORD_ADDR);
  rec->cd_dma = g_irq_devices->dma_cdrom_transfer_active() != 0;
  rec->vblank = pending & 1u;
  rec->dma_depth = (u32)g_dma_exec_depth;
  ++g_irqctx_seq;
  return rec;
}

// Must run before restore_regs and before the escape reason is cleared, or the exit values would
// be lost.
static void close_record(PsxIrqCtxRecord *rec, const CPUState *cpu, const EntryRegs *entry, int same) {
  rec->exit_pc = cpu->pc;
  rec->reason = g_exc_escape_reason;
  rec->same_thr = (u32)same;
  rec->restored = same || g_exc_escape_reason == 3;
  rec->v0_exit = cpu->gpr[2];
  rec->v0_saved = entry->gpr[2];
  rec->v1_exit = cpu->gpr[3];
  rec->v1_saved = entry->gpr[3];
  rec->ra_exit = cpu->gpr[31];
  rec->ra_saved = entry->gpr[31];
}

// Enters the exception, runs the guest handler to its end, then undoes the host side. Host state
// the handler's dispatch disturbs is saved in locals, because long jumps may skip the exits of the
// frames between, and because a nested delivery must hand the outer one its state back.
static void irq_deliver(CPUState *cpu) {
  psx_irq_quiet_close();
  // Sampled before the handler can acknowledge anything; set_cooldown later compares I_STAT with
  // this value.
  const u32 pending = g_i_stat & g_i_mask, stat_at_delivery = g_i_stat;
  ++g_irq_deliver_count;
  if (pending & 1u) ++g_vblank_deliver_count;
  if (pending & 4u) ++g_cdrom_deliver_count;
  PsxIrqCtxRecord *rec = open_record(cpu, pending);
  if (psx_ls_watches_exceptions()) ls_note_exception_entry();

  const u8 outer = g_irq.in_exception;
  ++g_irq.exception_nest_depth;
  irq_set_in_exception(1);
  ++g_irq.exception_entries_total;

  const u32 sr = cpu->cop0[12];
  // Clears the exception code field of Cause; code 0 means interrupt.
  cpu->cop0[13] &= ~0x7Cu;
  psx_irq_refresh_cause_ip2();
  // Pushes the mode and interrupt-enable stack: 0x401 becomes 0x404, so interrupts are off while
  // the handler starts.
  cpu->cop0[12] = (sr & ~0x3Fu) | ((sr & 0xFu) << 2);
  g_rfe_escape_pending = 0;

  u32 pc = irq_resume_pc();
  if (pc == 0 && psx_scheduler_top_level_resume_active()) pc = cpu->pc;
  u32 epc = pc;
  g_exc_escape_reason = 0;
  if (!resume_pc_valid(pc)) {
    // Without a valid resume address the sentinel serves as EPC, with a zero word stored there.
    // Reason 3, unless replaced during the handler, makes the exit put the entry registers back.
    cpu->write_word(PSX_EXC_SENTINEL, 0);
    epc = PSX_EXC_SENTINEL;
    g_exc_escape_reason = 3;
  }
  cpu->cop0[14] = epc;
  g_exception_real_epc = epc;
  rec->resume = pc;
  rec->epc = epc;
  rec->sp = cpu->gpr[29];
  rec->pump_site = (u32)g_cosim_dirty_pump_site;
  event_ring_record_aux(1, 0, pc);
  g_irq.last_outcome = 0x100;

  EntryRegs entry;
  // Taken before handler_address, which may write the stub's register; a later restore undoes that
  // write too.
  memcpy(entry.gpr, cpu->gpr, sizeof entry.gpr);
  entry.hi = cpu->hi;
  entry.lo = cpu->lo;
  const u32 tcb_before = psx_sched_current_tcb(cpu);
  const u32 target = handler_address(cpu);

  PsxFiber *const saved_owner = g_exception_owner_fiber;
  const u32 saved_pending = g_pending_exception_longjmp;
  g_exception_owner_fiber = psx_fiber_current();
  g_pending_exception_longjmp = 0;
  if (g_psx_call_bail) {
    ++s_bail_at_delivery;
    g_psx_call_bail = 0;
  }
  const s32 saved_interp = g_dirty_interp_active;
  g_dirty_interp_active = 0;
  const int clear_latch = clear_resume_latch_enabled();
  const u32 saved_safe_pc = g_dirty_safe_resume_pc;
  if (clear_latch) g_dirty_safe_resume_pc = 0;
  const s32 saved_phase = g_exec_phase;
  g_exec_phase = 3;
  const s32 saved_depth = g_psx_dispatch_depth;
  // The handler's dispatch counts its nesting from zero, whatever depth was interrupted.
  g_psx_dispatch_depth = 0;
  // Long jumps skip the exits of the frames they leave.
  const s32 saved_bb_defer = g_psx_cyc_bb_defer;
  psx_jmp_buf saved_jmpbuf;
  // run_handler overwrites the shared jump buffer. Unless the outer delivery's target is put back
  // afterwards, its next long jump would land in a frame that has already returned.
  memcpy(&saved_jmpbuf, &g_irq.exception_jmpbuf, sizeof saved_jmpbuf);
  ++g_exc_setjmp_epoch;

  run_handler(cpu, target, rec);

  g_exception_owner_fiber = saved_owner;
  g_pending_exception_longjmp = saved_pending;
  g_dirty_interp_active = saved_interp;
  if (clear_latch) g_dirty_safe_resume_pc = saved_safe_pc;
  g_exec_phase = saved_phase;
  g_psx_dispatch_depth = saved_depth;
  g_psx_cyc_bb_defer = saved_bb_defer;
  memcpy(&g_irq.exception_jmpbuf, &saved_jmpbuf, sizeof saved_jmpbuf);

  const u32 tcb_after = psx_sched_current_tcb(cpu);
  // Reads the escape reason and real EPC and may change the pc, so it comes before the record is
  // closed and the reason cleared.
  const int same = same_thread(cpu, tcb_before, tcb_after);
  close_record(rec, cpu, &entry, same);
  if (same || g_exc_escape_reason == 3) restore_regs(cpu, &entry);
  g_rfe_escape_pending = 0;
  g_exc_escape_reason = 0;
  // Interrupts still disabled here means the stack was not popped, so it is done now: 0x404 goes
  // back to 0x401. If bit 0 is already set, SR is left alone.
  if (!(cpu->cop0[12] & 1u)) cpu->cop0[12] = (cpu->cop0[12] & ~0x3Fu) | ((cpu->cop0[12] >> 2) & 0xFu);
  // A nested delivery returns into a handler that is still running, so the flag goes back to its
  // earlier value rather than to 0.
  irq_set_in_exception(outer);
  if (g_irq.exception_nest_depth > 0) --g_irq.exception_nest_depth;
  set_cooldown(stat_at_delivery);
  if (g_ls_suppress_record > 0) --g_ls_suppress_record;
  // Comes last because it may long-jump away. Only the outermost delivery may switch; an inner one
  // still has the outer handler's frames beneath it.
  if (outer == 0) thread_switch(cpu, tcb_before, tcb_after, sr, &entry, saved_depth);
}

// The two entries that dispatch.cpp installs as the handler runner: delivery first, then
// completion of a deferred switch.
const PsxHandlerRunner g_psx_dispatch_handler_runner = {irq_deliver, irq_try_complete_deferred_switch};
