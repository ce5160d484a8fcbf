// Public header of core/bus.
// What the bus knows of a running DMA transfer; the DMA controller keeps it
// up to date.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The transfer in progress, for the bus's write attribution: depth above 0
// while DMA moves words, the channel (all ones when none), MADR at its start
// (channels 1 and 3: the word being written), its BCR and the guest pc of
// the store that started it.
extern s32 g_dma_exec_depth;
extern u32 g_dma_initiator_pc;
extern u32 g_dma_cur_ch;
extern u32 g_dma_cur_madr;
extern u32 g_dma_cur_bcr;

PSX_EXTERN_C_END
