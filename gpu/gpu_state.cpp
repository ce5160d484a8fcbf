// The GPU state, its resets and the read-only getters.
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/gpu_vblank.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"
#include "gpu/vram_dirty.h"

#include <string.h>

// All zero until gpu_init, except the rank: no linked list is running.
constinit GpuState g_gpu = [] {
  // Value-initialisation zeroes each field before the rank is set. With constinit this happens at
  // compile time, so constructors of statics in other files already find the state in place.
  GpuState s{};
  s.gp0_ot_rank = 0xFFFF;
  return s;
}();
u16 g_gpu_vram[GPU_VRAM_PIXELS];

extern "C" {

// Puts the registers and the command processor back without touching the VRAM array itself.
// Afterwards gpu_read_gpustat gives 0x14800000: bit 23 from display_disabled plus the fixed bits
// 26 and 28. The linked-list rank, the ws_fb list and the screen-kind fields are not assigned
// here.
void gpu_reset_registers(void) {
  GpuState &g = g_gpu;
  gr_init(g_gpu_vram);

  // Going idle with zero counts drops a half-collected command or a transfer in progress, so the
  // next word is not taken as its continuation.
  g.gp0_state = GP0_IDLE;
  g.gp0_words_collected = 0;
  g.gp0_words_needed = 0;
  memset(g.gp0_cmd_buf, 0, sizeof g.gp0_cmd_buf);
  g.gp0_next_source_addr = 0xFFFFFFFFu;
  g.gp0_cmd_source_addr = 0xFFFFFFFFu;
  g.polyline_color = g.polyline_prev_c = 0;
  g.polyline_prev_x = g.polyline_prev_y = 0;
  g.polyline_semi_trans = g.polyline_has_prev = 0;
  g.vram_write_x = g.vram_write_y = g.vram_write_w = g.vram_write_h = 0;
  g.vram_write_col = g.vram_write_row = 0;
  g.vram_write_remaining = 0;
  g.vram_read_active = 0;
  g.vram_read_x = g.vram_read_y = g.vram_read_w = g.vram_read_h = 0;
  g.vram_read_col = g.vram_read_row = 0;

  g.texpage_x = g.texpage_y = g.semi_transparency = g.texpage_colors = 0;
  g.dither_enabled = g.draw_to_display = 0;
  g.set_mask_bit = g.check_mask_bit = 0;
  g.interlace_field = g.reverse_flag = g.texture_disable = 0;
  g.draw_area_left = g.draw_area_top = g.draw_area_right = g.draw_area_bottom = 0;
  g.draw_offset_x = g.draw_offset_y = 0;
  g.texture_window_value = 0;

  gpu_vblank_reset_split_screen();

  g.hres1 = g.hres2 = g.vres = g.video_mode = g.display_depth = g.vertical_interlace = 0;
  g.irq1_flag = g.dma_direction = g.lcf = 0;
  g.display_area_x = g.display_area_y = 0;
  g.display_disabled = 1;
  // The ranges span 0xC00 - 0x200 = 2560 horizontally and 0x100 - 0x10 = 240 lines vertically.
  g.h_display_x1 = 0x200;
  g.h_display_x2 = 0xC00;
  g.v_display_y1 = 0x10;
  g.v_display_y2 = 0x100;
  g.gpuread_latch = 0;
  g.gpustat_poll_count = 0;

  gpu_ws_reset_movie_cache();
  g.s_d24_upload_x1 = g.s_d24_present_hold = g.s_d24_prev_disp_h = 0;
}

// The clear comes first because gpu_reset_registers hands the array to the back end through
// gr_init. The memset bypasses the gr_ forwarders, so all of VRAM is marked dirty by hand. With
// clear_vram 0 the pixels stay.
void gpu_reset_state(int clear_vram) {
  if (clear_vram) {
    memset(g_gpu_vram, 0, sizeof g_gpu_vram);
    gpu_vram_dirty_mark_all();
  }
  gpu_reset_registers();
}

void gpu_init(void) { gpu_reset_state(1); }

// The caller's array needs room for six values: left, top, right, bottom, then the offset's x and
// y.
void gpu_get_draw_area(int out[6]) {
  if (!out) return;
  out[0] = g_gpu.draw_area_left;
  out[1] = g_gpu.draw_area_top;
  out[2] = g_gpu.draw_area_right;
  out[3] = g_gpu.draw_area_bottom;
  out[4] = g_gpu.draw_offset_x;
  out[5] = g_gpu.draw_offset_y;
}

// Writes through this pointer reach the CPU array directly, without the active back end taking
// part.
u16 *gpu_get_vram(void) { return g_gpu_vram; }
u16 *gpu_get_vram_ptr(void) { return g_gpu_vram; }
u32 gpu_get_vram_bytes(void) { return (u32)sizeof g_gpu_vram; }

// The coordinates are unsigned, so a negative value converted by the caller becomes huge and fails
// the bounds test too. The read goes through the active table, not the array.
u16 gpu_vram_peek(u32 x, u32 y) {
  if (x >= GPU_VRAM_W || y >= GPU_VRAM_H) return 0;
  return gr_vram_read((int)x, (int)y);
}

void gpu_get_crtc_debug(int *x1, int *x2, int *y1, int *y2, int *hres1, int *hres2) {
  if (x1) *x1 = (int)g_gpu.h_display_x1;
  if (x2) *x2 = (int)g_gpu.h_display_x2;
  if (y1) *y1 = (int)g_gpu.v_display_y1;
  if (y2) *y2 = (int)g_gpu.v_display_y2;
  if (hres1) *hres1 = g_gpu.hres1;
  if (hres2) *hres2 = g_gpu.hres2;
}

// Kinds of 4 and up become 0, so 7 counts as 0. Setting the kind already in force returns early
// and keeps the lookup table.
void gpu_set_screen_kind(u32 kind) {
  const s32 k = kind >= 4 ? 0 : (s32)kind;
  if (k == g_gpu.s_screen_kind_cfg) return;
  g_gpu.s_screen_kind_cfg = k;
  g_gpu.s_screen_lut_init = 0; // rebuilt on the next pixel read
}

} // extern "C"
