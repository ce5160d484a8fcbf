// The interrupt registers I_STAT and I_MASK and the guest's I_STAT writes.
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include "core/diag/diag.h"

u32 g_i_stat = 0;
u32 g_i_mask = 0;
u64 g_vblank_ack_count = 0;

extern "C" void irq_regs_reset(void) {
  g_i_stat = 0;
  g_i_mask = 0;
}

extern "C" void interrupt_write_stat_masked(u32 value, u32 lane_mask) {
  u32 old = g_i_stat;
  g_i_stat = old & (~lane_mask | value | ~PSX_IRQ_LINES_MASK);
  if ((old & 1u) && !(g_i_stat & 1u)) ++g_vblank_ack_count;
  psx_irq_refresh_cause_ip2();
}
