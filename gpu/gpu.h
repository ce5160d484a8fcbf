// The GPU's ports and display state: GP0/GP1, GPUSTAT, GPUREAD and the displayed area.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

typedef struct GpuDisplayInfo {
  s32 display_x;
  s32 display_y;
  s32 width;
  s32 height;
  s32 depth24;
  s32 disabled;
} GpuDisplayInfo;

void gpu_write_gp0(u32 word);
void gpu_write_gp1(u32 word);
u32 gpu_read_gpustat(void);
u32 gpu_read_gpuread(void);

void gpu_set_gp0_source(u32 addr);
void gpu_set_gp0_linked_list_node(u32 node_addr, u32 word_count);

void gpu_get_display_info(GpuDisplayInfo *out);
u32 gpu_display_pixel_argb(const GpuDisplayInfo *info, u32 x, u32 y);
void gpu_set_vblank_callback(void (*fn)(void));

PSX_EXTERN_C_END
