// The fast path of the triangles: attributes stepped per pixel in 32-bit
// fixed point, texels fetched per depth, spans written through the row.
#include "gpu/sw/sw_tri_spans.h"

namespace {

// The planes of one source call held in locals (the pixel buffer could
// otherwise alias them).
struct Steps {
  int shift;
  uint32_t gx[SW_ATTRS];
  int lo[SW_ATTRS], hi[SW_ATTRS];
  explicit Steps(const SwTriPlanes &p) : shift(p.shift) {
    for (int k = 0; k < SW_ATTRS; ++k) {
      gx[k] = p.gx[k];
      lo[k] = p.lo[k];
      hi[k] = p.hi[k];
    }
  }
  int at(int k, uint32_t acc) const {
    const int v = int32_t(acc) >> shift;
    return v < lo[k] ? lo[k] : (v > hi[k] ? hi[k] : v);
  }
};

void gouraud_source(uint32_t *px, int n, uint32_t acc[SW_ATTRS], const SwTriCtx *c) {
  const Steps s(c->planes);
  uint32_t r = acc[SW_ATTR_R], g = acc[SW_ATTR_G], b = acc[SW_ATTR_B];
  for (int j = 0; j < n; ++j) {
    px[j] = uint32_t(s.at(SW_ATTR_R, r) >> 3 | (s.at(SW_ATTR_G, g) >> 3) << 5 |
                     (s.at(SW_ATTR_B, b) >> 3) << 10) |
            SW_PX_BLEND;
    r += s.gx[SW_ATTR_R];
    g += s.gx[SW_ATTR_G];
    b += s.gx[SW_ATTR_B];
  }
  acc[SW_ATTR_R] = r;
  acc[SW_ATTR_G] = g;
  acc[SW_ATTR_B] = b;
}

// Shade 0: the texel as it is; 1: modulated by the primitive's colour; 2:
// modulated by the R, G, B planes.
template <int Depth, int Shade>
void texture_source(uint32_t *px, int n, uint32_t acc[SW_ATTRS], const SwTriCtx *c) {
  const Steps s(c->planes);
  const SwTexture &tx = c->tex;
  const int mr = c->mod_r, mg = c->mod_g, mb = c->mod_b;
  uint32_t a[SW_ATTRS];
  for (int k = 0; k < SW_ATTRS; ++k) a[k] = acc[k];
  for (int j = 0; j < n; ++j) {
    const uint16_t texel =
        sw_texel<Depth>(tx, s.at(SW_ATTR_U, a[SW_ATTR_U]), s.at(SW_ATTR_V, a[SW_ATTR_V]));
    if (Shade == 2)
      px[j] = sw_texel_px<true>(texel, s.at(SW_ATTR_R, a[SW_ATTR_R]), s.at(SW_ATTR_G, a[SW_ATTR_G]),
                                s.at(SW_ATTR_B, a[SW_ATTR_B]));
    else
      px[j] = sw_texel_px<Shade == 1>(texel, mr, mg, mb);
    a[SW_ATTR_U] += s.gx[SW_ATTR_U];
    a[SW_ATTR_V] += s.gx[SW_ATTR_V];
    if (Shade == 2) {
      a[SW_ATTR_R] += s.gx[SW_ATTR_R];
      a[SW_ATTR_G] += s.gx[SW_ATTR_G];
      a[SW_ATTR_B] += s.gx[SW_ATTR_B];
    }
  }
  for (int k = 0; k < SW_ATTRS; ++k) acc[k] = a[k];
}

template <int Shade> SwTriSource texture_source_of(int depth) {
  return depth == 0 ? texture_source<0, Shade>
                    : (depth == 1 ? texture_source<1, Shade> : texture_source<2, Shade>);
}

} // namespace

extern "C" {

SwTriSource sw_tri_source(const SwTriCtx *c) {
  if (!c->textured) return gouraud_source;
  if (c->shaded) return texture_source_of<2>(c->tex.depth);
  const bool neutral = c->raw || (c->mod_r == 128 && c->mod_g == 128 && c->mod_b == 128);
  return neutral ? texture_source_of<0>(c->tex.depth) : texture_source_of<1>(c->tex.depth);
}

void sw_tri_fast_span(const RasterTarget *t, const SwTriSpan *span, void *ctx) {
  const SwTriCtx *c = static_cast<const SwTriCtx *>(ctx);
  uint32_t acc[SW_ATTRS] = {};
  for (int k = c->first; k < c->first + c->count; ++k)
    acc[k] = uint32_t(sw_plane_raw(&c->planes, k, span->x_begin, span->y));
  uint16_t *dst = sw_row(t, span->y);
  uint32_t px[SW_SPAN_CHUNK];
  int wrote = 0;
  for (int x = span->x_begin; x < span->x_end; x += SW_SPAN_CHUNK) {
    const int n = span->x_end - x < SW_SPAN_CHUNK ? span->x_end - x : int(SW_SPAN_CHUNK);
    c->source(px, n, acc, c);
    wrote |= c->out.write(dst + x, px, n, c->out.set);
  }
  sw_span_done(t, span->y, wrote);
}

} // extern "C"
