// The DMA ports 0x1F801080-0x1F8010F4 as the guest reads and writes them.
#include "core/irq/irq.h"
#include "core/bus/bus.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_state.h"
#include "devices/dma/dma_trace.h"

#define DMA_PORT_BASE 0x1F801080u
#define DMA_PORT_DPCR 0x1F8010F0u
#define DMA_PORT_DICR 0x1F8010F4u
// Bits 0-6, 15 and 16-23.
#define DMA_DICR_WRITABLE 0x00FF807Fu

// The channel register a port names: 0-2 MADR, BCR, CHCR; 3 the unused
// fourth word; -1 for anything that is not a channel port.
static int channel_reg(u32 P, u32 *ch) {
  // Each channel takes 16 bytes: 0x1F8010A8 is offset 0x28, so channel 2 and register 2, its CHCR.
  // On -1 *ch is left alone.
  if (P < DMA_PORT_BASE || P >= DMA_PORT_DPCR || (P & 3u)) return -1;
  *ch = (P - DMA_PORT_BASE) >> 4;
  return (int)((P >> 2) & 3u);
}

// Takes reg 0 to 2 only. A 3 or -1 would fall through to CHCR, so callers sort those out first.
static u32 *reg_ptr(u32 ch, int reg) {
  DmaChannel &c = g_dma.channels[ch];
  return reg == 0 ? &c.madr : reg == 1 ? &c.bcr : &c.chcr;
}

extern "C" u32 dma_read(u32 P) {
  if (P == DMA_PORT_DPCR) return g_dma.dpcr;
  if (P == DMA_PORT_DICR) return dma_dicr_read_form(g_dma.dicr);
  u32 ch = 0;
  const int reg = channel_reg(P, &ch);
  // The fourth word reads 0 without counting as open bus, unlike misaligned or out-of-range ports.
  if (reg == 3) return 0;
  if (reg < 0) {
    ++g_io_openbus_reads;
    return 0;
  }
  return *reg_ptr(ch, reg);
}

static void write_dicr(u32 v, u32 m) {
  const u32 old = g_dma.dicr;
  const u32 i_stat_before = g_i_stat;
  // The flags in bits 24-30 are outside the writable mask, so t keeps the old ones and a written 1
  // can only clear them. With 0x04840000 stored, writing the same value leaves 0x00840000; writing
  // 0x00840000 keeps the flag.
  const u32 w = m & DMA_DICR_WRITABLE;
  const u32 t = (old & ~w) | (v & w);
  // A flag written as 1 is acknowledged.
  const u32 now = t & (~(v & m) | 0x80FFFFFFu);
  g_dma.dicr = now;
  // IRQ3 follows the rise of the derived bit 31, so nothing is raised when it was already set.
  // Turning the master bit on over a pending flag raises it, unless the same write acknowledges
  // the last flag.
  if (!(dma_dicr_read_form(old) & 0x80000000u)) {
    const bool forced = (v & w & DMA_DICR_FORCE) != 0;
    const bool flagged = (t & DMA_DICR_MASTER) && (now & DMA_DICR_FLAGS);
    if (forced || flagged) psx_irq_raise(3, (int)((now >> 24) & 0x7Fu));
  }
  // Comes last because the trace reads the after values from g_dma and g_i_stat.
  dma_trace_dicr_write(v, m, old, i_stat_before);
}

static void write_chcr(u32 ch, u32 v, u32 m) {
  DmaChannel &c = g_dma.channels[ch];
  c.chcr = (c.chcr & ~m) | (v & m);
  // A masked write that misses bit 24 changes the stored bits but neither starts nor cancels a
  // transfer.
  if (!(m & DMA_CHCR_BUSY)) return;
  if (v & DMA_CHCR_BUSY)
    dma_try_execute(ch);
  else
    dma_cancel_async_transfer(ch);
}

extern "C" void dma_write_masked(u32 P, u32 v, u32 m) {
  if (P == DMA_PORT_DPCR) {
    g_dma.dpcr = (g_dma.dpcr & ~m) | (v & m);
    return;
  }
  if (P == DMA_PORT_DICR) {
    write_dicr(v, m);
    return;
  }
  u32 ch = 0;
  const int reg = channel_reg(P, &ch);
  if (reg == 3) return;
  if (reg < 0) {
    ++g_io_openbus_writes;
    return;
  }
  if (reg == 2) {
    write_chcr(ch, v, m);
    return;
  }
  u32 *r = reg_ptr(ch, reg);
  *r = (*r & ~m) | (v & m);
}

extern "C" void dma_write(u32 P, u32 v) { dma_write_masked(P, v, 0xFFFFFFFFu); }
