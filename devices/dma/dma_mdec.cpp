// Channels 0 and 1: words to and from the MDEC over guest time, one per
// cycle in and one per 14 cycles out, while the MDEC is ready.
#include "core/bus/bus.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_state.h"
#include "devices/mdec/mdec.h"

extern "C" void dma_start_mdec(u32 ch) {
  dma_async_state &a = g_dma.mdec_async[ch];
  if (a.active) return;
  a.active = 1;
  a.started = 0;
  a.total_words = a.remaining_words = (u32)dma_word_count(ch);
  a.cycles_accum = 0;
  const u32 addr = dma_ram_addr(g_dma.channels[ch].madr);
  if (ch == DMA_CH_MDEC_IN)
    mdec_debug_dma_in_start(addr);
  else
    mdec_debug_dma_out_start(addr);
  a.started = 1;
}

// Up to `n` words from RAM into the MDEC; returns the words moved.
static u32 move_in(dma_async_state &a, u32 *addr, u32 chcr, u32 n) {
  u32 moved = 0;
  if (chcr & DMA_CHCR_STEP_BACK) {
    while (a.remaining_words && n && mdec_dma_write_ready()) {
      mdec_dma_write_word(psx_read_word(*addr));
      *addr = dma_step(*addr, chcr);
      --a.remaining_words, --n, ++moved;
    }
    return moved;
  }
  // Whole runs straight from RAM, cut at the end of RAM where the address wraps.
  const u8 *ram = memory_get_ram_ptr();
  while (a.remaining_words && n && mdec_dma_write_ready()) {
    u32 run = a.remaining_words < n ? a.remaining_words : n;
    const u32 to_end = (DMA_RAM_SIZE - *addr) / 4;
    if (run > to_end) run = to_end;
    u32 took = mdec_dma_write_words(ram + *addr, run);
    if (took == 0) break;
    if (took > run) took = run;
    *addr = (*addr + 4 * took) & DMA_ADDR_MASK;
    a.remaining_words -= took, n -= took, moved += took;
  }
  return moved;
}

// Up to `n` words from the MDEC into RAM; returns the words moved.
static u32 move_out(dma_async_state &a, u32 *addr, u32 chcr, u32 n) {
  u32 moved = 0;
  while (a.remaining_words && n && mdec_dma_read_ready()) {
    g_dma_cur_madr = *addr;
    psx_write_word(*addr, mdec_dma_read_word());
    *addr = dma_step(*addr, chcr);
    --a.remaining_words, --n, ++moved;
  }
  return moved;
}

extern "C" int dma_mdec_out_ran_dry(const dma_async_state *a) {
  return a->remaining_words && a->remaining_words < a->total_words && mdec_dma_out_drained();
}

extern "C" void dma_advance_mdec_channel(u32 ch, u32 cycles) {
  dma_async_state &a = g_dma.mdec_async[ch];
  DmaChannel &c = g_dma.channels[ch];
  if (!a.active || !(c.chcr & DMA_CHCR_BUSY) || !dma_channel_enabled(ch)) return;
  const bool from_ram = (c.chcr & DMA_CHCR_FROM_RAM) != 0;
  if (from_ram != (ch == DMA_CH_MDEC_IN)) {
    dma_finish_async_mdec_transfer(ch, dma_ram_addr(c.madr), a.total_words);
    return;
  }
  if (ch == DMA_CH_MDEC_OUT && dma_mdec_out_ran_dry(&a)) {
    dma_finish_async_mdec_transfer(ch, dma_ram_addr(c.madr), a.total_words - a.remaining_words);
    return;
  }
  if (!(ch == DMA_CH_MDEC_IN ? mdec_dma_write_ready() : mdec_dma_read_ready())) return;
  a.cycles_accum = dma_saturating_add(a.cycles_accum, cycles);
  const u32 cost = ch == DMA_CH_MDEC_IN ? 1 : 14;
  const u32 n = a.cycles_accum / cost;
  if (n == 0) return;

  u32 addr = dma_ram_addr(c.madr);
  u32 moved;
  if (ch == DMA_CH_MDEC_IN) {
    moved = move_in(a, &addr, c.chcr, n);
  } else {
    dma_context_enter(ch);
    moved = move_out(a, &addr, c.chcr, n);
    dma_context_leave();
  }
  if (moved == 0) return;
  a.cycles_accum -= moved * cost;
  c.madr = addr;
  if (a.remaining_words == 0) dma_finish_async_mdec_transfer(ch, c.madr, a.total_words);
  else if (ch == DMA_CH_MDEC_OUT && dma_mdec_out_ran_dry(&a))
    dma_finish_async_mdec_transfer(ch, c.madr, a.total_words - a.remaining_words);
}
