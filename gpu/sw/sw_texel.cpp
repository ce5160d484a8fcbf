// Per-primitive texture set-up and the test for writes into what is read.
#include "gpu/sw/sw_texel.h"

namespace {

// Columns [a0, a0 + n) modulo 1024 meet [b0, b1] (inside VRAM).
bool columns_meet(int a0, int n, int b0, int b1) {
  a0 &= SW_VRAM_W - 1;
  const int a1 = a0 + n - 1;
  if (a0 <= b1 && a1 >= b0) return true;
  return a1 >= SW_VRAM_W && a1 - SW_VRAM_W >= b0;
}

// A colour table that runs past column 1023, gathered. One primitive is
// drawn at a time, on the emulation thread alone; a copy in each
// primitive's context cost clearing it with the context.
uint16_t s_clut_copy[256];

} // namespace

extern "C" int sw_texture_setup(SwTexture *tx, const RasterTarget *t, const int box[4], int clut_x,
                                int clut_y, int texpage) {
  const int depth = (texpage >> 7) & 3;
  tx->depth = depth > 2 ? 2 : depth;
  SwTexelRead &r = tx->read;
  r.vram = g_vram;
  r.px = (texpage & 15) * 64;
  r.py = (texpage & 16) ? 256 : 0;
  r.and_u = ~(g_tw_mask_x * 8) & 255;
  r.or_u = (g_tw_off_x & g_tw_mask_x) * 8;
  r.and_v = ~(g_tw_mask_y * 8) & 255;
  r.or_v = (g_tw_off_y & g_tw_mask_y) * 8;
  tx->window = g_tw_mask_x || g_tw_mask_y;
  const int entries = tx->depth == 0 ? 16 : 256;
  const int cx = clut_x & (SW_VRAM_W - 1), cy = clut_y & (SW_VRAM_H - 1);
  const uint16_t *clut_row = g_vram + size_t(cy) * SW_VRAM_W;
  r.clut = clut_row + cx;
  if (tx->depth < 2 && cx + entries > SW_VRAM_W) {
    for (int i = 0; i < entries; ++i) s_clut_copy[i] = clut_row[(cx + i) & (SW_VRAM_W - 1)];
    r.clut = s_clut_copy;
  }
  if (t->buf != g_vram) return 1;
  // The area the primitive may write, inside the target's clip.
  const int x0 = box[0] > t->clip_x1 ? box[0] : t->clip_x1;
  const int x1 = box[2] < t->clip_x2 ? box[2] : t->clip_x2;
  const int y0 = box[1] > t->clip_y1 ? box[1] : t->clip_y1;
  const int y1 = box[3] < t->clip_y2 ? box[3] : t->clip_y2;
  if (x0 > x1 || y0 > y1) return 1;
  const int page_w = tx->depth == 0 ? 64 : (tx->depth == 1 ? 128 : 256);
  if (y0 <= r.py + 255 && y1 >= r.py && columns_meet(r.px, page_w, x0, x1)) return 0;
  return tx->depth == 2 || cy < y0 || cy > y1 || !columns_meet(cx, entries, x0, x1);
}
