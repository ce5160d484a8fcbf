// The four triangle kinds on one pass: planes set up once, then the fast
// span routines where they give the same pixels, else pixel by pixel.
#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_tri_spans.h"

namespace {

void coords_of(const SwVertex v[3], int xs[3], int ys[3]) {
  for (int i = 0; i < 3; ++i) {
    xs[i] = v[i].x;
    ys[i] = v[i].y;
  }
}

// The triangle's rows; static, as they are too many for the stack of a
// guest thread and the rasteriser runs on the emulation thread alone.
SwTriRows *rows_of(const RasterTarget *t, const SwVertex v[3]) {
  static SwTriRows s_rows;
  int xs[3], ys[3];
  coords_of(v, xs, ys);
  sw_tri_rows(t, xs, ys, &s_rows);
  return &s_rows;
}

// A flat triangle's rows where its colour is stored as it is: a row of a
// group or fewer in one store where the row has room for the group (the
// pixels past the span stored back as they were).
void fill_rows(const RasterTarget *t, const SwTriRows *rows, uint16_t v) {
  const bool marks = sw_span_marks(t);
  const SwGroup value = SwGroup{} + v;
  uint16_t *row = sw_row(t, rows->y0);
  for (int i = 0; i < rows->n; ++i, row += t->width) {
    const int x0 = rows->x_begin[i], n = rows->x_end[i] - x0;
    if (n <= 0) continue;
    uint16_t *dst = row + x0;
    if (n <= SW_TEXEL_GROUP && t->width - x0 >= SW_TEXEL_GROUP) {
      const SwGroup on = sw_group_first(n);
      sw_group_store(dst, (sw_group_load(dst) & ~on) | (value & on));
    } else {
      sw_fill_pixels(dst, size_t(n), v);
    }
    if (marks) sw_span_done(t, rows->y0 + i, 1);
  }
}

void run(const RasterTarget *t, const SwVertex v[3], SwTriCtx &c, SwPath path) {
  bool fast = path == SW_PATH_FAST && !c.perspective && !c.bilinear;
  if (c.textured) {
    const int box[4] = {sw_min3(v[0].x, v[1].x, v[2].x), sw_min3(v[0].y, v[1].y, v[2].y),
                        sw_max3(v[0].x, v[1].x, v[2].x), sw_max3(v[0].y, v[1].y, v[2].y)};
    fast = sw_texture_setup(&c.tex, t, box, c.clut_x, c.clut_y, c.texpage) && fast;
  }
  const SwTriRows *rows = rows_of(t, v);
  if (!fast) {
    sw_tri_general_rows(t, rows, &c);
    return;
  }
  c.out = sw_span_out();
  sw_tri_choose_source(&c);
  sw_tri_fast_rows(t, rows, &c);
}

// Whether the three vertices have the same colour: every pixel's colour
// planes then give it as it is.
bool same_colour(const SwVertex v[3]) {
  for (int k = SW_ATTR_R; k <= SW_ATTR_B; ++k)
    if (v[0].attr[k] != v[1].attr[k] || v[0].attr[k] != v[2].attr[k]) return false;
  return true;
}

// shaded: the R, G, B planes modulate each texel; otherwise mod_* do. The
// fast path modulates by one colour where the vertices share it.
void textured(const RasterTarget *t, const SwVertex v[3], int clut_x, int clut_y, int texpage,
              int shaded, int mod_r, int mod_g, int mod_b, int raw, SwPath path) {
  if (path == SW_PATH_FAST && shaded && same_colour(v)) {
    shaded = 0;
    mod_r = v[0].attr[SW_ATTR_R];
    mod_g = v[0].attr[SW_ATTR_G];
    mod_b = v[0].attr[SW_ATTR_B];
  }
  SwTriCtx c{};
  c.first = shaded ? int(SW_ATTR_R) : int(SW_ATTR_U);
  c.count = SW_ATTR_V + 1 - c.first;
  if (!sw_tri_planes(t, v, c.first, c.count, &c.planes)) return;
  c.textured = 1;
  c.shaded = shaded;
  // A raw texel is the texel modulated by 128.
  c.mod_r = raw ? 128 : mod_r;
  c.mod_g = raw ? 128 : mod_g;
  c.mod_b = raw ? 128 : mod_b;
  c.raw = raw;
  c.clut_x = clut_x;
  c.clut_y = clut_y;
  c.texpage = texpage;
  c.bilinear = g_texture_filter;
  c.perspective = g_perspective_valid;
  if (c.perspective) sw_tri_perspective(t, v, g_perspective_q, &c.persp);
  run(t, v, c, path);
}

} // namespace

extern "C" {

void raster_flat_triangle(const RasterTarget *t, const SwVertex v[3], uint16_t colour,
                          SwPath path) {
  const SwTriRows *rows = rows_of(t, v);
  const SwSpanOut out = sw_span_out();
  if (path == SW_PATH_FAST && out.fills) {
    fill_rows(t, rows, uint16_t(colour | out.set));
    return;
  }
  for (int i = 0; i < rows->n; ++i) {
    const int y = rows->y0 + i, x0 = rows->x_begin[i], x1 = rows->x_end[i];
    if (path == SW_PATH_FAST)
      sw_span_fill(t, &out, y, x0, x1, colour);
    else
      for (int x = x0; x < x1; ++x) put_pixel(t, x, y, colour);
  }
}

void raster_gouraud_triangle(const RasterTarget *t, const SwVertex v[3], SwPath path) {
  SwTriCtx c{};
  c.first = SW_ATTR_R;
  c.count = 3;
  c.shaded = 1;
  // The fast path fills a triangle of one colour (with area) as a flat one.
  if (path == SW_PATH_FAST && same_colour(v)) {
    if (sw_tri_planes(t, v, c.first, 0, &c.planes))
      raster_flat_triangle(t, v,
                           uint16_t(v[0].attr[SW_ATTR_R] >> 3 | (v[0].attr[SW_ATTR_G] >> 3) << 5 |
                                    (v[0].attr[SW_ATTR_B] >> 3) << 10),
                           path);
    return;
  }
  if (sw_tri_planes(t, v, c.first, c.count, &c.planes)) run(t, v, c, path);
}

void raster_textured_triangle(const RasterTarget *t, const SwVertex v[3], int clut_x, int clut_y,
                              int texpage, SwPath path) {
  textured(t, v, clut_x, clut_y, texpage, 0, g_mod_r, g_mod_g, g_mod_b, g_raw_texture, path);
}

void raster_shaded_textured_triangle(const RasterTarget *t, const SwVertex v[3], int clut_x,
                                     int clut_y, int texpage, int raw, SwPath path) {
  textured(t, v, clut_x, clut_y, texpage, !raw, 128, 128, 128, raw, path);
}

} // extern "C"
