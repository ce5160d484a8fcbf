// Per-triangle hand-off of precise vertex positions and perspective depths
// from the tracker to the renderer.
#include "core/gte/gte.h"
#include "gpu/gpu_state.h"
#include "gpu/gpu_texture_correction.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

namespace {

constexpr u32 kNoSource = 0xFFFFFFFFu;

s32 sext11(u32 v) { return (s32)(v << 21) >> 21; }

u32 vertex_address(int i) {
  const u32 src = g_gpu.gp0_cmd_source_addr;
  return src == kNoSource ? kNoSource : src + 4u * (u32)i;
}

// Command words are indexed by the GP0 processor; keep them in the buffer.
u32 cmd_word(int i) { return g_gpu.gp0_cmd_buf[(u32)i % GP0_CMD_WORDS]; }

} // namespace

extern "C" void prepare_precise_triangle(int i0, int i1, int i2, const int *xs, const int *ys) {
  gr_set_perspective_triangle(0, 0.0f, 0.0f, 0.0f);
  if (!gte_geometry_correction_enabled()) {
    gr_set_precise_triangle(0, 0, 0, 0, 0, 0, 0);
    return;
  }
  const int idx[3] = {i0, i1, i2};
  s32 px[3], py[3];
  bool any = false;
  for (int k = 0; k < 3; ++k) {
    const u32 v = cmd_word(idx[k]);
    const s32 x = sext11(v), y = sext11(v >> 16);
    s32 z;
    any |= pgxp_get_precise_vertex(vertex_address(idx[k]), v, x, y, &px[k], &py[k], &z) != 0;
    // The GP0 processor's offset, shift and stretch move the precise position too.
    px[k] = (s32)((u32)px[k] + ((u32)(xs[k] - x) << 16));
    py[k] = (s32)((u32)py[k] + ((u32)(ys[k] - y) << 16));
  }
  if (any) gr_set_precise_triangle(1, px[0], py[0], px[1], py[1], px[2], py[2]);
  else gr_set_precise_triangle(0, 0, 0, 0, 0, 0, 0);
}

extern "C" void prepare_texture_triangle(int i0, int i1, int i2) {
  gr_set_perspective_triangle(0, 0.0f, 0.0f, 0.0f);
  if (!gpu_texture_correction_enabled() || g_gpu.gp0_cmd_source_addr == kNoSource) return;
  const int idx[3] = {i0, i1, i2};
  float w[3], m = 0.0f;
  for (int k = 0; k < 3; ++k) {
    s32 z = 0;
    if (!gte_precision_load_word(vertex_address(idx[k]) & 0x1FFFFCu, cmd_word(idx[k]), nullptr, nullptr, &z) || z == 0)
      return;
    w[k] = 1.0f / (float)z;
    if (w[k] > m) m = w[k];
  }
  if (m > 0.0f) gr_set_perspective_triangle(1, w[0] / m, w[1] / m, w[2] / m);
}
