// The ring of channel starts, completions and DICR writes.
#include "core/irq/irq.h"
#include "core/diag/diag.h"
#include "devices/dma/dma_debug.h"
#include "devices/dma/dma_state.h"
#include "devices/dma/dma_trace.h"
#include "core/hooks/host_frames/host_frames.h"

#include <string.h>

#define DMA_PORT_DICR 0x1F8010F4u

static DmaTraceRecord s_dma_trace[DMA_TRACE_SIZE];
static u64 s_dma_trace_seq;

static DmaTraceRecord &append(u32 kind) {
  // The mask works as a modulo because the size is a power of two: record 16385 lands in slot 1,
  // over record 1.
  DmaTraceRecord &r = s_dma_trace[s_dma_trace_seq & (DMA_TRACE_SIZE - 1)];
  // Each kind fills only its own fields, so the slot is cleared first or the overwritten record
  // would show through.
  r = DmaTraceRecord{};
  // The counter is both the next seq and the number appended. An unused slot also holds seq 0, so
  // readers need the total to tell it from the first record.
  r.seq = s_dma_trace_seq++;
  r.frame = (u32)psx_host_frame_count();
  r.kind = kind;
  r.dpcr = g_dma.dpcr;
  r.func = g_debug_current_func_addr;
  r.pc = g_debug_last_store_pc;
  return r;
}

static void fill_channel(DmaTraceRecord &r, u32 ch) {
  const DmaChannel &c = g_dma.channels[ch];
  r.ch = (s32)ch;
  r.madr = c.madr;
  r.bcr = c.bcr;
  r.chcr = c.chcr;
}

extern "C" void dma_trace_start(u32 ch, u32 words) {
  DmaTraceRecord &r = append(DMA_TRACE_START);
  fill_channel(r, ch);
  r.words = words;
  r.dicr_before = r.dicr_after = dma_dicr_read_form(g_dma.dicr);
  r.i_stat_before = r.i_stat_after = g_i_stat;
}

// Call after the flag update: the before values are passed in, while the after values are read
// live.
extern "C" void dma_trace_complete(u32 ch, u32 dicr_before, u32 i_stat_before) {
  DmaTraceRecord &r = append(DMA_TRACE_COMPLETE);
  fill_channel(r, ch);
  // The caller passes DICR as stored, so bit 31 is derived here to match dicr_after: 0x04840000 is
  // recorded as 0x84840000.
  r.dicr_before = dma_dicr_read_form(dicr_before);
  r.dicr_after = dma_dicr_read_form(g_dma.dicr);
  r.i_stat_before = i_stat_before;
  r.i_stat_after = g_i_stat;
}

extern "C" void dma_trace_dicr_write(u32 value, u32 mask, u32 dicr_before, u32 i_stat_before) {
  DmaTraceRecord &r = append(DMA_TRACE_WRITE);
  r.ch = -1;
  r.port = DMA_PORT_DICR;
  r.value = value;
  r.mask = mask;
  r.dicr_before = dma_dicr_read_form(dicr_before);
  r.dicr_after = dma_dicr_read_form(g_dma.dicr);
  r.i_stat_before = i_stat_before;
  r.i_stat_after = g_i_stat;
}

extern "C" u64 dma_debug_get_trace(const DmaTraceRecord **out) {
  if (out) *out = s_dma_trace;
  return s_dma_trace_seq;
}

// Numbering restarts at 0, so a reader that kept an earlier total will find the new one smaller.
extern "C" void dma_debug_clear_trace(void) {
  memset(s_dma_trace, 0, sizeof s_dma_trace);
  s_dma_trace_seq = 0;
}

extern "C" void dma_trace_reset(void) {
  dma_debug_clear_trace();
  dma_debug_clear_cdrom_history();
}
