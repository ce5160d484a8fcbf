// SEAM: dma replaces this file.
#include "devices/dma.h"

s32 g_dma_exec_depth = 0;
u32 g_dma_initiator_pc = 0;
u32 g_dma_cur_ch = 0xFFFFFFFFu;
u32 g_dma_cur_madr = 0;
u32 g_dma_cur_bcr = 0;

u32 dma_read(u32 P) {
  // Bit 3 of each nibble enables a channel and is clear in all seven, so every channel reads as
  // disabled.
  return P == 0x1F8010F0u ? 0x07654321u : 0; // DPCR keeps its reset value
}

void dma_write(u32, u32) {}

void dma_write_masked(u32, u32, u32) {}

void dma_advance(u32) {}

// The largest u32 stands for no event due, as nothing here ever starts a transfer.
u32 dma_cycles_to_irq(u32) { return 0xFFFFFFFFu; }

u32 dma_cycles_to_deliverable_irq(u32) { return 0xFFFFFFFFu; }

u32 dma_cycles_to_internal_event(void) { return 0xFFFFFFFFu; }

int dma_cdrom_transfer_active(void) { return 0; }
