// Vertex order, edge stepping and the fill rule of the software triangles.
#include "gpu/sw/sw_tri_walk.h"

#include <stdint.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int64_t kOne = int64_t(1) << 32;
// Just under one in 32.32: x(y) becomes the ceiling of the exact edge
// position while exact integers stay put.
constexpr int64_t kCeil = 0xFFFFF800;

struct Edge {
  int64_t base, step;
  int y0;
};

Edge make_edge(int xa, int ya, int xb, int yb) {
  Edge e{int64_t(xa) * kOne + kCeil, 0, ya};
  const int64_t dx = int64_t(xb) - xa, dy = int64_t(yb) - ya;
  if (dy > 0) {
    // Rounded away from zero.
    const int64_t bias = dx > 0 ? dy - 1 : (dx < 0 ? -(dy - 1) : 0);
    e.step = (dx * kOne + bias) / dy;
  }
  return e;
}

// x at row y as an exact 32.32 value; stepping it down the rows stays exact.
int64_t edge_at(const Edge &e, int y) { return e.base + e.step * (int64_t(y) - e.y0); }

// The columns of one row between the edges at xa and xb, inside [lo, hi).
inline void put_row(int64_t xa, int64_t xb, int lo, int hi, int16_t *begin_out,
                    int16_t *end_out) {
  const int a = int(xa >> 32), b = int(xb >> 32);
  const int xl = a <= b ? a : b, xr = a <= b ? b : a;
  const int begin = xl > lo ? xl : lo, end = xr < hi ? xr : hi;
  *begin_out = int16_t(begin < end ? begin : 0);
  *end_out = int16_t(begin < end ? end : 0);
}

// Rows [0, n) between two edges at xa and xb on the first row.
void put_rows(int64_t xa, int64_t sa, int64_t xb, int64_t sb, int n, int lo, int hi,
              int16_t *begin_out, int16_t *end_out) {
  int i = 0;
#if defined(__SSE2__)
  // Four rows at a time: the edges' whole columns (the high halves) packed
  // to 16 bits with saturation. With the clip bounds inside 16 bits, the
  // clamped columns and which rows are empty come out as in 32 bits.
  const int fits = lo >= INT16_MIN && lo <= INT16_MAX && hi >= INT16_MIN && hi <= INT16_MAX;
  const __m128i step_a = _mm_set1_epi64x(4 * sa), step_b = _mm_set1_epi64x(4 * sb);
  __m128i a01 = _mm_set_epi64x(xa + sa, xa), a23 = _mm_set_epi64x(xa + 3 * sa, xa + 2 * sa);
  __m128i b01 = _mm_set_epi64x(xb + sb, xb), b23 = _mm_set_epi64x(xb + 3 * sb, xb + 2 * sb);
  const __m128i lo16 = _mm_set1_epi16(int16_t(lo)), hi16 = _mm_set1_epi16(int16_t(hi));
  // The last four may run up to three rows past n, into the room the
  // rows keep for them (or into the lower edge's first rows, which its
  // walk writes next).
  for (; fits && i < n; i += 4) {
    const __m128i a = _mm_castps_si128(
        _mm_shuffle_ps(_mm_castsi128_ps(a01), _mm_castsi128_ps(a23), _MM_SHUFFLE(3, 1, 3, 1)));
    const __m128i b = _mm_castps_si128(
        _mm_shuffle_ps(_mm_castsi128_ps(b01), _mm_castsi128_ps(b23), _MM_SHUFFLE(3, 1, 3, 1)));
    const __m128i pa = _mm_packs_epi32(a, a), pb = _mm_packs_epi32(b, b);
    const __m128i begin = _mm_max_epi16(_mm_min_epi16(pa, pb), lo16);
    const __m128i end = _mm_min_epi16(_mm_max_epi16(pa, pb), hi16);
    const __m128i some = _mm_cmpgt_epi16(end, begin);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(begin_out + i), _mm_and_si128(begin, some));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(end_out + i), _mm_and_si128(end, some));
    a01 = _mm_add_epi64(a01, step_a);
    a23 = _mm_add_epi64(a23, step_a);
    b01 = _mm_add_epi64(b01, step_b);
    b23 = _mm_add_epi64(b23, step_b);
  }
  xa += sa * i;
  xb += sb * i;
#endif
  for (; i < n; ++i, xa += sa, xb += sb) put_row(xa, xb, lo, hi, begin_out + i, end_out + i);
}

} // namespace

extern "C" void sw_tri_rows(const RasterTarget *t, const int xs[3], const int ys[3],
                            SwTriRows *out) {
  out->y0 = 0;
  out->n = 0;
  int a = 0, b = 1;
  if (ys[0] > ys[1]) {
    a = 1;
    b = 0;
  }
  int top, mid, bot;
  if (ys[2] < ys[a]) {
    top = 2;
    mid = ys[a] < ys[b] ? a : b;
    bot = ys[a] < ys[b] ? b : a;
  } else {
    top = a;
    mid = ys[2] < ys[b] ? 2 : b;
    bot = ys[2] < ys[b] ? b : 2;
  }
  if (ys[bot] <= ys[top]) return;

  const Edge long_edge = make_edge(xs[top], ys[top], xs[bot], ys[bot]);
  const Edge upper = make_edge(xs[top], ys[top], xs[mid], ys[mid]);
  const Edge lower = make_edge(xs[mid], ys[mid], xs[bot], ys[bot]);

  int y0 = ys[top] > t->clip_y1 ? ys[top] : t->clip_y1;
  if (y0 < 0) y0 = 0;
  int y1 = ys[bot] - 1 < t->clip_y2 ? ys[bot] - 1 : t->clip_y2;
  if (y1 > t->height - 1) y1 = t->height - 1;
  if (y1 < y0) return;

  const int clip_end = t->clip_x2 + 1 < t->width ? t->clip_x2 + 1 : t->width;
  const int clip_begin = t->clip_x1 > 0 ? t->clip_x1 : 0;
  out->y0 = y0;
  out->n = y1 - y0 + 1;
  // Rows above the middle vertex pair the long edge with the upper one,
  // the others with the lower one.
  auto walk = [&](const Edge &short_edge, int from, int to) {
    if (to > from)
      put_rows(edge_at(long_edge, from), long_edge.step, edge_at(short_edge, from),
               short_edge.step, to - from, clip_begin, clip_end, out->x_begin + (from - y0),
               out->x_end + (from - y0));
  };
  const int split = ys[mid] < y0 ? y0 : (ys[mid] > y1 + 1 ? y1 + 1 : ys[mid]);
  walk(upper, y0, split);
  walk(lower, split, y1 + 1);
}
