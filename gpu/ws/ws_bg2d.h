// Public header of gpu/ws.
// 2D background layers drawn from a ring of tile cells in guest RAM: the
// layer description and the fill or check of one ring column from the maps.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern u32 g_bg2d_layer_base, g_bg2d_ring_base, g_bg2d_map_size_addr, g_bg2d_layer_stride_addr;
extern u32 g_bg2d_ring_cols, g_bg2d_layer_count, g_bg2d_layer_struct_stride, g_bg2d_packet_cap;
extern int g_bg2d_parent_links, g_bg2d_native_cols, g_qorx_freshfix, g_qorx_refill_cols;

// Fills (write) or checks the ring column of world pixel x from row y:
// 0 nothing done, 2 x outside the layer's map, 1 done.
int bg2d_fill_column(int layer, int x, int y, int ref_x, int write, int *total, int *bad);
// Cells compared over all layers; the differing ones through bad.
int gpu_ws_qorx_validate(int *bad);
int gpu_ws_qorx_set_freshfix(int on);
int gpu_ws_qorx_freshfix_get(void);
int gpu_ws_qorx_refill_cols(void);

PSX_EXTERN_C_END
