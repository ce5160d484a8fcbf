// The present-dirty tiles.
#include "gpu/gl/present/gl_present_dirty.h"

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_pipeline.h"

#include <stdint.h>

// Keeps a bitmap of VRAM tiles: marking sets bits, and a present tests them to decide whether to
// redraw and clears the ones it showed. The rectangle calls all lead to visit, which clips the
// inclusive rectangle in one place for marking, clearing and testing.
enum { BANDS = GL_VRAM_H / 16 };

static uint64_t s_present_dirty[BANDS];
static uint64_t s_dirty_marks = 0;

namespace {

enum Op { MARK, CLEAR, TEST };

// Applies op to the tiles of the rectangle; for TEST, 1 when one is marked.
int visit(int x0, int y0, int x1, int y1, Op op) {
  x0 = x0 < 0 ? 0 : x0;
  y0 = y0 < 0 ? 0 : y0;
  x1 = x1 > GL_VRAM_W - 1 ? GL_VRAM_W - 1 : x1;
  y1 = y1 > GL_VRAM_H - 1 ? GL_VRAM_H - 1 : y1;
  if (x1 < x0 || y1 < y0) return 0;
  const int c0 = x0 / 16, c1 = x1 / 16;
  // Columns 32 to 63 are tiles 2 and 3: two low bits shifted by 2 give binary 1100. All 64 tiles
  // are a case of their own because shifting a 64-bit value by 64 is undefined.
  const uint64_t bits = (c1 - c0 == 63 ? ~0ull : ((1ull << (c1 - c0 + 1)) - 1)) << c0;
  for (int b = y0 / 16; b <= y1 / 16; ++b) {
    if (op == MARK)
      s_present_dirty[b] |= bits;
    else if (op == CLEAR)
      s_present_dirty[b] &= ~bits;
    else if (s_present_dirty[b] & bits)
      return 1;
  }
  return 0;
}

} // namespace

extern "C" {

void gl_present_dirty_mark(int x0, int y0, int x1, int y1) {
  // Counts calls, not tiles, even when clipping leaves nothing to mark.
  ++s_dirty_marks;
  visit(x0, y0, x1, y1, MARK);
}

void gl_present_dirty_mark_all(void) { gl_present_dirty_mark(0, 0, GL_VRAM_W - 1, GL_VRAM_H - 1); }

int gl_present_dirty_any(int x0, int y0, int x1, int y1) { return visit(x0, y0, x1, y1, TEST); }

int gl_present_dirty_rows(int y0, int y1) { return visit(0, y0, GL_VRAM_W - 1, y1, TEST); }

void gl_present_dirty_clear(int x0, int y0, int x1, int y1) { visit(x0, y0, x1, y1, CLEAR); }

void gl_present_dirty_clear_rows(int y0, int y1) { visit(0, y0, GL_VRAM_W - 1, y1, CLEAR); }

uint64_t gl_present_dirty_marks_take(void) {
  const uint64_t n = s_dirty_marks;
  s_dirty_marks = 0;
  return n;
}

int gl_renderer_present_rect_dirty(int x, int y, int width, int height) {
  if (!g_gl_raster_ok || width <= 0 || height <= 0) return 0;
  return gl_present_dirty_any(x, y, x + width - 1, y + height - 1);
}

} // extern "C"
