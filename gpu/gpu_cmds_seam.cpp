// SEAM: gpu-cmds replaces this file.
#include "gpu/gpu.h"
#include "gpu/gpu_draw.h"
#include "gpu/gpu_vblank.h"

extern "C" {

// Drawing commands draw nothing yet.
void gp0_exec_draw_command(void) {}

void gpu_vblank_reset_split_screen(void) {}

u32 gpu_display_pixel_argb(const GpuDisplayInfo *, u32, u32) { return 0xFF000000u; }

void gpu_set_vblank_callback(void (*)(void)) {}

} // extern "C"
