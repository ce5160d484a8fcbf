// GP0 commands that set the drawing environment (0xE1-0xE6).
#include "gpu/gp0/gp0.h"
#include "gpu/gpu_state.h"
#include "gpu/trace/trace.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

// Decodes the drawing environment from the first word in the command buffer, stores it in g_gpu
// and hands the draw area, offset, texture window and mask bits to the renderer. The draw mode is
// only stored here. Either corner command sends the whole draw area again and then syncs the
// widened target, so the state must be updated before this call.
static void apply_draw_area(void) {
  const GpuState &g = g_gpu;
  split_trace_note_draw_area();
  gr_set_draw_area(g.draw_area_left, g.draw_area_top, g.draw_area_right, g.draw_area_bottom);
  ws_nw_sync_target();
}

extern "C" {

void gp0_exec_draw_mode(void) {
  GpuState &g = g_gpu;
  const u32 w = g.gp0_cmd_buf[0];
  // Fields are kept as raw bit values: 0xE1000208 gives texpage_x 8 and dithering on, the rest 0.
  g.texpage_x = (s32)(w & 0xF);
  g.texpage_y = (s32)((w >> 4) & 1);
  g.semi_transparency = (s32)((w >> 5) & 3);
  g.texpage_colors = (s32)((w >> 7) & 3);
  g.dither_enabled = (s32)((w >> 9) & 1);
  g.draw_to_display = (s32)((w >> 10) & 1);
  g.texture_disable = (s32)((w >> 11) & 1);
}

void gp0_exec_draw_area_tl(void) {
  const u32 w = g_gpu.gp0_cmd_buf[0];
  g_gpu.draw_area_left = (s32)(w & 0x3FF);
  g_gpu.draw_area_top = (s32)((w >> 10) & 0x3FF);
  // The corners come in separate commands, so this may briefly pair a new top left with the old
  // bottom right.
  apply_draw_area();
}

void gp0_exec_draw_area_br(void) {
  const u32 w = g_gpu.gp0_cmd_buf[0];
  g_gpu.draw_area_right = (s32)(w & 0x3FF);
  g_gpu.draw_area_bottom = (s32)((w >> 10) & 0x3FF);
  apply_draw_area();
}

void gp0_exec_draw_offset(void) {
  const u32 w = g_gpu.gp0_cmd_buf[0];
  g_gpu.draw_offset_x = gpu_sext11(w);
  // The y field sits directly above the 11 bits of x.
  g_gpu.draw_offset_y = gpu_sext11(w >> 11);
  gpu_trace_draw_offset_y(g_gpu.draw_offset_y);
  gr_set_draw_offset(g_gpu.draw_offset_x, g_gpu.draw_offset_y);
}

void gp0_exec_env_command(u8 opcode) {
  GpuState &g = g_gpu;
  const u32 w = g.gp0_cmd_buf[0];
  switch (opcode) {
  case 0xE1:
    gp0_exec_draw_mode();
    break;
  case 0xE2:
    // The 20 bits are kept packed, without splitting them into fields.
    g.texture_window_value = w & 0xFFFFF;
    gr_set_texture_window(g.texture_window_value);
    break;
  case 0xE3:
    gp0_exec_draw_area_tl();
    break;
  case 0xE4:
    gp0_exec_draw_area_br();
    break;
  case 0xE5:
    gp0_exec_draw_offset();
    break;
  case 0xE6:
    g.set_mask_bit = (s32)(w & 1);
    g.check_mask_bit = (s32)((w >> 1) & 1);
    gr_set_mask_bits(g.set_mask_bit, g.check_mask_bit);
    break;
  default:
    break;
  }
}

} // extern "C"
