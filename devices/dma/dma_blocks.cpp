// Channels 4, 5 and 6: the SPU, PIO and the ordering-table clear, all moved
// in one loop inside the start store.
#include "core/bus/bus.h"
#include "core/bus/ram_store/ram_store.h"
#include "devices/spu/audio_trace.h"
#include "devices/spu/spu.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_devices.h"
#include "devices/dma/dma_state.h"

#define DMA_SPU_CYCLES_PER_WORD 48u
#define DMA_OT_END 0xFFFFFFu

extern "C" void dma_start_spu(void) {
  DmaChannel &c = g_dma.channels[DMA_CH_SPU];
  const DmaDevices *d = g_dma_devices;
  const u32 words = (u32)dma_word_count(DMA_CH_SPU);
  const u32 start = dma_ram_addr(c.madr);
  const bool to_spu = (c.chcr & DMA_CHCR_FROM_RAM) != 0;
  u32 addr = start;
  for (u32 i = 0; i < words; ++i) {
    if (to_spu)
      d->spu_dma_write(psx_read_word(addr));
    else
      psx_write_word(addr, d->spu_dma_read());
    addr = dma_step(addr, c.chcr);
  }
  audio_trace_event(to_spu ? AUDIO_EV_DMA : AUDIO_EV_DMA_READ, words, start);
  c.madr = addr;
  const u64 cycles = (u64)words * DMA_SPU_CYCLES_PER_WORD;
  dma_schedule_completion(DMA_CH_SPU, words, cycles > 0xFFFFFFFFu ? 0xFFFFFFFFu : (u32)cycles);
}

extern "C" void dma_start_pio(void) {
  DmaChannel &c = g_dma.channels[DMA_CH_PIO];
  const u32 words = (u32)dma_word_count(DMA_CH_PIO);
  u32 addr = dma_ram_addr(c.madr);
  for (u32 i = 0; i < words; ++i) {
    if (c.chcr & DMA_CHCR_FROM_RAM)
      (void)psx_read_word(addr); // nothing listens on the expansion port
    else
      psx_write_word(addr, 0);
    addr = dma_step(addr, c.chcr);
  }
  c.madr = addr;
  dma_complete_transfer(DMA_CH_PIO);
}

// An entry that is nothing but its bytes is stored as the bus would store
// it, without the accessor's road.
static void otc_store(u32 a, u32 v) {
  u8 *p = psx_ram_store_at(a, 4);
  if (!p) {
    psx_write_word(a, v);
    return;
  }
  ++g_guest_store_count;
  memcpy(p, &v, 4);
}

// Up to `count` entries from RAM address a down, as far as a's chunk of the
// store gate goes, stored at once where the chunk is open (what decides it
// is the same for every word of a chunk). Returns how many; 0 when the
// accessor must take the entry at a.
static u32 otc_store_run(u32 a, u32 count) {
  u8 *p = psx_ram_store_at(a, 4);
  if (!p) return 0;
  const u32 in_chunk = ((a & ((1u << PSX_STORE_GATE_SHIFT) - 1u)) >> 2) + 1u;
  const u32 k = count < in_chunk ? count : in_chunk;
  for (u32 j = 0; j < k; ++j) {
    const u32 below = (a - 4u * (j + 1u)) & 0xFFFFFCu;
    memcpy(p - 4u * j, &below, 4);
  }
  g_guest_store_count += k;
  return k;
}

// Each entry points to the one below it; the lowest holds the end marker.
// The table always runs downwards and MADR stays as the guest wrote it.
extern "C" void dma_start_otc(void) {
  const DmaChannel &c = g_dma.channels[DMA_CH_OTC];
  u32 n = c.bcr & 0xFFFFu;
  if (n == 0) n = 0x10000u;
  u32 a = c.madr;
  for (u32 i = 1; i < n;) {
    a &= DMA_ADDR_MASK;
    u32 k = otc_store_run(a, n - i);
    if (k == 0) {
      psx_write_word(a, (a - 4) & 0xFFFFFCu);
      k = 1;
    }
    a -= 4 * k;
    i += k;
  }
  otc_store(a & DMA_ADDR_MASK, DMA_OT_END);
  dma_complete_transfer(DMA_CH_OTC);
}
