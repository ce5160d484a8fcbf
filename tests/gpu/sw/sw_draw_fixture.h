// Reading back what a primitive drew: row spans, pixel counts and the
// scaled buffer and widened surface.
#pragma once

#include "tests/gpu/sw/sw_fixture.h"

#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_wide.h"

#include <utility>
#include <vector>

class SwDrawTest : public SwTest {
 protected:
  using Span = std::pair<int, int>; // [first, end); {0, 0} for an empty row

  // A row's drawn columns of buf (row length `width`) in [x0, x0 + w);
  // {-1, -1} when they are not contiguous.
  static Span row_span(const uint16_t *buf, int width, int y, int x0, int w) {
    int first = -1, end = -1;
    for (int x = x0; x < x0 + w; ++x) {
      if (!buf[size_t(y) * size_t(width) + size_t(x)]) continue;
      if (first < 0)
        first = x;
      else if (end != x)
        return {-1, -1};
      end = x + 1;
    }
    return first < 0 ? Span{0, 0} : Span{first, end};
  }
  std::vector<Span> spans(int y0, int n, int x0 = 0, int w = 64) {
    std::vector<Span> out;
    for (int y = y0; y < y0 + n; ++y) out.push_back(row_span(vram.data(), 1024, y, x0, w));
    return out;
  }
  std::vector<Span> hr_spans(int y0, int n, int x0 = 0, int w = 128) {
    std::vector<Span> out;
    for (int y = y0; y < y0 + n; ++y) out.push_back(row_span(g_hr, g_hr_w, y, x0, w));
    return out;
  }
  std::vector<Span> wide_spans(int y0, int n, int x0 = 0, int w = 256) {
    std::vector<Span> out;
    for (int y = y0; y < y0 + n; ++y)
      out.push_back(row_span(g_wide_cur, g_scale * g_wide_w, y, x0, w));
    return out;
  }
  int count(const uint16_t *buf, int width, int x, int y, int w, int h) {
    int n = 0;
    for (int r = y; r < y + h; ++r)
      for (int c = x; c < x + w; ++c) n += buf[size_t(r) * size_t(width) + size_t(c)] != 0;
    return n;
  }
  int count_vram(int x, int y, int w, int h) { return count(vram.data(), 1024, x, y, w, h); }
  uint16_t hr(int x, int y) { return g_hr[size_t(y) * size_t(g_hr_w) + size_t(x)]; }
  uint16_t wide(int x, int y) {
    return g_wide_cur[size_t(y) * size_t(g_scale) * size_t(g_wide_w) + size_t(x)];
  }
  // Scale 2 with the widened surface of the frame buffer at column 0
  // current: W 424, M 52.
  void scale2_wide() {
    sw_renderer_set_scale(2);
    sw_wide_configure(424, 52);
    sw_wide_set_target(0);
  }
};

inline uint16_t rgb(int r, int g, int b) { return uint16_t(r | g << 5 | b << 10); }
