// The fast path of the triangles: attributes in 32-bit fixed point worked
// out for whole groups of pixels, texels fetched per depth and window,
// spans written through the row, each case chosen once per triangle.
#include "gpu/sw/sw_tri_spans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

typedef int32_t Ints __attribute__((vector_size(16)));
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a lane's low half comes first");

// A plane along a span, from its value at the first pixel: each pixel on
// adds the step, modulo 2^32. Clamped, values keep to the vertices' range;
// unclamped, the triangle keeps every covered pixel's in [0, 2^28).
template <bool Clamp> struct Plane {
  uint32_t acc, gx;
  SwTriLanes first[2]; // the first group's pixels 0-3 and 4-7
  Ints lo, hi;
  Plane(const SwTriCtx *c, const uint32_t acc_in[SW_ATTRS], int k)
      : acc(acc_in[k]), gx(c->planes.gx[k]), first{c->ramp[k][0] + acc, c->ramp[k][1] + acc},
        lo(Ints{} + c->planes.lo[k]), hi(Ints{} + c->planes.hi[k]) {}
  Ints value(SwTriLanes a) const {
    Ints v = Ints(a) >> int(SW_PLANE_SHIFT);
    if (!Clamp) return v;
    const Ints below = v < lo;
    v = (lo & below) | (v & ~below);
    const Ints above = v > hi;
    return (hi & above) | (v & ~above);
  }
  // Two vectors of values as one group of 16-bit lanes. A pixel of the
  // span has a value of 0-255, which packing with saturation keeps as it
  // is; the lanes past the span, which may saturate, are never used.
  static SwGroup narrow(Ints a, Ints b) {
#if defined(__SSE2__)
    return SwGroup(_mm_packs_epi32(__m128i(a), __m128i(b)));
#else
    return __builtin_shufflevector(SwGroup(a), SwGroup(b), 0, 2, 4, 6, 8, 10, 12, 14);
#endif
  }
  // The plane's values over the whole groups of n pixels into out.
  void group_values(uint16_t *__restrict out, int n) const {
    const int m = sw_texel_groups(n);
    const uint32_t step = gx * SW_TEXEL_GROUP;
    SwTriLanes a = first[0], b = first[1];
    for (int j = 0; j < m; j += SW_TEXEL_GROUP, a += step, b += step)
      sw_group_store(out + j, narrow(value(a), value(b)));
  }
};

// The R, G, B planes' values over the whole groups of n pixels (past the
// span they are never used).
template <bool Clamp>
__attribute__((always_inline)) inline void colours(uint16_t *__restrict r, uint16_t *__restrict g,
                                                   uint16_t *__restrict b, int n,
                                                   const uint32_t acc[SW_ATTRS],
                                                   const SwTriCtx *c) {
  const Plane<Clamp> pr(c, acc, SW_ATTR_R), pg(c, acc, SW_ATTR_G), pb(c, acc, SW_ATTR_B);
  pr.group_values(r, n);
  pg.group_values(g, n);
  pb.group_values(b, n);
}

// Pixels stored as they are (Direct: opaque, no mask check) go into the
// row, else to the span writer.
template <bool Clamp, bool Direct>
__attribute__((always_inline)) inline int
gouraud_source(uint32_t *px, uint16_t *dst, int n, int room, const uint32_t acc[SW_ATTRS],
               const SwTriCtx *c) {
  const int m = sw_texel_groups(n);
  uint16_t colour[SW_TEXEL_BUFFER];
  // Each group's 15-bit colours made in the 32-bit lanes, then narrowed.
  const Plane<Clamp> pr(c, acc, SW_ATTR_R), pg(c, acc, SW_ATTR_G), pb(c, acc, SW_ATTR_B);
  const uint32_t sr = pr.gx * SW_TEXEL_GROUP, sg = pg.gx * SW_TEXEL_GROUP,
                 sb = pb.gx * SW_TEXEL_GROUP;
  SwTriLanes r0 = pr.first[0], r1 = pr.first[1], g0 = pg.first[0], g1 = pg.first[1],
             b0 = pb.first[0], b1 = pb.first[1];
  for (int j = 0; j < m; j += SW_TEXEL_GROUP, r0 += sr, r1 += sr, g0 += sg, g1 += sg, b0 += sb,
           b1 += sb) {
    const Ints lo = pr.value(r0) >> 3 | (pg.value(g0) >> 3) << 5 | (pb.value(b0) >> 3) << 10;
    const Ints hi = pr.value(r1) >> 3 | (pg.value(g1) >> 3) << 5 | (pb.value(b1) >> 3) << 10;
    sw_group_store(colour + j, Plane<Clamp>::narrow(lo, hi));
  }
  if (!Direct) {
    for (int j = 0; j < m; ++j) px[j] = colour[j] | uint32_t(SW_PX_BLEND);
    return 0;
  }
  // Groups as vectors, the lanes past the span keeping the row's pixel.
  typedef int16_t Lanes __attribute__((vector_size(2 * SW_TEXEL_GROUP)));
  const Lanes lane = {0, 1, 2, 3, 4, 5, 6, 7};
  const uint16_t set = c->out.set;
  const int whole = sw_group_end(n, room);
  for (int j = 0; j < whole; j += SW_TEXEL_GROUP) {
    const SwGroup on = SwGroup(lane < int16_t(n - j));
    const SwGroup drawn = sw_group_load(colour + j) | set;
    sw_group_store(dst + j, (sw_group_load(dst + j) & ~on) | (drawn & on));
  }
  for (int j = whole; j < n; ++j) dst[j] = uint16_t(colour[j] | set);
  return n > 0;
}

// Textured triangles: where each texel lies worked out for whole vectors,
// the texels read, then modulated all together by the colours of the R,
// G, B planes when Shaded, else by the primitive's colour.
template <int Depth, bool Shaded, bool Clamp, bool Window, bool Direct>
__attribute__((always_inline)) inline int
texture_source(uint32_t *px, uint16_t *dst, int n, int room, const uint32_t acc[SW_ATTRS],
               const SwTriCtx *c) {
  const SwTexelRead tx = c->tex.read;
  // Whole vectors of four 32-bit lanes.
  const int m = (n + 3) & ~3;
  const Plane<Clamp> pu(c, acc, SW_ATTR_U), pv(c, acc, SW_ATTR_V);
  int word[SW_TEXEL_BUFFER], shift[SW_TEXEL_BUFFER];
  SwTriLanes au = pu.first[0], av = pv.first[0];
  const uint32_t step_u = pu.gx * 4, step_v = pv.gx * 4;
  for (int j = 0; j < m; j += 4, au += step_u, av += step_v) {
    const Ints u = pu.value(au), w = sw_texel_word<Depth, Window>(tx, u, pv.value(av));
    const Ints sh = sw_texel_shift<Depth, Window>(tx, u);
    memcpy(word + j, &w, sizeof w);
    memcpy(shift + j, &sh, sizeof sh);
  }
  uint16_t texel[SW_TEXEL_BUFFER], r[SW_TEXEL_BUFFER], g[SW_TEXEL_BUFFER], b[SW_TEXEL_BUFFER];
#pragma GCC unroll 4
  for (int j = 0; j < n; ++j) texel[j] = sw_texel_of<Depth>(tx, word[j], shift[j]);
  if (Shaded) {
    colours<Clamp>(r, g, b, n, acc, c);
  } else {
    r[0] = uint16_t(c->mod_r);
    g[0] = uint16_t(c->mod_g);
    b[0] = uint16_t(c->mod_b);
  }
  return sw_texels_out<Direct, Shaded>(texel, r, g, b, n, room, px, dst, c->out.set);
}

// A triangle's rows with the source inlined: only the planes First to
// First + Count - 1, the ones the source reads, are stepped; every chunk
// but a row's last is a whole one, the planes stepped on past it. A source
// writing the row itself (Direct) says whether it did; else the writer
// follows it.
template <int First, int Count, bool Direct, SwTriSource Source>
void rows_through(const RasterTarget *t, const SwTriRows *rows, const SwTriCtx *c) {
  uint32_t px[SW_SPAN_CHUNK];
  const SwTriPlanes &p = c->planes;
  // Each plane at column 0 of the row, stepped down the rows.
  uint32_t row[SW_ATTRS] = {}, gx[SW_ATTRS] = {}, gy[SW_ATTRS] = {}, acc[SW_ATTRS] = {};
  const SwSpanWriter write = c->out.write;
  const uint16_t set = c->out.set;
  const int marks = sw_span_marks(t);
  for (int k = First; k < First + Count; ++k) {
    row[k] = uint32_t(sw_plane_raw(&p, k, 0, rows->y0));
    gx[k] = p.gx[k];
    gy[k] = p.gy[k];
  }
  for (int i = 0; i < rows->n; ++i) {
    const int y = rows->y0 + i, x0 = rows->x_begin[i], x1 = rows->x_end[i];
#pragma GCC unroll 5
    for (int k = First; k < First + Count; ++k) {
      acc[k] = row[k] + gx[k] * uint32_t(x0);
      row[k] += gy[k];
    }
    if (x0 >= x1) continue;
    uint16_t *dst = sw_row(t, y);
    int wrote = 0;
    for (int x = x0;; x += SW_SPAN_CHUNK) {
      const int n = x1 - x < SW_SPAN_CHUNK ? x1 - x : int(SW_SPAN_CHUNK);
      wrote |= Source(px, dst + x, n, t->width - x, acc, c);
      if (!Direct) wrote |= write(dst + x, px, n, set);
      if (x + n == x1) break;
      for (int k = First; k < First + Count; ++k) acc[k] += gx[k] * uint32_t(SW_SPAN_CHUNK);
    }
    if (wrote && marks) sw_span_done(t, y, wrote);
  }
}

// The rows of a textured kind: the U and V planes, and the R, G, B ones
// when Shaded.
template <int Depth, bool Shaded, bool Clamp, bool Window, bool Direct>
constexpr SwTriRowsOf kTextureRows =
    rows_through<Shaded ? int(SW_ATTR_R) : int(SW_ATTR_U), Shaded ? 5 : 2, Direct,
                 texture_source<Depth, Shaded, Clamp, Window, Direct>>;

// The choice among the instances, one template parameter at a time.
template <bool Shaded, bool Clamp, bool Window, bool Direct> SwTriRowsOf texture_of(int depth) {
  return depth == 0   ? kTextureRows<0, Shaded, Clamp, Window, Direct>
         : depth == 1 ? kTextureRows<1, Shaded, Clamp, Window, Direct>
                      : kTextureRows<2, Shaded, Clamp, Window, Direct>;
}

template <bool Clamp, bool Window, bool Direct> SwTriRowsOf rows_of(const SwTriCtx *c) {
  if (!c->textured) return rows_through<SW_ATTR_R, 3, Direct, gouraud_source<Clamp, Direct>>;
  return c->shaded ? texture_of<true, Clamp, Window, Direct>(c->tex.depth)
                   : texture_of<false, Clamp, Window, Direct>(c->tex.depth);
}

template <bool Clamp, bool Window> SwTriRowsOf rows_of(const SwTriCtx *c, bool direct) {
  return direct ? rows_of<Clamp, Window, true>(c) : rows_of<Clamp, Window, false>(c);
}

template <bool Clamp> SwTriRowsOf rows_of(const SwTriCtx *c, bool direct) {
  const bool window = c->textured && c->tex.window;
  return window ? rows_of<Clamp, true>(c, direct) : rows_of<Clamp, false>(c, direct);
}

} // namespace

extern "C" {

void sw_tri_choose_source(SwTriCtx *c) {
  // Pixels stored as they are go straight into the row.
  c->direct = c->out.fills;
  for (int k = c->first; k < c->first + c->count; ++k) {
    const uint32_t gx = c->planes.gx[k];
    c->ramp[k][0] = SwTriLanes{0, gx, 2 * gx, 3 * gx};
    c->ramp[k][1] = c->ramp[k][0] + 4 * gx;
  }
  c->rows_of = c->planes.inside ? rows_of<false>(c, c->direct) : rows_of<true>(c, c->direct);
}

void sw_tri_fast_rows(const RasterTarget *t, const SwTriRows *rows, const SwTriCtx *c) {
  c->rows_of(t, rows, c);
}

} // extern "C"
