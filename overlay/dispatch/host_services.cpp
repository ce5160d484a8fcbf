// The host services native functions call back into: nested guest calls,
// interrupt checks with their skip rules, and the cycle advance.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"

#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "core/dispatch/dispatch.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"

// Phase 3 is in force just for the dispatched call, and the caller's phase is back before the
// closing probe note. The last argument tells the two notes apart: 0 before the call, 1 after it.
void overlay_dispatch_call_probed(CPUState *cpu, u32 target, u32 return_address) {
  dirty_ram_xprobe_call_note(cpu, target, return_address, 0);
  const s32 phase = g_exec_phase;
  g_exec_phase = 3;
  psx_dispatch_call(cpu, target, return_address);
  g_exec_phase = phase;
  dirty_ram_xprobe_call_note(cpu, target, return_address, 1);
}

namespace {

// Two counts of the same event: overlay_loader_set_irq_suppress zeroes `suppressed`, while
// `skip_supp` runs on until loader_state_reset.
void suppressed_skip(void) {
  ++g_ovl_irq.suppressed;
  ++g_ovl_irq.skip_supp;
}

// Rules 1 to 8; 1 when the check is to be made.
bool check_wanted(CPUState *cpu) {
  OverlayIrqSettings &q = g_ovl_irq;
  if (g_call_unit_depth > 0) {
    ++q.skip_unit;
    return false;
  }
  if (shadow_active()) {
    suppressed_skip();
    return false;
  }
  // A rate limit of 0 drops the check outright. With 4, calls 1 to 3 are dropped and the 4th goes
  // on to the rules below.
  if (q.suppress && (q.rate_limit == 0 || ++q.call_counter % q.rate_limit != 0)) {
    suppressed_skip();
    return false;
  }
  // Holds back when the CD-ROM bit is the sole enabled one pending; 5 (another source as well)
  // passes.
  if (q.no_cdrom && (g_i_stat & g_i_mask) == 4u) {
    suppressed_skip();
    return false;
  }
  if (q.budget) {
    const u64 now = psx_get_cycle_count();
    // ~0 means no check yet, so the first one passes. With budget 1000 and a last check at 5000,
    // cycle 5999 is skipped and 6000 passes.
    if (q.last_check_cycle != ~0ull && now - q.last_check_cycle < q.budget) {
      suppressed_skip();
      return false;
    }
    // The window restarts here, so a check turned down by a later rule uses it up too.
    q.last_check_cycle = now;
  }
  if ((g_i_stat & g_i_mask) == 0) {
    ++q.skip_none;
    return false;
  }
  // Needs both the global enable (bit 0) and the hardware interrupt mask (bit 10) of the status
  // register.
  if ((cpu->cop0[12] & 0x401u) != 0x401u) {
    ++q.skip_sr;
    return false;
  }
  if (!psx_interrupt_delivery_needed(cpu)) {
    ++q.skip_deliv;
    return false;
  }
  ++q.entries;
  return true;
}

// Compared without segment bits: 0x80012340 and 0x00012340 are the same place.
bool resume_is_idle_point(const CPUState *cpu, u32 resume_pc) {
  const u32 r = resume_pc & 0x1FFFFFFFu;
  if (r == (cpu->gpr[31] & 0x1FFFFFFFu)) return true;
  const s32 c = active_innermost();
  return c >= 0 && candidate_covers(overlay_candidate_at(c), r);
}

void check(CPUState *cpu, bool at, u32 resume_pc) {
  const bool hide_cd = g_ovl_irq.defer_cdrom && (g_i_stat & 4u);
  if (hide_cd) g_i_stat &= ~4u;
  if (at) psx_check_interrupts_at(cpu, resume_pc);
  else psx_check_interrupts(cpu);
  if (hide_cd) g_i_stat |= 4u;
}

} // namespace

void overlay_ci_wrapper(CPUState *cpu) {
  if (check_wanted(cpu)) check(cpu, false, 0);
}

void overlay_ci_at_wrapper(CPUState *cpu, u32 resume_pc) {
  if (!check_wanted(cpu)) return;
  const bool quiet = resume_is_idle_point(cpu, resume_pc);
  if (quiet) ++g_idle_note_suppress;
  check(cpu, true, resume_pc);
  if (quiet) --g_idle_note_suppress;
}

void overlay_advance_cycles(u32 cycles) { psx_advance_cycles(cycles); }
