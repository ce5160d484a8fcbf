// Texture reads of one primitive for the span routines (inside gpu/sw
// only): page origin, texture window and colour table resolved once, the
// fetch specialised per colour depth.
#pragma once

#include "gpu/sw/sw_span.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_target.h"
#include "gpu/sw/sw_texture.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>

// What a fetch reads, small enough to live in registers across a span.
typedef struct SwTexelRead {
  const uint16_t *vram;
  const uint16_t *clut;         // 16 or 256 entries
  int px, py;                   // page origin
  int and_u, or_u, and_v, or_v; // the texture window
} SwTexelRead;

typedef struct SwTexture {
  SwTexelRead read;
  int depth;  // 0 4-bit, 1 8-bit, 2 15-bit
  int window; // the texture window changes coordinates
} SwTexture;

// Sets up the reads of a primitive drawn into t within box (x0, y0, x1, y1
// inclusive). Returns 0 when reading a span ahead of writing it could see
// other texels than reading pixel by pixel: the 1x pass may write into the
// texture page or colour table it reads. A colour table running past
// column 1023 is read from a copy, which the next set-up replaces.
extern "C" int sw_texture_setup(SwTexture *tx, const RasterTarget *t, const int box[4], int clut_x,
                                int clut_y, int texpage);

// Where the texel at (u, v), both 0-255, lies: its VRAM word and the
// shift of its bits in that word. Window false when the texture window
// leaves coordinates as they are. I: int, or a vector of ints for as many
// pixels.
template <bool Window, class I> inline I sw_texel_u(const SwTexelRead &t, I u) {
  return Window ? (u & t.and_u) | t.or_u : u;
}
template <bool Window, class I> inline I sw_texel_v(const SwTexelRead &t, I v) {
  return Window ? (v & t.and_v) | t.or_v : v;
}
template <int Depth, bool Window, class I>
inline I sw_texel_word(const SwTexelRead &t, I u, I v) {
  u = sw_texel_u<Window>(t, u);
  v = sw_texel_v<Window>(t, v);
  // A page's rows never pass row 511; a 4-bit page's columns never pass
  // column 1023, wider ones may and wrap to column 0.
  const I row = (t.py + v) * int(SW_VRAM_W);
  if (Depth == 2) return row + ((t.px + u) & int(SW_VRAM_W - 1));
  if (Depth == 1) return row + ((t.px + (u >> 1)) & int(SW_VRAM_W - 1));
  return row + t.px + (u >> 2);
}
template <int Depth, bool Window, class I> inline I sw_texel_shift(const SwTexelRead &t, I u) {
  u = sw_texel_u<Window>(t, u);
  return Depth == 2 ? I{} : (Depth == 1 ? (u & 1) << 3 : (u & 3) << 2);
}
// The byte of VRAM holding the 4-bit texel at (u, v), and which half of
// it: 0 the low nibble (the texel of even u), 256 the high one. `page`:
// the page's first byte, sw_texel_page_byte.
inline int sw_texel_page_byte(const SwTexelRead &t) { return t.py * int(2 * SW_VRAM_W) + 2 * t.px; }
template <bool Window, class I> inline I sw_texel_byte(const SwTexelRead &t, I u, I v, I page) {
  u = sw_texel_u<Window>(t, u);
  v = sw_texel_v<Window>(t, v);
  return v * int(2 * SW_VRAM_W) + page + (u >> 1);
}
template <bool Window, class I> inline I sw_texel_nibble(const SwTexelRead &t, I u) {
  return (sw_texel_u<Window>(t, u) & 1) << 8;
}
// The texel of VRAM word `word`, its bits from `shift` on.
template <int Depth> inline uint16_t sw_texel_of(const SwTexelRead &t, int word, int shift) {
  const uint16_t w = t.vram[word];
  if (Depth == 2) return w;
  return t.clut[(w >> shift) & (Depth == 1 ? 255 : 15)];
}

template <int Depth, bool Window> inline uint16_t sw_texel(const SwTexelRead &t, int u, int v) {
  return sw_texel_of<Depth>(t, sw_texel_word<Depth, Window>(t, u, v),
                            sw_texel_shift<Depth, Window>(t, u));
}

// A texel and the colour made of it as a span pixel: skipped when the texel
// is transparent, its bit 15 the blend flag.
inline uint32_t sw_texel_px(uint16_t texel, uint16_t colour) {
  return texel ? uint32_t(colour | (texel & SW_PX_BLEND)) : uint32_t(SW_PX_SKIP);
}

// Texel buffers of a span chunk, with room for a group of 8 more.
enum { SW_TEXEL_GROUP = 8, SW_TEXEL_BUFFER = SW_SPAN_CHUNK + 8 };

// A group of 16-bit pixels as one vector.
typedef uint16_t SwGroup __attribute__((vector_size(2 * SW_TEXEL_GROUP)));
typedef int16_t SwGroupS __attribute__((vector_size(2 * SW_TEXEL_GROUP)));
inline SwGroup sw_group_load(const uint16_t *p) {
  SwGroup g;
  memcpy(&g, p, sizeof g);
  return g;
}
inline void sw_group_store(uint16_t *p, SwGroup g) { memcpy(p, &g, sizeof g); }
// Lanes 0 to n - 1 set, n 0-8: one load.
inline SwGroup sw_group_first(int n) {
  static const uint16_t kOnes[2 * SW_TEXEL_GROUP] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                                      0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  return sw_group_load(kOnes + SW_TEXEL_GROUP - n);
}
// Whether any lane of g is non-zero.
inline int sw_group_any(SwGroup g) {
  uint64_t halves[2];
  memcpy(halves, &g, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Whether colours r, g, b for a whole primitive leave its texels as they
// are.
inline bool sw_texels_plain(uint16_t r, uint16_t g, uint16_t b) {
  return r == 128 && g == 128 && b == 128;
}

// The colours of a group of texels t modulated by r, g, b, or left as
// they are when `plain` says so of those (sw_texels_plain).
inline SwGroup sw_group_colours(SwGroup t, SwGroup r, SwGroup g, SwGroup b, bool plain) {
  return plain ? SwGroup(t & 0x7FFF) : sw_modulate_of<SwGroup, SwGroupS>(t, r, g, b);
}

// n pixels of a span, a group of 8 at a time: into span pixels px for the
// writer, or, when the pixels are stored as they are (Direct: opaque, no
// mask check), straight into dst, which has `room` pixels (at least n) up
// to the row's end; it returns non-zero when it wrote into dst. Each call
// of `group` gives the next group's colours and, in `drawn`, its pixels
// that are drawn (non-zero), with bit 15 for those that blend; the lanes
// past the span are never used.
// `half` does as `group` for a group whose pixels 0-3 alone are used.
template <bool Direct, class Group, class Half>
__attribute__((always_inline)) inline int sw_span_groups(uint32_t *px, uint16_t *dst, int n,
                                                         int room, uint16_t set, Group group,
                                                         Half half) {
  SwGroup colour, drawn;
  if (!Direct) {
    for (int j = 0; j < n; j += SW_TEXEL_GROUP) {
      group(colour, drawn);
      for (int k = 0; k < SW_TEXEL_GROUP; ++k)
        px[j + k] = drawn[k] ? uint32_t(colour[k] | (drawn[k] & SW_PX_BLEND))
                             : uint32_t(SW_PX_SKIP);
    }
    return 0;
  }
  // Every group but the last goes whole into the row. The last, lanes 0
  // to m - 1 of it the span's, the others keeping the row's pixel: as half
  // a group when m is four or fewer and the row has room for four, whole
  // where the row has room for it, else pixel by pixel. Most spans are
  // that last group alone.
  const int last = (n - 1) & ~(SW_TEXEL_GROUP - 1), m = n - last;
  SwGroup any = {};
  for (int j = 0; j < last; j += SW_TEXEL_GROUP) {
    group(colour, drawn);
    const SwGroup on = SwGroup(drawn != 0);
    sw_group_store(dst + j, (sw_group_load(dst + j) & ~on) | ((colour | set) & on));
    any |= on;
  }
  dst += last;
  room -= last;
  if (m <= SW_TEXEL_GROUP / 2 && room >= SW_TEXEL_GROUP / 2) {
    // Four pixels read and stored back, the span's among them.
    half(colour, drawn);
    const SwGroup on = SwGroup(drawn != 0) & sw_group_first(m);
    SwGroup row = {};
    memcpy(&row, dst, sizeof row / 2);
    const SwGroup to = (row & ~on) | ((colour | set) & on);
    memcpy(dst, &to, sizeof to / 2);
    return sw_group_any(any | on);
  }
  group(colour, drawn);
  const SwGroup on = SwGroup(drawn != 0) & sw_group_first(m);
  if (room >= SW_TEXEL_GROUP) {
    sw_group_store(dst, (sw_group_load(dst) & ~on) | ((colour | set) & on));
  } else {
    for (int k = 0; k < m; ++k) dst[k] = on[k] ? uint16_t(colour[k] | set) : dst[k];
  }
  return sw_group_any(any | on);
}
