// The interrupt check: the machine's only delivery point and safe point.
// Translated code calls it at every block edge, so the quiet paths stay short.
//
// Long jumps leave these frames (delivery, thread switches, snapshot loads):
// plain data only.
#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/irq/irq.h"
#include "core/irq/irq_held.h"
#include "core/irq/irq_masked.h"
#include "core/irq/irq_regs.h"
#include "core/irq/irq_state.h"
#include "core/hooks/handler_runner/handler_runner.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "core/types/types.h"

#define IRQ_POLL_EVERY_MASK 0x3FFFu
#define IRQ_UNSTICK_EVERY_MASK 0xFFu
// The outcome of a check the cool-down after a delivery holds back.
#define OUTCOME_COOLING 0x202u

static u64 s_irq_path_entry = 0;
static u64 s_irq_path_fast_sr = 0;
static u64 s_irq_path_fast_none = 0;
static u64 s_irq_path_eval = 0;
static u64 s_need_defer = 0;
static u64 s_need_irq = 0;
static u64 s_skip_none = 0;
static u64 s_skip_sr = 0;
static u64 s_skip_cooldown = 0;
static u64 s_skip_nested = 0;

s32 g_irq_quiet_left = 0;
// g_irq_quiet_left when the quiet check was armed.
static s32 s_quiet_armed = 0;

extern "C" u32 irq_quiet_taken(void) { return (u32)(s_quiet_armed - g_irq_quiet_left); }

// Each quiet check is the full check's quiet path: an entry, a quiet fast
// path and a fast-maintenance tick that does not reach a poll.
extern "C" void psx_irq_quiet_close(void) {
  const u32 n = irq_quiet_taken();
  s_irq_path_entry += n;
  s_irq_path_fast_none += n;
  g_irq.fast_maintenance += n;
  s_quiet_armed = g_irq_quiet_left = 0;
}

// After a full check: the checks until the one that polls may be quiet, when
// a quiet check would change nothing but those counters.
static void quiet_open(void) {
  if (g_irq.in_exception || g_irq.defer_switch_pending || g_ls_suppress_record || psx_idle_skip_is_enabled())
    return;
  s_quiet_armed = g_irq_quiet_left = (s32)(IRQ_POLL_EVERY_MASK - (g_irq.fast_maintenance & IRQ_POLL_EVERY_MASK));
}

static inline int line_pending(void) { return (g_i_stat & g_i_mask) != 0; }
static inline int soft_pending(const CPUState *cpu) { return (cpu->cop0[13] & cpu->cop0[12] & 0x300u) != 0; }
static inline int sr_allows(u32 sr) { return (sr & 0x401u) == 0x401u; }

u32 irq_resume_pc(void) {
  return g_dirty_safe_resume_pc ? g_dirty_safe_resume_pc : g_irq.compiled_interrupt_resume_pc;
}

void irq_record_outcome(u16 outcome) {
  if (outcome == g_irq.last_outcome) return;
  g_irq.last_outcome = outcome;
  event_ring_record(2, (u8)outcome);
}

// Savestate, self-check and rewind requests; any of them may replace the
// whole machine and not come back.
static void safe_point_polls(CPUState *cpu, u32 pc) {
  savestate_poll(cpu, pc);
  psx_selfcheck_poll(cpu, pc);
  psx_rewind_poll(cpu, pc);
  if (!g_irq.in_exception && !g_irq.defer_switch_pending) g_irq_devices->gpu_vblank_flush_present();
}

// The quiet paths run the polls every 16,384 checks.
static void fast_maintenance(CPUState *cpu) {
  if ((++g_irq.fast_maintenance & IRQ_POLL_EVERY_MASK) == 0) {
    safe_point_polls(cpu, g_irq.compiled_interrupt_resume_pc);
    debug_server_poll();
  }
}

static void note_check(u32 pc) {
  g_irq_last_check.pc = pc;
  g_irq_last_check.cycle = psx_get_cycle_count();
}

// A line is pending outside a handler: evaluate without servicing devices.
static void light_check(CPUState *cpu) {
  const u32 pc = irq_resume_pc();
  note_check(pc);
  ++g_ls_suppress_record;
  if ((++g_irq.total_checks & IRQ_POLL_EVERY_MASK) == 0) {
    safe_point_polls(cpu, pc);
    debug_server_poll();
  }
}

// Returns 1 when the check must return at once.
static int full_check(CPUState *cpu) {
  note_check(irq_resume_pc());
  ++g_ls_suppress_record;
  ++g_irq.total_checks;
  if ((g_irq.total_checks & IRQ_POLL_EVERY_MASK) == 0) debug_server_poll();
  if ((g_irq.total_checks & IRQ_UNSTICK_EVERY_MASK) == 0) irq_sio_card_unstick_pump();
  interrupts_service_scheduled_events();
  if (!line_pending()) psx_idle_note_check(cpu, g_irq_last_check.pc);
  if (!g_irq.in_exception) {
    safe_point_polls(cpu, g_irq_last_check.pc);
    if (g_irq.defer_switch_pending && g_psx_handler_runner->complete_deferred_switch(cpu)) return 1;
    ++g_irq.dispatch_count;
  }
  if (g_i_stat != g_irq.last_seen_stat) {
    g_irq.last_seen_stat = g_i_stat;
    event_ring_record_aux(4, 0, g_i_stat);
  }
  return 0;
}

// The gate of a second-level delivery; returns the refusal's counter or null.
static u64 *nested_refusal(u32 sr) {
  if (g_irq.exception_nest_depth >= 2) return &g_nestgate_depth;
  if (g_rfe_escape_pending) return &g_nestgate_rfepend;
  if (g_exc_escape_reason) return &g_nestgate_escreason;
  if (!(sr & 1u)) return &g_nestgate_iec;
  return nullptr;
}

static void evaluate(CPUState *cpu) {
  ++s_irq_path_eval;
  const int line = line_pending(), soft = soft_pending(cpu);
  if (!line && !soft) {
    g_irq.last_outcome = 0;
    return;
  }
  const u32 sr = cpu->cop0[12];
  if (g_irq.in_exception == 1) {
    if (u64 *cause = nested_refusal(sr)) {
      ++*cause;
      ++g_irq.exception_reentry_blocks;
      irq_record_outcome(0x201);
      return;
    }
  }
  if (g_irq.post_exception_cooldown_until) {
    if (psx_get_cycle_count() < g_irq.post_exception_cooldown_until) {
      irq_record_outcome(OUTCOME_COOLING);
      return;
    }
    g_irq.post_exception_cooldown_until = 0;
  }
  if (!(sr & 1u)) {
    irq_record_outcome(0x203);
    return;
  }
  if (!((line && (sr & 0x400u)) || soft)) {
    irq_record_outcome(0x204);
    return;
  }
  g_psx_handler_runner->deliver(cpu);
}

static void check(CPUState *cpu) {
  psx_cyc_batch_flush();
  ++s_irq_path_entry;
  const u32 sr = cpu->cop0[12];
  if (!g_irq.in_exception && !g_irq.defer_switch_pending && line_pending() && !sr_allows(sr)) {
    ++s_irq_path_fast_sr;
    fast_maintenance(cpu);
    return;
  }
  if (g_irq.in_exception) {
    // A handler with interrupts off runs without checks.
    if (!(sr & 1u)) return;
    if (full_check(cpu)) return;
  } else if (!line_pending() && !soft_pending(cpu) && !g_irq.defer_switch_pending) {
    if (psx_idle_skip_is_enabled()) {
      note_check(irq_resume_pc());
      psx_idle_note_check(cpu, irq_resume_pc());
    }
    if (!line_pending()) {
      ++s_irq_path_fast_none;
      fast_maintenance(cpu);
      return;
    }
    light_check(cpu);
  } else if (g_irq.defer_switch_pending || !line_pending()) {
    if (full_check(cpu)) return;
  } else {
    light_check(cpu);
  }
  evaluate(cpu);
}

static void check_full(CPUState *cpu) {
  psx_irq_quiet_close();
  check(cpu);
  if (g_ls_suppress_record > 0) --g_ls_suppress_record;
  quiet_open();
}

// A handler runs with interrupts off through most of its checks: each of
// them is the whole check's way there, which only counts itself (no quiet
// check is armed inside a handler). 1 when it was that.
static inline int counted_in_masked_handler(const CPUState *cpu) {
  if (!g_irq.in_exception || (cpu->cop0[12] & 1u) || s_quiet_armed || g_irq_quiet_left) return 0;
  psx_cyc_batch_flush();
  ++s_irq_path_entry;
  if (g_ls_suppress_record > 0) --g_ls_suppress_record;
  return 1;
}

extern "C" int psx_irq_masked_pass(const CPUState *cpu) { return counted_in_masked_handler(cpu); }

extern "C" void psx_check_interrupts_slow(CPUState *cpu) {
  if (!counted_in_masked_handler(cpu)) check_full(cpu);
}

extern "C" void psx_check_interrupts_at_slow(CPUState *cpu, u32 resume_pc) {
  if (counted_in_masked_handler(cpu)) return;
  const u32 saved = g_irq.compiled_interrupt_resume_pc;
  g_irq.compiled_interrupt_resume_pc = resume_pc;
  check_full(cpu);
  g_irq.compiled_interrupt_resume_pc = saved;
}

extern "C" u64 psx_irq_checks_counted(void) { return g_irq.total_checks; }

// The road check() takes to a light check, and evaluate()'s refusal by the
// cool-down, with the outcome already noted and no quiet check to fold.
extern "C" int psx_irq_checks_held(const CPUState *cpu, u64 *until, u64 *room) {
  if (g_irq.in_exception || g_irq.defer_switch_pending || !line_pending() || !sr_allows(cpu->cop0[12])) return 0;
  const u64 end = g_irq.post_exception_cooldown_until;
  if (!end || psx_get_cycle_count() >= end || g_irq.last_outcome != OUTCOME_COOLING || irq_quiet_taken()) return 0;
  *until = end;
  *room = IRQ_POLL_EVERY_MASK - (g_irq.total_checks & IRQ_POLL_EVERY_MASK);
  return 1;
}

extern "C" void psx_irq_held_checks_made(u64 n, u64 last_at) {
  g_irq.total_checks += n;
  g_ls_suppress_record += (s32)n; // each light check holds the recorder off once more
  s_irq_path_entry += n;
  s_irq_path_eval += n;
  g_irq_last_check.cycle = last_at;
}

extern "C" int psx_irq_held_back(void) {
  const u64 until = g_irq.post_exception_cooldown_until;
  return until && psx_get_cycle_count() < until;
}

extern "C" int psx_interrupt_delivery_needed(CPUState *cpu) {
  if (g_irq.defer_switch_pending) return ++s_need_defer, 1;
  if (!line_pending()) return ++s_skip_none, 0;
  if (!sr_allows(cpu->cop0[12])) return ++s_skip_sr, 0;
  if (psx_irq_held_back()) return ++s_skip_cooldown, 0;
  if (g_irq.in_exception == 1 && (g_irq.exception_nest_depth > 1 || g_rfe_escape_pending || g_exc_escape_reason))
    return ++s_skip_nested, 0;
  return ++s_need_irq, 1;
}

extern "C" void psx_get_freeze_diag(u64 *total_checks, u32 *dispatch_count, u32 *in_exception,
                                    u32 *cooldown_left, u64 *entries, u64 *reentry_blocks) {
  const u64 now = psx_get_cycle_count(), until = g_irq.post_exception_cooldown_until;
  if (total_checks) *total_checks = g_irq.total_checks;
  if (dispatch_count) *dispatch_count = g_irq.dispatch_count;
  if (in_exception) *in_exception = g_irq.in_exception;
  if (cooldown_left) *cooldown_left = until > now ? (u32)(until - now) : 0;
  if (entries) *entries = g_irq.exception_entries_total;
  if (reentry_blocks) *reentry_blocks = g_irq.exception_reentry_blocks;
}

extern "C" void psx_interrupt_delivery_diag(u64 *need_defer, u64 *need_irq, u64 *skip_none, u64 *skip_sr,
                                            u64 *skip_cooldown, u64 *skip_nested) {
  if (need_defer) *need_defer = s_need_defer;
  if (need_irq) *need_irq = s_need_irq;
  if (skip_none) *skip_none = s_skip_none;
  if (skip_sr) *skip_sr = s_skip_sr;
  if (skip_cooldown) *skip_cooldown = s_skip_cooldown;
  if (skip_nested) *skip_nested = s_skip_nested;
}

extern "C" void psx_interrupt_check_path_diag(u64 *entry, u64 *fast_sr, u64 *fast_none, u64 *total_checks,
                                              u64 *eval, u64 *delivered) {
  const u32 quiet = irq_quiet_taken();
  if (entry) *entry = s_irq_path_entry + quiet;
  if (fast_sr) *fast_sr = s_irq_path_fast_sr;
  if (fast_none) *fast_none = s_irq_path_fast_none + quiet;
  if (total_checks) *total_checks = g_irq.total_checks;
  if (eval) *eval = s_irq_path_eval;
  if (delivered) *delivered = g_irq_deliver_count;
}
