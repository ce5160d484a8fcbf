// The catch-up scheduler's view of DMA: the advance step and the three
// distances to the next event. The queries only read a few fields.
#include "core/bus/bus.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_devices.h"
#include "devices/dma/dma_state.h"
#include "devices/mdec/mdec.h"

// Moves words on the asynchronous channels first, then counts down the delayed completions. The
// depth stays raised for the whole step, including the completions.
extern "C" void dma_advance(u32 cycles) {
  if (cycles == 0) return;
  ++g_dma_exec_depth;
  dma_advance_mdec_channel(DMA_CH_MDEC_IN, cycles);
  dma_advance_mdec_channel(DMA_CH_MDEC_OUT, cycles);
  dma_advance_cdrom_channel(cycles);
  for (u32 ch = 0; ch < DMA_CHANNELS; ++ch) {
    dma_delayed_completion &p = g_dma.delayed_complete[ch];
    if (!p.active) continue;
    // A step that exactly reaches the remainder completes: with 100 left, a step of 60 leaves 40,
    // while a step of 100 finishes the transfer.
    if (p.cycles_left > cycles) {
      p.cycles_left -= cycles;
    } else {
      // The entry is emptied before the completion runs, so it fires once.
      p = dma_delayed_completion{};
      dma_complete_transfer(ch);
    }
  }
  g_dma_cur_ch = 0xFFFFFFFFu;
  --g_dma_exec_depth;
}

extern "C" u32 dma_clock_pace(void) {
  if (g_dma.mdec_async[0].active || g_dma.mdec_async[1].active || g_dma.cdrom_async.active) return PSX_CLOCK_BUSY;
  for (u32 ch = 0; ch < DMA_CHANNELS; ++ch)
    if (g_dma.delayed_complete[ch].active) return PSX_CLOCK_COUNTING;
  return PSX_CLOCK_IDLE;
}

// The same test dma_complete_transfer makes before it flags a channel: the channel's enable bit
// and the master enable, both in DICR.
static bool completion_flags(u32 ch) {
  return (g_dma.dicr >> (16 + ch) & 1u) && (g_dma.dicr & DMA_DICR_MASTER);
}

// Words still owed, less the cycles already earned (the MDEC-out cost is
// not applied).
static u32 async_distance(const dma_async_state &a) {
  // With 512 words owed and 100 cycles earned the distance is 412. It stops at 0, as the unsigned
  // subtraction would otherwise wrap to a huge distance.
  return a.remaining_words > a.cycles_accum ? a.remaining_words - a.cycles_accum : 0;
}

// Takes the nearest of the asynchronous and the delayed completions; 0xFFFFFFFF means none is
// pending. With deliverable_only, channels whose completion would raise no flag are left out.
static u32 distance_to_completion(bool deliverable_only) {
  static const u32 async_ch[3] = {DMA_CH_MDEC_IN, DMA_CH_MDEC_OUT, DMA_CH_CDROM};
  const dma_async_state *async[3] = {&g_dma.mdec_async[0], &g_dma.mdec_async[1], &g_dma.cdrom_async};
  u32 d = 0xFFFFFFFFu;
  for (u32 i = 0; i < 3; ++i) {
    if (!async[i]->active || !async[i]->remaining_words) continue;
    if (deliverable_only && !completion_flags(async_ch[i])) continue;
    const u32 v = async_distance(*async[i]);
    if (v < d) d = v;
  }
  for (u32 ch = 0; ch < DMA_CHANNELS; ++ch) {
    const dma_delayed_completion &p = g_dma.delayed_complete[ch];
    if (!p.active || (deliverable_only && !completion_flags(ch))) continue;
    if (p.cycles_left < d) d = p.cycles_left;
  }
  return d;
}

// Bit 3 of the mask is the DMA interrupt, the number dma_complete_transfer passes to
// psx_irq_raise.
extern "C" u32 dma_cycles_to_irq(u32 imask) {
  return (imask & 8u) ? distance_to_completion(false) : 0xFFFFFFFFu;
}

extern "C" u32 dma_cycles_to_deliverable_irq(u32 mask) {
  return (mask & 8u) ? distance_to_completion(true) : 0xFFFFFFFFu;
}

// An in-flight asynchronous channel that is busy and enabled.
static bool async_running(const dma_async_state &a, u32 ch) {
  return a.active && a.remaining_words && (g_dma.channels[ch].chcr & DMA_CHCR_BUSY) && dma_channel_enabled(ch);
}

// Unlike the interrupt distances, this one also counts progress that raises nothing. A channel
// whose device is not ready adds no distance.
extern "C" u32 dma_cycles_to_internal_event(void) {
  u32 d = 0xFFFFFFFFu;
  const dma_async_state &in = g_dma.mdec_async[0];
  if (async_running(in, DMA_CH_MDEC_IN)) {
    if (!(g_dma.channels[DMA_CH_MDEC_IN].chcr & DMA_CHCR_FROM_RAM)) return 1; // wrong way: ends next step
    if (mdec_dma_write_ready()) d = 1;
  }
  const dma_async_state &out = g_dma.mdec_async[1];
  if (async_running(out, DMA_CH_MDEC_OUT)) {
    if (g_dma.channels[DMA_CH_MDEC_OUT].chcr & DMA_CHCR_FROM_RAM) return 1;
    if (dma_mdec_out_ran_dry(&out)) return 1; // ends next step
    if (mdec_dma_read_ready()) {
      // The next step is due at 14 accumulated cycles: with 10 held the distance is 4, and from 14
      // up it is 1, never 0.
      const u32 v = out.cycles_accum >= 14 ? 1 : 14 - out.cycles_accum;
      if (v < d) d = v;
    }
  }
  if (async_running(g_dma.cdrom_async, DMA_CH_CDROM)) {
    if (g_dma.channels[DMA_CH_CDROM].chcr & DMA_CHCR_FROM_RAM) return 1;
    if (g_dma_devices->cdrom_dma_ready()) d = 1;
  }
  for (u32 ch = 0; ch < DMA_CHANNELS; ++ch) {
    const dma_delayed_completion &p = g_dma.delayed_complete[ch];
    if (p.active && p.cycles_left < d) d = p.cycles_left;
  }
  return d;
}
