// The DMA controller: channel registers, transfer pacing and the DMA interrupt.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

extern s32 g_dma_exec_depth;
extern u32 g_dma_initiator_pc;
extern u32 g_dma_cur_ch;
extern u32 g_dma_cur_madr;
extern u32 g_dma_cur_bcr;

u32 dma_read(u32 P);
void dma_write(u32 P, u32 v);
void dma_write_masked(u32 P, u32 v, u32 mask);

void dma_advance(u32 cycles);
u32 dma_cycles_to_irq(u32 imask);
u32 dma_cycles_to_deliverable_irq(u32 mask);
u32 dma_cycles_to_internal_event(void);
int dma_cdrom_transfer_active(void);

PSX_EXTERN_C_END
