// Sprites: one texel per 1x pixel, stretched spans, and background tiles
// drawn into a widened surface only.
#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_texel.h"
#include "gpu/sw/sw_wide.h"

#include <stdint.h>

namespace {

// The rows i < h and columns j < w of a rectangle at (x, y) inside the clip
// and the buffer.
struct Window {
  // A start at or past its end means an empty window; lo can exceed hi when the rectangle lies
  // wholly outside.
  int i0, i1, j0, j1; // [i0, i1) x [j0, j1)
};

// Turns absolute bounds into offsets from the rectangle's own corner, so texture stepping still
// counts from the unclipped edge. With x = -5, w = 16 and a clip from 0 to 1023, the columns are
// [5, 16).
Window clip_window(const RasterTarget *t, int x, int y, int w, int h) {
  auto lo = [](int64_t start, int64_t first) { return int(first > start ? first - start : 0); };
  auto hi = [](int64_t start, int64_t last, int64_t n) {
    const int64_t end = last - start + 1;
    return int(end < n ? (end < 0 ? 0 : end) : n);
  };
  const int x1 = t->clip_x1 > 0 ? t->clip_x1 : 0, y1 = t->clip_y1 > 0 ? t->clip_y1 : 0;
  const int x2 = t->clip_x2 < t->width - 1 ? t->clip_x2 : t->width - 1;
  const int y2 = t->clip_y2 < t->height - 1 ? t->clip_y2 : t->height - 1;
  return Window{lo(y, y1), hi(y, y2, h), lo(x, x1), hi(x, x2, w)};
}

void put(const RasterTarget *t, int x, int y, uint16_t texel) {
  put_textured(t, x, y, texel, g_mod_r, g_mod_g, g_mod_b, g_raw_texture);
}

// One row of a sprite from column j on: texel u + j / s of row v, the
// texels gathered, then modulated all together.
struct SpriteRow {
  const SwTexture *tx;
  // j is the next column to draw. Each source call moves it on, so a row wider than one chunk
  // continues where the last call stopped.
  int u, v, j, scale;
  uint16_t colour[3]; // 128 each for a raw sprite
  bool plain;         // the colour leaves texels as they are
};

// dst has `room` pixels (at least n) up to the row's end.
typedef int (*SpriteSource)(uint32_t *px, uint16_t *dst, int n, int room, SpriteRow *row,
                            uint16_t set);

// The bool Window parameter hides the struct of that name inside this template. With Direct the
// pixels go to dst and the result tells whether any were written; without it they are left in px
// for the span writer.
template <int Depth, bool Window, bool Direct>
int sprite_source(uint32_t *px, uint16_t *dst, int n, int room, SpriteRow *row, uint16_t set) {
  const SwTexelRead tx = row->tx->read;
  const int s = row->scale, v = row->v;
  // Needs room for n texels plus one group, since a group of zeros is stored after the last one.
  uint16_t texel[SW_TEXEL_BUFFER];
  // The division is done once per call and the loop then counts. At scale 3, j = 7 starts at u + 2
  // with part 1, so columns 7 and 8 share that texel and column 9 takes u + 3.
  int u = row->u + row->j / s, part = row->j % s;
  for (int k = 0; k < n; ++k) {
    // u itself keeps growing and is wrapped to 8 bits only for the read.
    texel[k] = sw_texel<Depth, Window>(tx, u & 255, v);
    if (++part == s) {
      part = 0;
      ++u;
    }
  }
  row->j += n;
  // The groups' lanes past the span read defined texels.
  for (int k = 0; k < SW_TEXEL_GROUP; ++k) texel[n + k] = 0;
  const SwGroup r = SwGroup{} + row->colour[0], g = SwGroup{} + row->colour[1],
                b = SwGroup{} + row->colour[2];
  int j = 0;
  // Each call takes the next group of texels through the shared j, so the groups must be asked for
  // in column order. drawn receives the texels as read, colour the modulated ones.
  const auto group = [&](SwGroup &colour, SwGroup &drawn) {
    drawn = sw_group_load(texel + j);
    colour = sw_group_colours(drawn, r, g, b, row->plain);
    j += SW_TEXEL_GROUP;
  };
  return sw_span_groups<Direct>(px, dst, n, room, set, group, group);
}

template <bool Window, bool Direct> SpriteSource sprite_source_of(int depth) {
  return depth == 0   ? sprite_source<0, Window, Direct>
         : depth == 1 ? sprite_source<1, Window, Direct>
                      : sprite_source<2, Window, Direct>;
}

// The window's rows through the span routines; 0 when they would not give
// the pixels the rule gives pixel by pixel.
int fast_sprite(const RasterTarget *t, int x, int y, const Window &win, int u, int v, int clut_x,
                int clut_y, int texpage) {
  // The sources here fetch single texels only, so bilinear sprites go to the pixel loop.
  if (g_texture_filter) return 0;
  SwTexture tx;
  // The box has inclusive ends, hence the - 1; the caller has already ruled out an empty window.
  const int box[4] = {x + win.j0, y + win.i0, x + win.j1 - 1, y + win.i1 - 1};
  // Fails when the sprite may write into its own texture page or colour table. A chunk's texels
  // are gathered before its pixels are stored, so they would miss the changes made by earlier
  // pixels.
  if (!sw_texture_setup(&tx, t, box, clut_x, clut_y, texpage)) return 0;
  const SwSpanOut out = sw_span_out();
  // True only without blending and mask check, when no old pixel has to be read and the source can
  // store straight into the row.
  const bool direct = out.fills;
  const SpriteSource source = tx.window ? (direct ? sprite_source_of<true, true>(tx.depth)
                                                  : sprite_source_of<true, false>(tx.depth))
                                        : (direct ? sprite_source_of<false, true>(tx.depth)
                                                  : sprite_source_of<false, false>(tx.depth));
  const int s = t->scale;
  const uint16_t r = g_raw_texture ? 128 : g_mod_r, g = g_raw_texture ? 128 : g_mod_g,
                 b = g_raw_texture ? 128 : g_mod_b;
  const bool plain = sw_texels_plain(r, g, b);
  uint32_t px[SW_SPAN_CHUNK];
  for (int i = win.i0; i < win.i1; ++i) {
    // A fresh row restarts at the window's left column. v wraps at 256: at scale 2, v = 254 and i
    // = 5 give row 0.
    SpriteRow row{&tx, u, (v + i / s) & 255, win.j0, s, {r, g, b}, plain};
    uint16_t *dst = sw_row(t, y + i) + (x + win.j0);
    int wrote = 0;
    for (int j = win.j0; j < win.j1; j += SW_SPAN_CHUNK) {
      // A window 300 columns wide is drawn as 256 and then 44.
      const int n = win.j1 - j < SW_SPAN_CHUNK ? win.j1 - j : int(SW_SPAN_CHUNK);
      uint16_t *at = dst + (j - win.j0);
      // The room reaches to the end of the buffer's row, not of the window or the clip.
      const int direct_wrote = source(px, at, n, t->width - (x + j), &row, out.set);
      wrote |= direct ? direct_wrote : out.write(at, px, n, out.set);
    }
    // Marked once per row, after its chunks, if at least one of them wrote a pixel.
    sw_span_done(t, y + i, wrote);
  }
  return 1;
}

} // namespace

extern "C" {

void raster_textured_rect(const RasterTarget *t, int x, int y, int w, int h, int u, int v,
                          int clut_x, int clut_y, int texpage, SwPath path) {
  if (w <= 0 || h <= 0) return;
  const Window win = clip_window(t, x, y, w, h);
  if (win.i0 >= win.i1 || win.j0 >= win.j1) return;
  if (path == SW_PATH_FAST && fast_sprite(t, x, y, win, u, v, clut_x, clut_y, texpage)) return;
  const int s = t->scale;
  // The bias is 0.484375 at scale 1 and 0.109375 at scale 4.
  const float bias = sw_bilinear_bias(s);
  for (int i = win.i0; i < win.i1; ++i)
    for (int j = win.j0; j < win.j1; ++j) {
      // Fetched just before its pixel is stored, so a sprite drawn over its own texture sees the
      // pixels already written.
      const uint16_t texel =
          g_texture_filter
              ? texel_fetch_bilinear(float(j) / float(s) + float(u) + bias,
                                     float(i) / float(s) + float(v) + bias, texpage, clut_x, clut_y)
              : texel_fetch((u + j / s) & 255, (v + i / s) & 255, texpage, clut_x, clut_y);
      put(t, x + j, y + i, texel);
    }
}

void raster_textured_rect_scaled(const RasterTarget *t, int x, int y, int w, int h, int u0, int v0,
                                 int u1, int v1, int clut_x, int clut_y, int texpage) {
  if (w <= 0 || h <= 0) return;
  const float bias = sw_bilinear_bias(t->scale);
  // 64-bit differences keep j * du and i * dv from overflowing, and their sign mirrors the sprite.
  // With u0 = 8, u1 = 0 and w = 4 the columns read u = 8, 6, 4, 2.
  const int64_t du = int64_t(u1) - u0, dv = int64_t(v1) - v0;
  const Window win = clip_window(t, x, y, w, h);
  // An empty window needs no test here, as the loops do not run.
  for (int i = win.i0; i < win.i1; ++i)
    for (int j = win.j0; j < win.j1; ++j) {
      const uint16_t texel =
          g_texture_filter ? texel_fetch_bilinear(float(j * du) / float(w) + float(u0) + bias,
                                                  float(i * dv) / float(h) + float(v0) + bias,
                                                  texpage, clut_x, clut_y)
                           : texel_fetch(int((u0 + j * du / w) & 255), int((v0 + i * dv / h) & 255),
                                         texpage, clut_x, clut_y);
      put(t, x + j, y + i, texel);
    }
}

void sw_draw_textured_rect(int x, int y, int w, int h, int u, int v, int clut_x, int clut_y,
                           int texpage) {
  // The limits are in texels, not pixels, so one setting serves all the passes and must precede
  // the first.
  if (g_texture_filter) sw_rect_uv_limits(u, v, u + w, v + h);
  RasterTarget t = sw_target_1x();
  raster_textured_rect(&t, x, y, w, h, u, v, clut_x, clut_y, texpage, SW_PATH_FAST);
  if (sw_target_scaled(&t)) {
    const int s = t.scale;
    // Position and size are scaled but u and v are not: the rasteriser divides its offsets by the
    // scale.
    raster_textured_rect(&t, s * x, s * y, s * w, s * h, u, v, clut_x, clut_y, texpage,
                         SW_PATH_FAST);
  }
  if (!sw_target_wide(&t)) return;
  const int s = t.scale, stretch = sw_backdrop_stretch_applies();
  int wx, ww;
  sw_wide_span(x, w, stretch, &wx, &ww);
  // A stretched backdrop sprite is resampled over its new width.
  if (stretch)
    raster_textured_rect_scaled(&t, wx, s * y, ww, s * h, u, v, u + w, v + h, clut_x, clut_y,
                                texpage);
  else
    raster_textured_rect(&t, wx, s * y, ww, s * h, u, v, clut_x, clut_y, texpage, SW_PATH_FAST);
}

void sw_draw_textured_rect_scaled(int x, int y, int w, int h, int u0, int v0, int u1, int v1,
                                  int clut_x, int clut_y, int texpage) {
  // Returns before g_uv_lim is touched, so an empty sprite leaves the clamp rectangle as it was.
  if (w <= 0 || h <= 0) return;
  if (g_texture_filter) sw_rect_uv_limits(u0, v0, u1, v1);
  RasterTarget t = sw_target_1x();
  raster_textured_rect_scaled(&t, x, y, w, h, u0, v0, u1, v1, clut_x, clut_y, texpage);
  if (sw_target_scaled(&t)) {
    const int s = t.scale;
    raster_textured_rect_scaled(&t, s * x, s * y, s * w, s * h, u0, v0, u1, v1, clut_x, clut_y,
                                texpage);
  }
  if (!sw_target_wide(&t)) return;
  int wx, ww;
  sw_wide_span(x, w, sw_backdrop_stretch_applies(), &wx, &ww);
  raster_textured_rect_scaled(&t, wx, t.scale * y, ww, t.scale * h, u0, v0, u1, v1, clut_x, clut_y,
                              texpage);
}

// Draws one 16 x 16 tile into the widened surface and leaves the other two passes alone. The
// modulation and blend globals it sets stay set afterwards; the texture window and mask bits are
// used as they stand.
void sw_wide_emit_tile(int first_row, int x, int y, int u, int v, int clut_x, int clut_y,
                       int texpage, uint32_t colour24, int semi, int mode, int raw) {
  RasterTarget t;
  if (!sw_target_wide(&t)) return;
  // Red is the low byte: 0x804020 gives red 0x20, green 0x40 and blue 0x80.
  g_mod_r = uint8_t(colour24 & 255);
  g_mod_g = uint8_t((colour24 >> 8) & 255);
  g_mod_b = uint8_t((colour24 >> 16) & 255);
  g_raw_texture = raw;
  g_semi_trans_enabled = semi;
  g_semi_trans_mode = mode & 3;
  const int s = t.scale;
  // The whole surface width, but only the 240 rows of the picture that
  // starts at first_row.
  t.clip_y1 = s * first_row;
  // The clip is inclusive, hence the - 1: at scale 2 with first_row 256 it runs from 512 to 991.
  t.clip_y2 = s * (first_row + 240) - 1;
  raster_textured_rect(&t, s * (x + g_wide_off - g_wide_cur_base), s * y, 16 * s, 16 * s, u, v,
                       clut_x, clut_y, texpage, SW_PATH_FAST);
}

} // extern "C"
