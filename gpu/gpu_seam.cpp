// SEAM: gpu replaces this file.
#include "gpu/gpu.h"

void gpu_write_gp0(u32) {}

void gpu_write_gp1(u32) {}

u32 gpu_read_gpustat(void) {
  return 0x14800000u; // as after reset: display off, ready for commands and DMA
}

u32 gpu_read_gpuread(void) { return 0; }

void gpu_set_gp0_source(u32) {}

void gpu_set_gp0_linked_list_node(u32, u32) {}

void gpu_get_display_info(GpuDisplayInfo *out) {
  // The display after reset: 256 x 240 at the VRAM origin, switched off.
  if (out) *out = GpuDisplayInfo{0, 0, 256, 240, 0, 1};
}

u32 gpu_display_pixel_argb(const GpuDisplayInfo *, u32, u32) { return 0xFF000000u; }

void gpu_set_vblank_callback(void (*)(void)) {}
