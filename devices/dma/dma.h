// The DMA controller: channel registers, transfer pacing and the DMA interrupt.
#pragma once

#include "core/bus/bus.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

u32 dma_read(u32 P);
void dma_write(u32 P, u32 v);
// Narrow stores arrive aligned, shifted to their lane, with the lane's mask.
void dma_write_masked(u32 P, u32 v, u32 mask);

void dma_advance(u32 cycles);
u32 dma_cycles_to_irq(u32 imask);
u32 dma_cycles_to_deliverable_irq(u32 mask);
u32 dma_cycles_to_internal_event(void);
// The catch-up's pace (PSX_CLOCK_*): busy while a paced channel moves words,
// counting while a completion waits, idle otherwise.
u32 dma_clock_pace(void);
int dma_cdrom_transfer_active(void);

// DICR with its derived master flag (bit 31); DPCR.
u32 dma_get_dicr(void);
u32 dma_get_dpcr(void);

// Start-up reset; once, before the CPU reset.
void dma_init(void);

// Savestate section: 209 bytes. Reading accepts only that exact length and
// returns 1; 0 leaves the controller as it was.
u32 dma_snapshot_bytes(void);
void dma_snapshot_write(u8 *buffer);
int dma_snapshot_read(const u8 *buffer, u32 length);

PSX_EXTERN_C_END
