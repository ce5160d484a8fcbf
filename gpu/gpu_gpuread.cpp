// GPUREAD: the latch, or two pixels of a VRAM-to-CPU transfer per read.
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/trace/trace.h"
#include "gpu/renderer.h"

// The next pixel of the transfer; 1 when it was the last.
static int read_next_pixel(u16 *out) {
  GpuState &g = g_gpu;
  *out = gr_vram_read((g.vram_read_x + g.vram_read_col) & (GPU_VRAM_W - 1),
                      (g.vram_read_y + g.vram_read_row) & (GPU_VRAM_H - 1));
  if (++g.vram_read_col < g.vram_read_w) return 0;
  g.vram_read_col = 0;
  if (++g.vram_read_row < g.vram_read_h) return 0;
  g.vram_read_active = 0;
  return 1;
}

extern "C" u32 gpu_read_gpuread(void) {
  GpuState &g = g_gpu;
  if (!g.vram_read_active) return g.gpuread_latch;
  u16 low = 0, high = 0;
  int ended = read_next_pixel(&low);
  if (!ended) ended = read_next_pixel(&high);
  const u32 word = (u32)low | (u32)high << 16;
  gpu_trace_c0_word(word, ended);
  g.gpuread_latch = word;
  return word;
}
