// GP0 CPU-to-VRAM and VRAM-to-CPU transfers: set-up, data words and commit.
#include "gpu/gp0/gp0.h"
#include "gpu/gpu_state.h"
#include "gpu/trace/trace.h"
#include "gpu/renderer.h"
#include "gpu/vram_dirty.h"
#include "core/hooks/text_xlate/text_xlate.h"

// The packed copy of a finished rectangle, handed to the renderer in one call.
static u16 s_vram_write_pixels[GPU_VRAM_PIXELS];

struct TransferRect {
  u16 x, y, w, h;
};

// Words 1 and 2 of a transfer header; a size of 0 means the whole VRAM side.
static TransferRect header_rect(void) {
  const u32 pos = g_gpu.gp0_cmd_buf[1], size = g_gpu.gp0_cmd_buf[2];
  const u32 w = size & 0x3FF, h = (size >> 16) & 0x1FF;
  return TransferRect{(u16)(pos & 0x3FF), (u16)((pos >> 16) & 0x1FF),
                      (u16)(w ? w : (u32)GPU_VRAM_W), (u16)(h ? h : (u32)GPU_VRAM_H)};
}

// One uploaded pixel; 1 when it was the last of the rectangle.
static int store_pixel(u16 value) {
  GpuState &g = g_gpu;
  const int x = (g.vram_write_x + g.vram_write_col) & (GPU_VRAM_W - 1);
  const int y = (g.vram_write_y + g.vram_write_row) & (GPU_VRAM_H - 1);
  if (!(g.check_mask_bit && (gr_vram_read(x, y) & 0x8000u))) {
    g_gpu_vram[y * GPU_VRAM_W + x] = g.set_mask_bit ? (u16)(value | 0x8000u) : value;
    if (g_psx_vram_dirty_tracking) gpu_vram_dirty_mark_row_impl(y);
  }
  if (++g.vram_write_col < g.vram_write_w) return 0;
  g.vram_write_col = 0;
  return ++g.vram_write_row >= g.vram_write_h;
}

extern "C" {

void gp0_begin_cpu_to_vram(void) {
  GpuState &g = g_gpu;
  const TransferRect r = header_rect();
  g.vram_write_x = r.x;
  g.vram_write_y = r.y;
  g.vram_write_w = r.w;
  g.vram_write_h = r.h;
  gpu_trace_a0_open(r.x, r.y, r.w, r.h);
  g.vram_write_col = g.vram_write_row = 0;
  g.vram_write_remaining = ((u32)r.w * r.h + 1) / 2;
  g.gp0_state = GP0_CPU_TO_VRAM;
}

void gp0_begin_vram_to_cpu(void) {
  GpuState &g = g_gpu;
  const TransferRect r = header_rect();
  g.vram_read_x = r.x;
  g.vram_read_y = r.y;
  g.vram_read_w = r.w;
  g.vram_read_h = r.h;
  gpu_trace_c0_open(r.x, r.y, r.w, r.h);
  g.vram_read_col = g.vram_read_row = 0;
  g.vram_read_active = 1;
}

void gp0_cpu_to_vram_word(u32 word) {
  gpu_trace_a0_word(word);
  // The high half of the word after the last pixel is dropped.
  if (store_pixel((u16)word) || store_pixel((u16)(word >> 16))) {
    gp0_commit_cpu_to_vram();
    return;
  }
  if (--g_gpu.vram_write_remaining == 0) gp0_commit_cpu_to_vram();
}

void gp0_commit_cpu_to_vram(void) {
  GpuState &g = g_gpu;
  const int x = g.vram_write_x, y = g.vram_write_y, w = g.vram_write_w, h = g.vram_write_h;
  u16 *dst = s_vram_write_pixels;
  for (int r = 0; r < h; ++r) {
    const u16 *row = g_gpu_vram + ((y + r) & (GPU_VRAM_H - 1)) * GPU_VRAM_W;
    for (int c = 0; c < w; ++c) *dst++ = row[(x + c) & (GPU_VRAM_W - 1)];
  }
  gr_vram_transfer_in(x, y, w, h, s_vram_write_pixels);
  // A wide upload in 24-bit mode is a movie picture: remember how far right it reaches.
  if ((g.display_depth & 1) && w >= 256 && g.s_d24_present_hold <= 0) {
    const s32 right = x + w > GPU_VRAM_W ? GPU_VRAM_W : x + w;
    if (right > g.s_d24_upload_x1) g.s_d24_upload_x1 = right;
  }
  g.gp0_state = GP0_IDLE;
  g.vram_write_remaining = 0;
  text_xlate_vram_upload(x, y, w, h);
}

} // extern "C"
