// The fast path of the triangles: attributes stepped per pixel in 32-bit
// fixed point, texels fetched per depth and window, spans written through
// the row, each case chosen once per triangle.
#include "gpu/sw/sw_tri_spans.h"

namespace {

// Planes stepped along a span. Clamped, each keeps to its vertices' range.
// Unclamped (the triangle keeps every value inside its range, 0-255), two
// planes can share one 64-bit sum, the second in the low half: its value
// stays in [0, 2^28), so no step carries into the first.
template <bool Clamp> struct Step {
  uint32_t acc, gx;
  int lo, hi;
  Step(const SwTriCtx *c, const uint32_t acc_in[SW_ATTRS], int k)
      : acc(acc_in[k]), gx(c->planes.gx[k]), lo(c->planes.lo[k]), hi(c->planes.hi[k]) {}
  int next() {
    int v = int32_t(acc) >> SW_PLANE_SHIFT;
    if (Clamp) v = v < lo ? lo : (v > hi ? hi : v);
    acc += gx;
    return v;
  }
};

template <bool Clamp> struct Pair {
  Step<true> s0, s1;
  Pair(const SwTriCtx *c, const uint32_t acc[SW_ATTRS], int k0, int k1)
      : s0(c, acc, k0), s1(c, acc, k1) {}
  void next(int *v0, int *v1) {
    *v0 = s0.next();
    *v1 = s1.next();
  }
  void store(uint32_t acc[SW_ATTRS], int k0, int k1) const {
    acc[k0] = s0.acc;
    acc[k1] = s1.acc;
  }
};

template <> struct Pair<false> {
  uint64_t a, g;
  Pair(const SwTriCtx *c, const uint32_t acc[SW_ATTRS], int k0, int k1)
      : a(uint64_t(acc[k0]) << 32 | acc[k1]),
        g((uint64_t(c->planes.gx[k0]) << 32) + uint64_t(int64_t(int32_t(c->planes.gx[k1])))) {}
  void next(int *v0, int *v1) {
    *v0 = int32_t(uint32_t(a >> 32)) >> SW_PLANE_SHIFT;
    *v1 = int(uint32_t(a) >> SW_PLANE_SHIFT);
    a += g;
  }
  void store(uint32_t acc[SW_ATTRS], int k0, int k1) const {
    acc[k0] = uint32_t(a >> 32);
    acc[k1] = uint32_t(a);
  }
};

// The colour planes: R and G as a pair, B alone.
template <bool Clamp> struct Colour {
  Pair<Clamp> rg;
  Step<Clamp> b;
  Colour(const SwTriCtx *c, const uint32_t acc[SW_ATTRS])
      : rg(c, acc, SW_ATTR_R, SW_ATTR_G), b(c, acc, SW_ATTR_B) {}
  void next(int *r, int *g, int *bl) {
    rg.next(r, g);
    *bl = b.next();
  }
  void store(uint32_t acc[SW_ATTRS]) const {
    rg.store(acc, SW_ATTR_R, SW_ATTR_G);
    acc[SW_ATTR_B] = b.acc;
  }
};

// Where a source's pixels go: with Direct they are stored as they are
// (opaque, no mask check), else they go to the span writer.
template <bool Direct> struct Out {
  uint32_t *px;
  uint16_t *dst;
  uint16_t set;
  int wrote = 0;
  void put(int j, uint32_t p) {
    if (!Direct) {
      px[j] = p;
    } else if (!(p & SW_PX_SKIP)) {
      dst[j] = uint16_t((p & 0x7FFF) | set);
      wrote = 1;
    }
  }
};

template <bool Clamp, bool Direct>
int gouraud_source(uint32_t *px, uint16_t *dst, int n, uint32_t acc[SW_ATTRS], const SwTriCtx *c) {
  Colour<Clamp> rgb(c, acc);
  Out<Direct> out{px, dst, c->out.set};
  for (int j = 0; j < n; ++j) {
    int r, g, b;
    rgb.next(&r, &g, &b);
    out.put(j, uint32_t(r >> 3 | (g >> 3) << 5 | (b >> 3) << 10) | SW_PX_BLEND);
  }
  rgb.store(acc);
  return out.wrote;
}

// Textured triangles: the texels (and the colours of the R, G, B planes
// when Shaded) gathered first, then modulated all together; a texel
// without shading is modulated by the primitive's colour.
template <int Depth, bool Shaded, bool Clamp, bool Window, bool Direct>
int texture_source(uint32_t *px, uint16_t *dst, int n, uint32_t acc[SW_ATTRS], const SwTriCtx *c) {
  const SwTexelRead tx = c->tex.read;
  Pair<Clamp> uv(c, acc, SW_ATTR_U, SW_ATTR_V);
  Colour<Clamp> rgb(c, acc);
  uint16_t texel[SW_TEXEL_BUFFER], r[SW_TEXEL_BUFFER], g[SW_TEXEL_BUFFER], b[SW_TEXEL_BUFFER];
  r[0] = uint16_t(c->mod_r);
  g[0] = uint16_t(c->mod_g);
  b[0] = uint16_t(c->mod_b);
  for (int j = 0; j < n; ++j) {
    int u, v;
    uv.next(&u, &v);
    texel[j] = sw_texel<Depth, Window>(tx, u, v);
    if (Shaded) {
      int cr, cg, cb;
      rgb.next(&cr, &cg, &cb);
      r[j] = uint16_t(cr);
      g[j] = uint16_t(cg);
      b[j] = uint16_t(cb);
    }
  }
  uv.store(acc, SW_ATTR_U, SW_ATTR_V);
  if (Shaded) rgb.store(acc);
  return sw_texels_out<Direct, Shaded>(texel, r, g, b, n, px, dst, c->out.set);
}

// The choice among the instances, one template parameter at a time.
template <bool Shaded, bool Clamp, bool Window, bool Direct> SwTriSource texture_of(int depth) {
  return depth == 0   ? texture_source<0, Shaded, Clamp, Window, Direct>
         : depth == 1 ? texture_source<1, Shaded, Clamp, Window, Direct>
                      : texture_source<2, Shaded, Clamp, Window, Direct>;
}

template <bool Clamp, bool Window, bool Direct> SwTriSource source_of(const SwTriCtx *c) {
  if (!c->textured) return gouraud_source<Clamp, Direct>;
  return c->shaded ? texture_of<true, Clamp, Window, Direct>(c->tex.depth)
                   : texture_of<false, Clamp, Window, Direct>(c->tex.depth);
}

template <bool Clamp, bool Window> SwTriSource source_of(const SwTriCtx *c, bool direct) {
  return direct ? source_of<Clamp, Window, true>(c) : source_of<Clamp, Window, false>(c);
}

template <bool Clamp> SwTriSource source_of(const SwTriCtx *c, bool direct) {
  const bool window = c->textured && c->tex.window;
  return window ? source_of<Clamp, true>(c, direct) : source_of<Clamp, false>(c, direct);
}

} // namespace

extern "C" {

void sw_tri_choose_source(SwTriCtx *c) {
  // Pixels stored as they are go straight into the row.
  c->direct = c->out.fills;
  c->source = c->planes.inside ? source_of<false>(c, c->direct) : source_of<true>(c, c->direct);
}

void sw_tri_fast_rows(const RasterTarget *t, const SwTriRows *rows, const SwTriCtx *c) {
  uint32_t px[SW_SPAN_CHUNK];
  // Each plane at column 0 of the row, stepped down the rows.
  const SwTriPlanes &p = c->planes;
  uint32_t row[SW_ATTRS];
  for (int k = 0; k < SW_ATTRS; ++k) row[k] = uint32_t(sw_plane_raw(&p, k, 0, rows->y0));
  for (int i = 0; i < rows->n; ++i) {
    const int y = rows->y0 + i, x0 = rows->x_begin[i], x1 = rows->x_end[i];
    uint32_t acc[SW_ATTRS];
    for (int k = 0; k < SW_ATTRS; ++k) {
      acc[k] = row[k] + p.gx[k] * uint32_t(x0);
      row[k] += p.gy[k];
    }
    if (x0 >= x1) continue;
    uint16_t *dst = sw_row(t, y);
    int wrote = 0;
    for (int x = x0; x < x1; x += SW_SPAN_CHUNK) {
      const int n = x1 - x < SW_SPAN_CHUNK ? x1 - x : int(SW_SPAN_CHUNK);
      if (c->direct) {
        wrote |= c->source(px, dst + x, n, acc, c);
        continue;
      }
      c->source(px, dst + x, n, acc, c);
      wrote |= c->out.write(dst + x, px, n, c->out.set);
    }
    sw_span_done(t, y, wrote);
  }
}

} // extern "C"
