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

// Evaluated afresh per row from the upper end: no accumulated error.
int edge_x(const Edge &e, int y) { return int((e.base + e.step * (int64_t(y) - e.y0)) >> 32); }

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
  for (int y = y0; y <= y1; ++y) {
    const Edge &short_edge = y < ys[mid] ? upper : lower;
    const int xa = edge_x(long_edge, y), xb = edge_x(short_edge, y);
    const int xl = xa <= xb ? xa : xb, xr = xa <= xb ? xb : xa;
    const int begin = xl > clip_begin ? xl : clip_begin, end = xr < clip_end ? xr : clip_end;
    out->x_begin[y - y0] = int16_t(begin < end ? begin : 0);
    out->x_end[y - y0] = int16_t(begin < end ? end : 0);
  }
}
