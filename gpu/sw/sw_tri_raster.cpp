// What the four triangle kinds interpolate across a span.
#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_texture.h"
#include "gpu/sw/sw_tri_walk.h"

#include <math.h>

namespace {

// Attribute slots of the textured kinds.
enum { A_U, A_V, A_Q, A_UQ, A_VQ, A_R, A_G, A_B };

int clamp31(int c) { return c < 0 ? 0 : (c > 31 ? 31 : c); }

// t of the columns of a span: (x - xl) / (xr - xl) in single precision.
struct SpanT {
  int xl;
  float width;
  explicit SpanT(const SwTriSpan *s) : xl(s->xl), width(float(s->xr - s->xl)) {}
  float at(int x) const { return float(x - xl) / width; }
};

void flat_span(const RasterTarget *t, const SwTriSpan *s, const void *ctx) {
  const uint16_t colour = *static_cast<const uint16_t *>(ctx);
  for (int x = s->x_begin; x < s->x_end; ++x) put_pixel(t, x, s->y, colour);
}

void gouraud_span(const RasterTarget *t, const SwTriSpan *s, const void *) {
  int left[3], diff[3];
  for (int k = 0; k < 3; ++k) {
    left[k] = int(s->left[k]);
    diff[k] = int(s->right[k]) - left[k];
  }
  const SpanT span_t(s);
  for (int x = s->x_begin; x < s->x_end; ++x) {
    const float f = span_t.at(x);
    int c[3];
    for (int k = 0; k < 3; ++k) c[k] = clamp31(left[k] + int(f * float(diff[k])));
    put_pixel(t, x, s->y, uint16_t(c[0] | c[1] << 5 | c[2] << 10));
  }
}

struct TexSpan {
  int clut_x, clut_y, texpage, raw;
  int shaded, perspective, bilinear;
  float bias;
};

// left + f * (right - left) per attribute, with the span's ends held in
// locals across the pixel writes.
struct Lerp {
  float left[SW_TRI_ATTRS], diff[SW_TRI_ATTRS];
  explicit Lerp(const SwTriSpan *s) {
    for (int k = 0; k < SW_TRI_ATTRS; ++k) {
      left[k] = s->left[k];
      diff[k] = s->right[k] - s->left[k];
    }
  }
  float at(int k, float f) const { return left[k] + f * diff[k]; }
};

void textured_span(const RasterTarget *t, const SwTriSpan *s, const void *ctx) {
  const TexSpan c = *static_cast<const TexSpan *>(ctx);
  const Lerp l(s);
  const SpanT span_t(s);
  const int y = s->y;
  for (int x = s->x_begin; x < s->x_end; ++x) {
    const float f = span_t.at(x);
    float u = l.at(A_U, f), v = l.at(A_V, f);
    if (c.perspective) {
      const float q = l.at(A_Q, f);
      if (q > 1e-12f) {
        u = l.at(A_UQ, f) / q;
        v = l.at(A_VQ, f) / q;
      }
    }
    const uint16_t texel =
        c.bilinear ? texel_fetch_bilinear(u + c.bias, v + c.bias, c.texpage, c.clut_x, c.clut_y)
                   : texel_fetch(sw_trunc_coord(u) & 255, sw_trunc_coord(v) & 255, c.texpage,
                                 c.clut_x, c.clut_y);
    if (c.shaded)
      put_textured(t, x, y, texel, clamp31(sw_trunc_coord(l.at(A_R, f))),
                   clamp31(sw_trunc_coord(l.at(A_G, f))), clamp31(sw_trunc_coord(l.at(A_B, f))),
                   c.raw);
    else
      put_textured(t, x, y, texel, g_mod_r, g_mod_g, g_mod_b, c.raw);
  }
}

void textured(const RasterTarget *t, const SwVertex v[3], const TexSpan &c) {
  SwTriPoint p[3];
  for (int i = 0; i < 3; ++i) {
    const float q = c.perspective ? g_perspective_q[i] : 1.0f;
    p[i] = SwTriPoint{v[i].x,
                      v[i].y,
                      {float(v[i].u), float(v[i].v), q, float(v[i].u) * q, float(v[i].v) * q,
                       float(v[i].r), float(v[i].g), float(v[i].b)}};
  }
  sw_tri_walk(t, p, c.shaded ? 8 : (c.perspective ? 5 : 2), 0, textured_span, &c);
}

TexSpan tex_span(const RasterTarget *t, int clut_x, int clut_y, int texpage, int raw, int shaded) {
  return TexSpan{clut_x,           clut_y,
                 texpage,          raw,
                 shaded,           g_perspective_valid,
                 g_texture_filter, sw_bilinear_bias(t->scale)};
}

} // namespace

extern "C" {

void raster_flat_triangle(const RasterTarget *t, const SwVertex v[3], uint16_t colour) {
  SwTriPoint p[3];
  for (int i = 0; i < 3; ++i) p[i] = SwTriPoint{v[i].x, v[i].y, {}};
  sw_tri_walk(t, p, 0, 0, flat_span, &colour);
}

void raster_gouraud_triangle(const RasterTarget *t, const SwVertex v[3]) {
  SwTriPoint p[3];
  for (int i = 0; i < 3; ++i)
    p[i] = SwTriPoint{v[i].x, v[i].y, {float(v[i].r), float(v[i].g), float(v[i].b)}};
  sw_tri_walk(t, p, 3, 1, gouraud_span, nullptr);
}

void raster_textured_triangle(const RasterTarget *t, const SwVertex v[3], int clut_x, int clut_y,
                              int texpage) {
  textured(t, v, tex_span(t, clut_x, clut_y, texpage, g_raw_texture, 0));
}

void raster_shaded_textured_triangle(const RasterTarget *t, const SwVertex v[3], int clut_x,
                                     int clut_y, int texpage, int raw) {
  textured(t, v, tex_span(t, clut_x, clut_y, texpage, raw, 1));
}

} // extern "C"
