// The guest's I_MASK writes: the memory card's hold on line 7 comes from the
// device table the bus decodes ports with, and every write is traced.
#include "core/bus/bus.h"
#include "core/diag/diag.h"
#include "core/irq/irq.h"

static ImaskTraceEntry s_imask_trace[PSX_IMASK_TRACE_SIZE];
static int s_imask_trace_idx = 0;
static int s_imask_trace_count = 0;
static u32 s_imask_bit7_set_count = 0;
static u32 s_imask_bit7_clear_count = 0;

extern "C" void interrupt_write_mask_masked(u32 value, u32 lane_mask, int width) {
  u32 old = g_i_mask;
  u32 merged = (old & ~lane_mask) | (value & lane_mask);
  u32 mask = merged & PSX_IRQ_LINES_MASK;
  // The card request still pending keeps its line enabled, and its status
  // bit set, so the interrupt arrives once the guest lets it through.
  if ((old & 0x80u) && !(merged & 0x80u) && g_mmio_devices->sio_card_should_hold_imask_bit7()) {
    mask |= 0x80u;
    g_i_stat |= 0x80u;
  }
  g_i_mask = mask;

  ImaskTraceEntry &e = s_imask_trace[s_imask_trace_idx];
  e.old_mask = old;
  e.new_mask = mask;
  e.func = g_debug_current_func_addr;
  e.store_pc = g_debug_last_store_pc;
  e.width = (u8)width;
  e.bit7_set = !(old & 0x80u) && (mask & 0x80u);
  e.bit7_cleared = (old & 0x80u) && !(mask & 0x80u);
  e.in_exception = psx_get_in_exception() ? 1 : 0;
  s_imask_bit7_set_count += e.bit7_set;
  s_imask_bit7_clear_count += e.bit7_cleared;
  s_imask_trace_idx = (s_imask_trace_idx + 1) % PSX_IMASK_TRACE_SIZE;
  ++s_imask_trace_count;

  g_mmio_devices->sio_card_handoff_on_imask(old, mask);
  psx_irq_refresh_cause_ip2();
}

extern "C" u32 memory_get_imask_bit7_set_count(void) { return s_imask_bit7_set_count; }
extern "C" u32 memory_get_imask_bit7_clear_count(void) { return s_imask_bit7_clear_count; }

extern "C" const ImaskTraceEntry *memory_get_imask_trace(int *next_slot, int *total) {
  if (next_slot) *next_slot = s_imask_trace_idx;
  if (total) *total = s_imask_trace_count;
  return s_imask_trace;
}
