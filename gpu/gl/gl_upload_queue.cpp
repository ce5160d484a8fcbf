// Merging rules of the upload list.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_upload_queue.h"

#include "gpu/gl/gl_pipeline.h"

namespace {

// Keeps the list of waiting rectangles short without ever dropping a pixel inside VRAM. gl_upq_add
// caps the new rectangle, offers it to each entry in turn through merge_into and appends it only
// when none accepts. A grown entry is not compared with the others again, so entries may overlap.
bool contains(const GlUpRect &a, const GlUpRect &b) {
  return a.x0 <= b.x0 && a.y0 <= b.y0 && a.x1 >= b.x1 && a.y1 >= b.y1;
}

// Takes the new rectangle into an existing one when that loses nothing.
bool merge_into(GlUpRect &r, const GlUpRect &n) {
  if (contains(r, n)) return true;
  // Merging is exact when both share their rows and their columns overlap or just touch: 0..9 and
  // 10..19 join into 0..19, whereas 0..9 and 11..19 stay apart.
  const bool rows = r.y0 == n.y0 && r.y1 == n.y1 && n.x0 <= r.x1 + 1 && n.x1 + 1 >= r.x0;
  const bool cols = r.x0 == n.x0 && r.x1 == n.x1 && n.y0 <= r.y1 + 1 && n.y1 + 1 >= r.y0;
  if (!contains(n, r) && !rows && !cols) return false;
  r = gl_up_bound(r, n);
  return true;
}

GlUpRect capped(int x0, int y0, int x1, int y1) {
  return GlUpRect{x0, y0, gl_min_i(x1, GL_VRAM_W - 1), gl_min_i(y1, GL_VRAM_H - 1)};
}

} // namespace

extern "C" {

GlUpRect gl_up_bound(GlUpRect a, GlUpRect b) {
  return GlUpRect{gl_min_i(a.x0, b.x0), gl_min_i(a.y0, b.y0), gl_max_i(a.x1, b.x1), gl_max_i(a.y1, b.y1)};
}

int gl_upq_add(GlUpQueue *q, int x0, int y0, int x1, int y1) {
  if (x1 < x0 || y1 < y0) return GL_UPQ_QUEUED;
  const GlUpRect n = capped(x0, y0, x1, y1);
  for (int i = 0; i < q->n; ++i)
    if (merge_into(q->rects[i], n)) return GL_UPQ_QUEUED;
  if (q->n == GL_UPQ_MAX) return GL_UPQ_FULL;
  q->rects[q->n++] = n;
  return GL_UPQ_QUEUED;
}

void gl_upq_collapse(GlUpQueue *q, int x0, int y0, int x1, int y1) {
  GlUpRect all = capped(x0, y0, x1, y1);
  for (int i = 0; i < q->n; ++i) all = gl_up_bound(all, q->rects[i]);
  q->rects[0] = all;
  q->n = 1;
}

int gl_upq_split_transfer(int x, int y, int w, int h, GlUpRect out[4]) {
  if (w <= 0 || h <= 0) return 0;
  x &= GL_VRAM_W - 1;
  y &= GL_VRAM_H - 1;
  w = gl_min_i(w, GL_VRAM_W);
  h = gl_min_i(h, GL_VRAM_H);
  // With VRAM 1024 wide, x = 1000 and w = 100 give w0 = 24: columns 1000..1023, then 0..75.
  const int w0 = gl_min_i(w, GL_VRAM_W - x), h0 = gl_min_i(h, GL_VRAM_H - y);
  int n = 0;
  out[n++] = GlUpRect{x, y, x + w0 - 1, y + h0 - 1};
  if (w > w0) out[n++] = GlUpRect{0, y, w - w0 - 1, y + h0 - 1};
  if (h > h0) out[n++] = GlUpRect{x, 0, x + w0 - 1, h - h0 - 1};
  if (w > w0 && h > h0) out[n++] = GlUpRect{0, 0, w - w0 - 1, h - h0 - 1};
  return n;
}

} // extern "C"
