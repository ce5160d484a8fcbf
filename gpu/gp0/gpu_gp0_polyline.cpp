// GP0 polylines: open-ended vertex (and colour) streams ended by a 0x5xxx5xxx word.
#include "gpu/gp0/gp0.h"
#include "gpu/gpu_state.h"
#include "gpu/trace/trace.h"
#include "gpu/renderer.h"

// A shaded polyline keeps its 24-bit colours in the command buffer, which a
// snapshot holds whole: word 0 is the command (the first colour), then the
// colour of the previous vertex and the colour for the next one. The 16-bit
// colour fields keep their 15-bit forms.
enum { kPrevColour = 1, kNextColour = 2 };

static inline int ends_polyline(u32 word) { return (word & 0xF000F000u) == 0x50005000u; }

// Segments longer than the GPU can draw are skipped.
static inline int segment_fits(s32 x, s32 y) {
  const s32 dx = x - g_gpu.polyline_prev_x, dy = y - g_gpu.polyline_prev_y;
  return dx >= -1023 && dx <= 1023 && dy >= -511 && dy <= 511;
}

extern "C" {

void gp0_polyline_start(u32 word) {
  GpuState &g = g_gpu;
  const int semi = (int)((word >> 25) & 1);
  g.polyline_semi_trans = semi;
  g.polyline_color = g.polyline_prev_c = gpu_rgb555(word);
  g.gp0_cmd_buf[0] = word;
  g.gp0_cmd_buf[kPrevColour] = g.gp0_cmd_buf[kNextColour] = word & 0xFFFFFFu;
  g.polyline_has_prev = 0;
  gr_set_semi_transparency(semi, g.semi_transparency);
  g.gp0_state = word & (1u << 28) ? GP0_SHADED_POLYLINE : GP0_MONO_POLYLINE;
  gpu_trace_count_command((u8)(word >> 24));
  gp0_ring_record(&word, 1);
}

void gp0_mono_polyline_word(u32 word) {
  GpuState &g = g_gpu;
  if (ends_polyline(word)) {
    g.gp0_state = GP0_IDLE;
    return;
  }
  const s32 x = gpu_vertex_x(word) + g.draw_offset_x;
  const s32 y = gpu_vertex_y(word) + g.draw_offset_y;
  if (g.polyline_has_prev && segment_fits(x, y))
    gr_draw_line(g.polyline_prev_x, g.polyline_prev_y, x, y, g.polyline_color);
  g.polyline_prev_x = x;
  g.polyline_prev_y = y;
  g.polyline_has_prev = 1;
}

void gp0_shaded_polyline_word(u32 word) {
  GpuState &g = g_gpu;
  if (ends_polyline(word)) {
    g.gp0_state = GP0_IDLE;
    return;
  }
  u32 *colour = g.gp0_cmd_buf;
  if (g.polyline_has_prev == 1) { // a colour word
    colour[kNextColour] = word & 0xFFFFFFu;
    g.polyline_color = gpu_rgb555(word);
    g.polyline_has_prev = 2;
    return;
  }
  const s32 x = gpu_vertex_x(word) + g.draw_offset_x;
  const s32 y = gpu_vertex_y(word) + g.draw_offset_y;
  if (g.polyline_has_prev == 2 && segment_fits(x, y))
    gr_draw_shaded_line(g.polyline_prev_x, g.polyline_prev_y, colour[kPrevColour], x, y,
                        colour[kNextColour]);
  g.polyline_prev_x = x;
  g.polyline_prev_y = y;
  colour[kPrevColour] = colour[kNextColour];
  g.polyline_prev_c = g.polyline_color;
  g.polyline_has_prev = 1;
}

} // extern "C"
