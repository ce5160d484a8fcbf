// Vertex order, edge stepping and the fill rule of the software triangles.
#include "gpu/sw/sw_tri_walk.h"

#include <stdint.h>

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
    int64_t xa = edge_at(long_edge, from), xb = edge_at(short_edge, from);
    for (int y = from; y < to; ++y, xa += long_edge.step, xb += short_edge.step) {
      const int a = int(xa >> 32), b = int(xb >> 32);
      const int xl = a <= b ? a : b, xr = a <= b ? b : a;
      const int begin = xl > clip_begin ? xl : clip_begin, end = xr < clip_end ? xr : clip_end;
      out->x_begin[y - y0] = int16_t(begin < end ? begin : 0);
      out->x_end[y - y0] = int16_t(begin < end ? end : 0);
    }
  };
  const int split = ys[mid] < y0 ? y0 : (ys[mid] > y1 + 1 ? y1 + 1 : ys[mid]);
  walk(upper, y0, split);
  walk(lower, split, y1 + 1);
}
