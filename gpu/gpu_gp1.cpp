// GP1: display control and GPU information.
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

static void set_display_enable(u32 word) {
  GpuState &g = g_gpu;
  const s32 off = (s32)(word & 1);
  // Switching off in native-wide mode may clear the wide margins so that old
  // pictures do not show beside the next one.
  if (off && !g.display_disabled && gpu_ws_clear_reveal_enabled() && gpu_ws_mode() == 2) {
    // Runs only on the change from on to off, so it must come before display_disabled is updated.
    for (s32 i = 0; i < g.ws_fb_n; ++i)
      gr_wide_clear_margins((int)g.ws_fb_base[i], 0, 512, 0, 3);
  }
  g.display_disabled = off;
}

// The frame-buffer list keeps the last four distinct display-area x positions.
static void note_frame_buffer(u32 x) {
  GpuState &g = g_gpu;
  // A known position keeps its place, so the list is ordered by first appearance, not by last use.
  for (s32 i = 0; i < g.ws_fb_n; ++i)
    if (g.ws_fb_base[i] == x) return;
  if (g.ws_fb_n == GPU_FB_SLOTS) {
    // When full, the oldest entry drops out and the new one goes last.
    for (s32 i = 1; i < GPU_FB_SLOTS; ++i) g.ws_fb_base[i - 1] = g.ws_fb_base[i];
    g.ws_fb_base[GPU_FB_SLOTS - 1] = x;
    return;
  }
  g.ws_fb_base[g.ws_fb_n++] = x;
}

static void set_vertical_range(u32 word) {
  GpuState &g = g_gpu;
  const u32 y1 = word & 0x3FF, y2 = (word >> 10) & 0x3FF;
  const s32 h = y2 < y1 ? 0 : (s32)(y2 - y1);
  // A new picture height in 24-bit mode: forget the upload span and hold
  // the next presents until the movie settles.
  if ((g.display_depth & 1) && g.s_d24_prev_disp_h != 0 && h != g.s_d24_prev_disp_h) {
    g.s_d24_upload_x1 = 0;
    g.s_d24_present_hold = 3;
  }
  g.v_display_y1 = y1;
  g.v_display_y2 = y2;
  // An empty range can start the hold but never replaces the remembered height.
  if (y2 > y1) g.s_d24_prev_disp_h = h;
}

static void set_display_mode(u32 word) {
  GpuState &g = g_gpu;
  g.hres1 = (s32)(word & 3);
  g.vres = (s32)((word >> 2) & 1);
  g.video_mode = (s32)((word >> 3) & 1);
  const s32 depth = (s32)((word >> 4) & 1);
  // The span was gathered for the old depth; setting the same depth again keeps it.
  if (depth != g.display_depth) g.s_d24_upload_x1 = 0;
  g.display_depth = depth;
  g.vertical_interlace = (s32)((word >> 5) & 1);
  if (!g.vertical_interlace) g.interlace_field = 0;
  g.hres2 = (s32)((word >> 6) & 1);
  g.reverse_flag = (s32)((word >> 7) & 1);
}

// Only fills the latch; gpu_read_gpuread returns it while no VRAM-to-CPU transfer is active.
static void gpu_info(u32 word) {
  GpuState &g = g_gpu;
  switch (word & 0xF) {
  case 2:
    g.gpuread_latch = g.texture_window_value;
    break;
  case 3:
    g.gpuread_latch = (u32)g.draw_area_top << 10 | (u32)g.draw_area_left;
    break;
  case 4:
    g.gpuread_latch = (u32)g.draw_area_bottom << 10 | (u32)g.draw_area_right;
    break;
  case 5:
    // Offsets are packed as 11-bit two's complement, so the masks cut the sign extension: x = -1
    // and y = -1 give 0x3FFFFF.
    g.gpuread_latch = (((u32)g.draw_offset_y << 11) & 0x3FF800u) | ((u32)g.draw_offset_x & 0x7FFu);
    break;
  case 7:
    g.gpuread_latch = 2; // GPU version
    break;
  case 8:
    g.gpuread_latch = 0;
    break;
  default:
    break; // the latch keeps its value
  }
}

extern "C" void gpu_write_gp1(u32 word) {
  GpuState &g = g_gpu;
  // Six bits are decoded, so 0x45 acts as 0x05.
  const u32 command = (word >> 24) & 0x3F;
  switch (command) {
  case 0x00:
    gpu_reset_registers();
    break;
  case 0x01:
    // Drops a half-collected command or upload without running its commit; a VRAM-to-CPU transfer
    // is left as it is.
    g.gp0_state = GP0_IDLE;
    g.gp0_words_collected = 0;
    g.gp0_words_needed = 0;
    g.vram_write_remaining = 0;
    break;
  case 0x02:
    g.irq1_flag = 0;
    break;
  case 0x03:
    set_display_enable(word);
    break;
  case 0x04:
    g.dma_direction = (s32)(word & 3);
    break;
  case 0x05:
    g.display_area_x = (s32)(word & 0x3FF);
    g.display_area_y = (s32)((word >> 10) & 0x1FF);
    note_frame_buffer(word & 0x3FF);
    break;
  case 0x06:
    // Kept in clock ticks; display_width turns them into pixels.
    g.h_display_x1 = word & 0xFFF;
    g.h_display_x2 = (word >> 12) & 0xFFF;
    break;
  case 0x07:
    set_vertical_range(word);
    break;
  case 0x08:
    set_display_mode(word);
    break;
  default:
    if (command >= 0x10 && command <= 0x1F) {
      gpu_info(word);
      break;
    }
    gpu_fatal_command("GPU GP1 unknown command 0x%02X (word 0x%08X)", command, word);
  }
}
