// The interrupt controller's logic side: lines, CAUSE bit 10, the savestate
// section and the resets of all interrupt state.
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/irq/dispatch_depth.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/irq/irq_state.h"
#include "core/types/types.h"
#include "core/diag/diag.h"
#include "core/hooks/handler_flag/handler_flag.h"

// Mirrors whether any pending line is also enabled into bit 10 of a CAUSE word that is reached
// through a pointer. Raising a line sets its I_STAT bit and refreshes the mirror in the same call.
// Boot and restore run one shared clearing routine first; boot then also zeroes both registers and
// the vertical-blank clock.
static u32 *s_cause_ptr = nullptr;

extern "C" u32 *psx_irq_refresh_cause_ip2(void) {
  // The pointer is null until one is installed; until then the refresh does nothing and returns
  // null.
  if (s_cause_ptr) {
    if (g_i_stat & g_i_mask & PSX_IRQ_LINES_MASK)
      *s_cause_ptr |= 0x400u;
    else
      *s_cause_ptr &= ~0x400u;
  }
  return s_cause_ptr;
}

extern "C" void psx_irq_set_cause_ptr(u32 *cause) {
  s_cause_ptr = cause;
  psx_irq_refresh_cause_ip2();
}

extern "C" void psx_irq_raise(int line, int detail) {
  g_i_stat |= 1u << ((u32)line & 31u);
  psx_irq_refresh_cause_ip2();
  device_trace_note((u32)line, (u32)detail);
}

extern "C" int psx_get_in_exception(void) { return g_irq.in_exception; }

// The diagnostic rings below the controller read the flag through this.
static const struct HandlerFlagInstall {
  HandlerFlagInstall() { psx_handler_flag_install(&g_irq.in_exception); }
} s_handler_flag_install;

// What a boot and a restore both clear.
static void clear_delivery_state(void) {
  // Comes before the counters are zeroed, because it adds the pending quiet checks to
  // fast_maintenance; later it would leave a count there.
  psx_irq_quiet_close();
  g_irq.post_exception_cooldown_until = 0;
  g_irq.dispatch_count = 0;
  irq_set_in_exception(0);
  g_irq.exception_nest_depth = 0;
  g_irq.defer_switch_pending = 0;
  g_irq.defer_switch_from = 0;
  g_irq.defer_switch_target = 0;
  g_exception_real_epc = 0;
  g_exc_escape_reason = 0;
  g_rfe_escape_pending = 0;
  g_pending_exception_longjmp = 0;
  psx_irq_clear_resume_latches();
  g_irq.fast_maintenance = 0;
  g_irq.total_checks = 0;
  g_dirty_safe_resume_pc = 0;
}

extern "C" void interrupts_init(void) {
  clear_delivery_state();
  g_psx_dispatch_depth = 0;
  g_irq.exception_entries_total = 0;
  g_irq.exception_reentry_blocks = 0;
  irq_regs_reset();
  irq_vblank_reset(1);
}

extern "C" void interrupts_resync_after_restore(void) {
  clear_delivery_state();
  g_ls_suppress_record = 0;
  // With 0 the cycles since the last blank survive; only the card-exchange progress is sampled
  // anew.
  irq_vblank_reset(0);
  g_irq_devices->gpu_vblank_clear_deferred_present();
}

extern "C" void interrupts_section_save(u8 out[PSX_IRQ_SECTION_BYTES]) {
  psx_le_put32(out, g_i_stat);
  psx_le_put32(out + 4, g_i_mask);
  psx_le_put32(out + 8, interrupts_get_cycles_since_vblank());
}

extern "C" int interrupts_section_load(const void *payload, size_t size) {
  // Refuses before anything is written, so a bad size changes no register. An 8-byte payload has
  // no clock word, and the clock then starts at 0.
  if (!payload || (size != PSX_IRQ_SECTION_BYTES && size != 8u)) return 0;
  const u8 *p = (const u8 *)payload;
  g_i_stat = psx_le_get32(p);
  g_i_mask = psx_le_get32(p + 4);
  interrupts_set_cycles_since_vblank(size == PSX_IRQ_SECTION_BYTES ? psx_le_get32(p + 8) : 0u);
  return 1;
}
