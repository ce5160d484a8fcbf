// The fast path of the triangles: attributes in 32-bit fixed point worked
// out for whole groups of pixels, texels fetched per depth and window,
// spans written through the row, each case chosen once per triangle.
#include "gpu/sw/sw_tri_spans.h"

#include "gpu/vram_dirty.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Four pixels' values of a plane, modulo 2^32.
typedef uint32_t SwTriLanes __attribute__((vector_size(16)));
typedef int32_t Ints __attribute__((vector_size(16)));
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a lane's low half comes first");

// A plane along a span, from its value at the first pixel: each pixel on
// adds the step, modulo 2^32. Clamped, values keep to the vertices' range;
// unclamped, the triangle keeps every covered pixel's in [0, 2^28). Built
// once a triangle, so that its constants stay in registers over the rows.
template <bool Clamp> struct Plane {
  // A group's values of the plane before the shift: pixels 0-3 and 4-7.
  struct Run {
    SwTriLanes a, b;
  };
  uint32_t gx;
  SwTriLanes ramp[2]; // from a group's first pixel to its pixels 0-3 and 4-7
  SwTriLanes step;    // from a group to the next
  Ints lo, hi;
  Plane(const SwTriCtx *c, int k)
      : gx(c->planes.gx[k]), ramp{SwTriLanes{0, gx, 2 * gx, 3 * gx},
                                  SwTriLanes{0, gx, 2 * gx, 3 * gx} + 4 * gx},
        step(SwTriLanes{} + gx * SW_TEXEL_GROUP), lo(Ints{} + c->planes.lo[k]),
        hi(Ints{} + c->planes.hi[k]) {}
  Ints value(SwTriLanes a) const {
    Ints v = Ints(a) >> int(SW_PLANE_SHIFT);
    if (!Clamp) return v;
    const Ints below = v < lo;
    v = (lo & below) | (v & ~below);
    const Ints above = v > hi;
    return (hi & above) | (v & ~above);
  }
  // The first group of a span whose first pixel has the value acc, and
  // the group after one.
  Run start(uint32_t acc) const { return Run{ramp[0] + acc, ramp[1] + acc}; }
  void next(Run &r) const {
    r.a += step;
    r.b += step;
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
  SwGroup group(const Run &r) const { return narrow(value(r.a), value(r.b)); }
};

// A span source makes n pixels from the attribute values acc at the first
// of them, a group at a time through sw_span_groups: into px for the span
// writer, or straight into dst, which has `room` pixels up to the row's
// end, when they are stored as they are (Direct).
template <bool Clamp, bool Direct> struct GouraudSource {
  Plane<Clamp> r, g, b;
  uint16_t set;
  explicit GouraudSource(const SwTriCtx *c)
      : r(c, SW_ATTR_R), g(c, SW_ATTR_G), b(c, SW_ATTR_B), set(c->out.set) {}

  __attribute__((always_inline)) int operator()(uint32_t *px, uint16_t *dst, int n, int room,
                                                const uint32_t acc[SW_ATTRS]) const {
    typename Plane<Clamp>::Run rs = r.start(acc[SW_ATTR_R]), gs = g.start(acc[SW_ATTR_G]),
                               bs = b.start(acc[SW_ATTR_B]);
    // Each group's 15-bit colours made in the 32-bit lanes, then narrowed;
    // every pixel is drawn, and blends when the writer blends.
    const auto colours = [&](SwTriLanes lr, SwTriLanes lg, SwTriLanes lb) {
      return r.value(lr) >> 3 | (g.value(lg) >> 3) << 5 | (b.value(lb) >> 3) << 10;
    };
    const auto group = [&](SwGroup &colour, SwGroup &drawn) __attribute__((always_inline)) {
      colour = Plane<Clamp>::narrow(colours(rs.a, gs.a, bs.a), colours(rs.b, gs.b, bs.b));
      drawn = SwGroup{} + uint16_t(SW_PX_BLEND);
      r.next(rs);
      g.next(gs);
      b.next(bs);
    };
    return sw_span_groups<Direct>(px, dst, n, room, set, group, group);
  }
};

// What modulates a texture, a group at a time: the R, G, B planes per
// pixel when Shaded, else the primitive's colour, which may leave texels
// as they are (plain).
template <bool Shaded, bool Clamp> struct Modulation {
  Plane<Clamp> r, g, b;
  static constexpr bool plain = false;
  struct Runs {
    typename Plane<Clamp>::Run r, g, b;
  };
  explicit Modulation(const SwTriCtx *c) : r(c, SW_ATTR_R), g(c, SW_ATTR_G), b(c, SW_ATTR_B) {}
  Runs start(const uint32_t acc[SW_ATTRS]) const {
    return Runs{r.start(acc[SW_ATTR_R]), g.start(acc[SW_ATTR_G]), b.start(acc[SW_ATTR_B])};
  }
  // The group's colours of texels t, and the runs stepped on.
  SwGroup colours(SwGroup t, Runs &at) const {
    const SwGroup c =
        sw_modulate_of<SwGroup, SwGroupS>(t, r.group(at.r), g.group(at.g), b.group(at.b));
    r.next(at.r);
    g.next(at.g);
    b.next(at.b);
    return c;
  }
};
template <bool Clamp> struct Modulation<false, Clamp> {
  SwGroup r, g, b;
  bool plain;
  struct Runs {};
  explicit Modulation(const SwTriCtx *c)
      : r(SwGroup{} + uint16_t(c->mod_r)), g(SwGroup{} + uint16_t(c->mod_g)),
        b(SwGroup{} + uint16_t(c->mod_b)),
        plain(sw_texels_plain(uint16_t(c->mod_r), uint16_t(c->mod_g), uint16_t(c->mod_b))) {}
  Runs start(const uint32_t *) const { return Runs{}; }
  SwGroup colours(SwGroup t, Runs &) const { return sw_group_colours(t, r, g, b, plain); }
};

// Where the texels of a depth lie, for four pixels at a time, and how
// each is read: a VRAM word, and the shift of the texel's bits in it. The
// lanes past a span may hold any coordinates: their places are kept
// inside VRAM, where those of the span's pixels lie already.
template <int Depth, bool Window> struct TexelFetch {
  SwTexelRead tx;
  TexelFetch(const SwTriCtx *c, bool) : tx(c->tex.read) {}
  void place(int *at, int *part, Ints u, Ints v) const {
    const Ints w = sw_texel_word<Depth, Window>(tx, u, v) & int(SW_VRAM_W * SW_VRAM_H - 1);
    const Ints sh = sw_texel_shift<Depth, Window>(tx, u);
    memcpy(at, &w, sizeof w);
    memcpy(part, &sh, sizeof sh);
  }
  uint16_t texel(int at, int part) const { return sw_texel_of<Depth>(tx, at, part); }
};

// The texels of a group of 8 at u, v: where each lies, worked out for
// four at a time, then each read.
template <class Fetch>
__attribute__((always_inline)) inline SwGroup fetch_group(const Fetch &f, Ints u0, Ints u1, Ints v0,
                                                          Ints v1) {
  int at[SW_TEXEL_GROUP], part[SW_TEXEL_GROUP];
  f.place(at, part, u0, v0);
  f.place(at + 4, part + 4, u1, v1);
  // Read back from memory: a load a lane, where taking the lanes out of
  // the vector registers takes three or four instructions each.
  __asm__("" : "+m"(at), "+m"(part));
  uint16_t t[SW_TEXEL_GROUP];
#pragma GCC unroll 8
  for (int k = 0; k < SW_TEXEL_GROUP; ++k) t[k] = f.texel(at[k], part[k]);
  return sw_group_load(t);
}

// The texels of pixels 0-3 of a group, the others transparent.
template <class Fetch>
__attribute__((always_inline)) inline SwGroup fetch_half(const Fetch &f, Ints u0, Ints v0) {
  int at[SW_TEXEL_GROUP / 2], part[SW_TEXEL_GROUP / 2];
  f.place(at, part, u0, v0);
  __asm__("" : "+m"(at), "+m"(part)); // read back from memory, as above
  uint16_t t[SW_TEXEL_GROUP] = {};
#pragma GCC unroll 4
  for (int k = 0; k < SW_TEXEL_GROUP / 2; ++k) t[k] = f.texel(at[k], part[k]);
  return sw_group_load(t);
}

// A 4-bit colour table spread by byte: entry b the texel of b's low
// nibble, entry 256 + b that of its high one; and the 16 entries it was
// made of. The triangles of a model mostly share one table, so that the
// last is kept and made again only when the entries differ from it: one
// of texels, one of colours (for pixels stored as they are). One
// primitive is drawn at a time, on the emulation thread alone.
struct ByByte {
  SwGroup of[2];
  bool made;
  uint16_t texel[512];
};
ByByte s_by_byte[2];

const uint16_t *by_byte_of(ByByte &b, const SwGroup low[2]) {
  const SwGroup same = (low[0] == b.of[0]) & (low[1] == b.of[1]);
  uint64_t halves[2];
  memcpy(halves, &same, sizeof halves);
  if (b.made && (halves[0] & halves[1]) == ~uint64_t{0}) return b.texel;
  for (int h = 0; h < 16; ++h) {
    const SwGroup high = SwGroup{} + low[h / SW_TEXEL_GROUP][h % SW_TEXEL_GROUP];
    for (int k = 0; k < 2; ++k) {
      sw_group_store(b.texel + 16 * h + SW_TEXEL_GROUP * k, low[k]);
      sw_group_store(b.texel + 256 + 16 * h + SW_TEXEL_GROUP * k, high);
    }
  }
  b.of[0] = low[0];
  b.of[1] = low[1];
  b.made = true;
  return b.texel;
}

// The spread table of a 4-bit colour table's texels, or, Coloured, of
// the colours they give through the primitive's modulation: bit 15 set
// for a texel drawn, the colour in bits 0-14, 0 for one not drawn.
const uint16_t *by_byte_of(const SwTriCtx *c, const uint16_t *clut, bool coloured) {
  SwGroup low[2] = {sw_group_load(clut), sw_group_load(clut + SW_TEXEL_GROUP)};
  if (coloured) {
    const SwGroup r = SwGroup{} + uint16_t(c->mod_r), g = SwGroup{} + uint16_t(c->mod_g),
                  b = SwGroup{} + uint16_t(c->mod_b);
    const bool plain = sw_texels_plain(r[0], g[0], b[0]);
    for (SwGroup &t : low)
      t = (sw_group_colours(t, r, g, b, plain) | uint16_t(SW_PX_BLEND)) & SwGroup(t != 0);
  }
  return by_byte_of(s_by_byte[coloured], low);
}

// A 4-bit texel is read as its byte, looked up in the colour table
// spread by byte; Coloured, the table gives the modulated colours.
template <bool Window> struct TexelFetch<0, Window> {
  SwTexelRead tx;
  const uint8_t *bytes;
  const uint16_t *by_byte;
  Ints page;
  TexelFetch(const SwTriCtx *c, bool coloured)
      : tx(c->tex.read), bytes(reinterpret_cast<const uint8_t *>(tx.vram)),
        by_byte(by_byte_of(c, tx.clut, coloured)), page(Ints{} + sw_texel_page_byte(tx)) {}
  void place(int *at, int *part, Ints u, Ints v) const {
    const Ints b = sw_texel_byte<Window>(tx, u, v, page) & int(2 * SW_VRAM_W * SW_VRAM_H - 1);
    const Ints half = sw_texel_nibble<Window>(tx, u);
    memcpy(at, &b, sizeof b);
    memcpy(part, &half, sizeof half);
  }
  uint16_t texel(int at, int part) const { return by_byte[uint32_t(part) + bytes[at]]; }
};

// Textured triangles, a group at a time: its texels read, then modulated
// all together. Unshaded 4-bit texels stored as they are come modulated
// out of their table (Coloured): what is drawn lies in bit 15.
template <int Depth, bool Shaded, bool Clamp, bool Window, bool Direct> struct TextureSource {
  static constexpr bool kColoured = Depth == 0 && !Shaded && Direct;
  TexelFetch<Depth, Window> fetch;
  Plane<Clamp> u, v;
  Modulation<Shaded, Clamp> mod;
  uint16_t set;
  explicit TextureSource(const SwTriCtx *c)
      : fetch(c, kColoured), u(c, SW_ATTR_U), v(c, SW_ATTR_V), mod(c), set(c->out.set) {}
  SwGroup colours(SwGroup t, typename Modulation<Shaded, Clamp>::Runs &ms) const {
    return kColoured ? SwGroup(t & 0x7FFF) : mod.colours(t, ms);
  }

  __attribute__((always_inline)) int operator()(uint32_t *px, uint16_t *dst, int n, int room,
                                                const uint32_t acc[SW_ATTRS]) const {
    typename Plane<Clamp>::Run us = u.start(acc[SW_ATTR_U]), vs = v.start(acc[SW_ATTR_V]);
    typename Modulation<Shaded, Clamp>::Runs ms = mod.start(acc);
    const auto group = [&](SwGroup &colour, SwGroup &drawn) __attribute__((always_inline)) {
      drawn = fetch_group(fetch, u.value(us.a), u.value(us.b), v.value(vs.a), v.value(vs.b));
      colour = colours(drawn, ms);
      u.next(us);
      v.next(vs);
    };
    // A span's last four pixels or fewer: half the texels read.
    const auto half = [&](SwGroup &colour, SwGroup &drawn) __attribute__((always_inline)) {
      drawn = fetch_half(fetch, u.value(us.a), v.value(vs.a));
      colour = colours(drawn, ms);
    };
    return sw_span_groups<Direct>(px, dst, n, room, set, group, half);
  }
};

// A span longer than a chunk: every chunk but the last a whole one, the
// planes stepped on past it. Apart, so that the rows of short spans keep
// their state in registers.
template <int First, int Count, bool Direct, class Source>
__attribute__((noinline)) int chunks(const Source &source, const SwSpanOut &out, uint16_t *dst,
                                     int x0, int x1, int width, const uint32_t gx[SW_ATTRS],
                                     uint32_t acc[SW_ATTRS]) {
  uint32_t px[SW_SPAN_CHUNK];
  int wrote = 0;
  for (int x = x0;; x += SW_SPAN_CHUNK) {
    const int n = x1 - x < SW_SPAN_CHUNK ? x1 - x : int(SW_SPAN_CHUNK);
    wrote |= source(px, dst + x, n, width - x, acc);
    if (!Direct) wrote |= out.write(dst + x, px, n, out.set);
    if (x + n == x1) return wrote;
    for (int k = First; k < First + Count; ++k) acc[k] += gx[k] * uint32_t(SW_SPAN_CHUNK);
  }
}

// A triangle's rows through a source built once for them: only the planes
// First to First + Count - 1, the ones the source reads, are stepped. A
// source writing the row itself (Direct) says whether it did; else the
// writer follows it. Marks: the rows written are marked changed; when
// they are not, nothing asks what was written.
template <int First, int Count, bool Direct, class Source, bool Marks>
void rows_marked(const RasterTarget *t, const SwTriRows *rows, const SwTriCtx *c) {
  uint32_t px[Direct ? 1 : SW_SPAN_CHUNK];
  const Source source(c);
  const SwTriPlanes &p = c->planes;
  // Each plane at column 0 of the row, stepped down the rows.
  uint32_t row[SW_ATTRS] = {}, gx[SW_ATTRS] = {}, gy[SW_ATTRS] = {}, acc[SW_ATTRS] = {};
  const SwSpanOut out = c->out;
  const int y0 = rows->y0, n_rows = rows->n, width = t->width;
  uint16_t *dst = sw_row(t, y0);
  for (int k = First; k < First + Count; ++k) {
    row[k] = uint32_t(sw_plane_raw(&p, k, 0, y0));
    gx[k] = p.gx[k];
    gy[k] = p.gy[k];
  }
  for (int i = 0; i < n_rows; ++i, dst += width) {
    const int x0 = rows->x_begin[i], x1 = rows->x_end[i];
#pragma GCC unroll 5
    for (int k = First; k < First + Count; ++k) {
      acc[k] = row[k] + gx[k] * uint32_t(x0);
      row[k] += gy[k];
    }
    if (x0 >= x1) continue;
    int wrote;
    if (x1 - x0 <= SW_SPAN_CHUNK) {
      wrote = source(px, dst + x0, x1 - x0, width - x0, acc);
      if (!Direct) wrote |= out.write(dst + x0, px, x1 - x0, out.set);
    } else {
      wrote = chunks<First, Count, Direct>(source, out, dst, x0, x1, width, gx, acc);
    }
    if (Marks && wrote) gpu_vram_dirty_mark_row_impl(y0 + i);
  }
}

template <int First, int Count, bool Direct, class Source>
void rows_through(const RasterTarget *t, const SwTriRows *rows, const SwTriCtx *c) {
  if (sw_span_marks(t))
    rows_marked<First, Count, Direct, Source, true>(t, rows, c);
  else
    rows_marked<First, Count, Direct, Source, false>(t, rows, c);
}

// The rows of a textured kind: the U and V planes, and the R, G, B ones
// when Shaded.
template <int Depth, bool Shaded, bool Clamp, bool Window, bool Direct>
constexpr SwTriRowsOf kTextureRows =
    rows_through<Shaded ? int(SW_ATTR_R) : int(SW_ATTR_U), Shaded ? 5 : 2, Direct,
                 TextureSource<Depth, Shaded, Clamp, Window, Direct>>;

// The choice among the instances, one template parameter at a time.
template <bool Shaded, bool Clamp, bool Window, bool Direct> SwTriRowsOf texture_of(int depth) {
  return depth == 0   ? kTextureRows<0, Shaded, Clamp, Window, Direct>
         : depth == 1 ? kTextureRows<1, Shaded, Clamp, Window, Direct>
                      : kTextureRows<2, Shaded, Clamp, Window, Direct>;
}

template <bool Clamp, bool Window, bool Direct> SwTriRowsOf rows_of(const SwTriCtx *c) {
  if (!c->textured) return rows_through<SW_ATTR_R, 3, Direct, GouraudSource<Clamp, Direct>>;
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
  c->rows_of = c->planes.inside ? rows_of<false>(c, c->direct) : rows_of<true>(c, c->direct);
}

void sw_tri_fast_rows(const RasterTarget *t, const SwTriRows *rows, const SwTriCtx *c) {
  c->rows_of(t, rows, c);
}

} // extern "C"
