#include "core/bus/bus.h"
#include "core/bus/raw_access.h"

s32 g_dma_exec_depth = 0;
u32 g_dma_initiator_pc = 0;
u32 g_dma_cur_ch = 0xFFFFFFFFu;
u32 g_dma_cur_madr = 0;
u32 g_dma_cur_bcr = 0;
