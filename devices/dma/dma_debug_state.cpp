// The per-channel state record for the debug server.
#include "devices/dma/dma_debug.h"
#include "devices/dma/dma_state.h"

// Channels 0 and 1 index mdec_async directly. Null means the channel has no such record, so its
// state can only come from the delayed completion.
static const dma_async_state *async_record(u32 ch) {
  if (ch <= DMA_CH_MDEC_OUT) return &g_dma.mdec_async[ch];
  return ch == DMA_CH_CDROM ? &g_dma.cdrom_async : nullptr;
}

extern "C" void dma_debug_get_state(DmaDebugState *out) {
  if (!out) return;
  out->dpcr = g_dma.dpcr;
  out->dicr = dma_dicr_read_form(g_dma.dicr);
  for (u32 ch = 0; ch < DMA_CHANNELS; ++ch) {
    const DmaChannel &c = g_dma.channels[ch];
    const dma_async_state *a = async_record(ch);
    const dma_delayed_completion &p = g_dma.delayed_complete[ch];
    DmaDebugChannel &o = out->channels[ch];
    o.madr = c.madr;
    o.bcr = c.bcr;
    o.chcr = c.chcr;
    // An active transfer record takes precedence. Otherwise the delayed completion fills the
    // fields, and cycles_accum then holds cycles left to wait, not cycles earned.
    if (a && a->active) {
      o.active = 1;
      o.remaining_words = a->remaining_words;
      o.cycles_accum = a->cycles_accum;
    } else {
      o.active = p.active;
      o.remaining_words = p.words;
      o.cycles_accum = p.cycles_left;
    }
  }
}
