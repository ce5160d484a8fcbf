// Letterbox arithmetic (integer, truncating).
#include "gpu/gl/present/present.h"
#include "gpu/gl/present/gl_present_fit.h"

namespace {

// Computes viewports in window pixels, with 64-bit products so large windows cannot overflow. Two
// functions fit a ratio or a picture's own aspect into the window; the third shrinks such a
// rectangle for short or partly visible pictures.
int at_least_1(long long v) { return v < 1 ? 1 : int(v); }

} // namespace

extern "C" {

GlViewport gl_fit_letterbox(int win_w, int win_h, int num, int den) {
  if (num <= 0 || den <= 0) num = 4, den = 3;
  long long w = win_w, h = (long long)win_w * den / num;
  // Full width is tried first. A 1920x1080 window at 4:3 gives h 1440, which is too tall, so the
  // height decides: w 1440, x 240.
  if (win_h < h) {
    w = (long long)win_h * num / den;
    h = win_h;
  }
  return GlViewport{int((win_w - w) / 2), int((win_h - h) / 2), int(w), int(h)};
}

GlViewport gl_fit_own_aspect(int win_w, int win_h, int tw, int th) {
  if (tw <= 0 || th <= 0) return GlViewport{0, 0, win_w, win_h};
  const long long a = (long long)tw * win_h, b = (long long)th * win_w;
  if (a == b) return GlViewport{0, 0, win_w, win_h};
  if (a < b) {
    const int w = at_least_1(a / th);
    return GlViewport{(win_w - w) / 2, 0, w, win_h};
  }
  const int h = at_least_1((long long)win_w * th / tw);
  return GlViewport{0, (win_h - h) / 2, win_w, h};
}

GlViewport gl_fit_cpu_picture(GlViewport f, int w, int h, int v, float *u_right) {
  GlViewport r = f;
  if (h >= 1 && h <= 191) {
    r.h = at_least_1((long long)h * f.h / 240);
    r.y = f.y + (f.h - r.h) / 2;
  }
  float right = w >= 1 ? 1.0f - 0.5f / float(w) : 1.0f;
  if (v >= 1 && v < w) {
    r.w = at_least_1((long long)v * f.w / w);
    // Half a texel is taken off so that linear filtering does not blend in the first hidden
    // column. With v 256 of w 320 this is 0.8 - 0.0015625.
    right = float(v) / float(w) - 0.5f / float(w);
  }
  if (u_right) *u_right = right;
  return r;
}

} // extern "C"
