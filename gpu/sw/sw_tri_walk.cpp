// Vertex order, edge stepping and the fill rule of the software triangles.
#include "gpu/sw/sw_tri_walk.h"

#include <math.h>
#include <stdint.h>

namespace {

constexpr int64_t kOne = int64_t(1) << 32;
// Just under one in 32.32: x(y) becomes the ceiling of the exact edge
// position while exact integers stay put.
constexpr int64_t kCeil = 0xFFFFF800;

struct Edge {
  const SwTriPoint *a, *b;
  int64_t base, step, dy;
};

Edge make_edge(const SwTriPoint *a, const SwTriPoint *b) {
  Edge e{a, b, int64_t(a->x) * kOne + kCeil, 0, int64_t(b->y) - a->y};
  const int64_t dx = int64_t(b->x) - a->x, dy = e.dy;
  if (dy > 0) {
    // Rounded away from zero.
    const int64_t bias = dx > 0 ? dy - 1 : (dx < 0 ? -(dy - 1) : 0);
    e.step = (dx * kOne + bias) / dy;
  }
  return e;
}

// Evaluated afresh per row from the upper end: no accumulated error.
int edge_x(const Edge &e, int y) { return int((e.base + e.step * (int64_t(y) - e.a->y)) >> 32); }

void edge_attrs(const Edge &e, int y, int nattr, int trunc_edges, float *out) {
  const float t = float(int64_t(y) - e.a->y) / float(e.dy > 0 ? e.dy : 1);
  for (int k = 0; k < nattr; ++k) {
    float d = t * (e.b->attr[k] - e.a->attr[k]);
    if (trunc_edges) d = truncf(d);
    out[k] = e.a->attr[k] + d;
  }
}

} // namespace

extern "C" void sw_tri_walk(const RasterTarget *t, const SwTriPoint p[3], int nattr,
                            int trunc_edges, SwTriSpanFn fn, const void *ctx) {
  const SwTriPoint *a = &p[0], *b = &p[1];
  if (p[0].y > p[1].y) {
    a = &p[1];
    b = &p[0];
  }
  const SwTriPoint *top, *mid, *bot;
  if (p[2].y < a->y) {
    top = &p[2];
    mid = a->y < b->y ? a : b;
    bot = a->y < b->y ? b : a;
  } else {
    top = a;
    mid = p[2].y < b->y ? &p[2] : b;
    bot = p[2].y < b->y ? b : &p[2];
  }
  if (bot->y <= top->y) return;

  const Edge long_edge = make_edge(top, bot);
  const Edge upper = make_edge(top, mid);
  const Edge lower = make_edge(mid, bot);

  int y0 = top->y > t->clip_y1 ? top->y : t->clip_y1;
  if (y0 < 0) y0 = 0;
  int y1 = bot->y - 1 < t->clip_y2 ? bot->y - 1 : t->clip_y2;
  if (y1 > t->height - 1) y1 = t->height - 1;

  SwTriSpan span{}; // attributes past nattr read as 0
  for (int y = y0; y <= y1; ++y) {
    const Edge &short_edge = y < mid->y ? upper : lower;
    const int xa = edge_x(long_edge, y), xb = edge_x(short_edge, y);
    const bool long_left = xa <= xb;
    span.xl = long_left ? xa : xb;
    span.xr = long_left ? xb : xa;
    span.x_begin = span.xl > t->clip_x1 ? span.xl : t->clip_x1;
    span.x_end = span.xr < t->clip_x2 + 1 ? span.xr : t->clip_x2 + 1;
    if (span.x_begin < 0) span.x_begin = 0;
    if (span.x_end > t->width) span.x_end = t->width;
    if (span.x_begin >= span.x_end) continue;
    span.y = y;
    edge_attrs(long_edge, y, nattr, trunc_edges, long_left ? span.left : span.right);
    edge_attrs(short_edge, y, nattr, trunc_edges, long_left ? span.right : span.left);
    fn(t, &span, ctx);
  }
}
