// The four triangle kinds on one pass: planes set up once, then the fast
// span routines where they give the same pixels, else pixel by pixel.
#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_tri_spans.h"

namespace {

struct FlatCtx {
  uint16_t colour;
  int fast;
  SwSpanOut out;
};

void flat_span(const RasterTarget *t, const SwTriSpan *s, void *ctx) {
  const FlatCtx *c = static_cast<const FlatCtx *>(ctx);
  if (c->fast) {
    sw_span_fill(t, &c->out, s->y, s->x_begin, s->x_end, c->colour);
    return;
  }
  for (int x = s->x_begin; x < s->x_end; ++x) put_pixel(t, x, s->y, c->colour);
}

void coords_of(const SwVertex v[3], int xs[3], int ys[3]) {
  for (int i = 0; i < 3; ++i) {
    xs[i] = v[i].x;
    ys[i] = v[i].y;
  }
}

void run(const RasterTarget *t, const SwVertex v[3], SwTriCtx &c, SwPath path) {
  int xs[3], ys[3];
  coords_of(v, xs, ys);
  bool fast = path == SW_PATH_FAST && !c.perspective && !c.bilinear;
  if (c.textured) {
    const int box[4] = {sw_min3(xs[0], xs[1], xs[2]), sw_min3(ys[0], ys[1], ys[2]),
                        sw_max3(xs[0], xs[1], xs[2]), sw_max3(ys[0], ys[1], ys[2])};
    fast = sw_texture_setup(&c.tex, t, box, c.clut_x, c.clut_y, c.texpage) && fast;
  }
  if (fast) {
    c.out = sw_span_out();
    c.source = sw_tri_source(&c);
  }
  sw_tri_walk(t, xs, ys, fast ? sw_tri_fast_span : sw_tri_general_span, &c);
}

// shaded: the R, G, B planes modulate each texel; otherwise mod_* do.
void textured(const RasterTarget *t, const SwVertex v[3], int clut_x, int clut_y, int texpage,
              int shaded, int mod_r, int mod_g, int mod_b, int raw, SwPath path) {
  SwTriCtx c{};
  c.first = shaded ? int(SW_ATTR_R) : int(SW_ATTR_U);
  c.count = SW_ATTR_V + 1 - c.first;
  if (!sw_tri_planes(t, v, c.first, c.count, &c.planes)) return;
  c.textured = 1;
  c.shaded = shaded;
  c.mod_r = mod_r;
  c.mod_g = mod_g;
  c.mod_b = mod_b;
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
  FlatCtx c{colour, path == SW_PATH_FAST, sw_span_out()};
  int xs[3], ys[3];
  coords_of(v, xs, ys);
  sw_tri_walk(t, xs, ys, flat_span, &c);
}

void raster_gouraud_triangle(const RasterTarget *t, const SwVertex v[3], SwPath path) {
  SwTriCtx c{};
  c.first = SW_ATTR_R;
  c.count = 3;
  c.shaded = 1;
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
