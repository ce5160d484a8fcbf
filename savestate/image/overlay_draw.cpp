// The overlay primitives; every write is clipped to the canvas.
#include "savestate/image/overlay_draw.h"

// Draws text, rectangles and button glyphs pixel by pixel. Every primitive ends in put, which
// drops coordinates outside the canvas, so callers may pass positions that are partly or wholly
// off it. Pixels are overwritten without blending.
static void put(const OverlayCanvas *c, int x, int y, u32 colour) {
  if (x >= 0 && y >= 0 && x < c->w && y < c->h) c->px[y * c->w + x] = colour;
}

extern "C" void overlay_draw_text(const OverlayCanvas *c, int x, int y, const char *text, u32 colour, int scale) {
  if (!text) return;
  if (scale < 1) scale = 1;
  // Each character advances by a full cell, 8 pixels at scale 1 and 16 at scale 2; a line break
  // has no special handling.
  for (; *text; ++text, x += 8 * scale) {
    const u8 *g = overlay_glyph(*text);
    for (int i = 0; i < 8; ++i)
      for (int k = 0; k < 8; ++k)
        if (g[i] >> k & 1)
          for (int sy = 0; sy < scale; ++sy)
            for (int sx = 0; sx < scale; ++sx) put(c, x + k * scale + sx, y + i * scale + sy, colour);
  }
}

extern "C" void overlay_fill_rect(const OverlayCanvas *c, int x, int y, int w, int h, u32 colour) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) put(c, x + i, y + j, colour);
}

extern "C" void overlay_stroke_rect(const OverlayCanvas *c, int x, int y, int w, int h, u32 colour) {
  for (int i = 0; i < w; ++i) {
    put(c, x + i, y, colour);
    put(c, x + i, y + h - 1, colour);
  }
  for (int j = 0; j < h; ++j) {
    put(c, x, y + j, colour);
    put(c, x + w - 1, y + j, colour);
  }
}

static int iabs(int v) { return v < 0 ? -v : v; }

extern "C" void overlay_draw_button(const OverlayCanvas *c, int x, char kind, const OverlayButtonStyle *style) {
  const int cx = x + 9, cy = style->centre_y;
  if (kind == 'o') {
    for (int dy = -8; dy <= 8; ++dy)
      for (int dx = -8; dx <= 8; ++dx) {
        // Squared distances avoid a root: radius 8 bounds the disc and radius 5 its hollow. The
        // offset (3, 4) gives 25 and is inner, (6, 0) gives 36 and is ring.
        const int d2 = dx * dx + dy * dy;
        if (d2 <= 64) put(c, cx + dx, cy + dy, d2 <= 25 ? style->ring_inner : 0xFFFF6B6Bu);
      }
  } else if (kind == 'x') {
    for (int j = 0; j < 12; ++j)
      for (int i = 0; i < 12; ++i)
        if (iabs(i - j) <= 1 || iabs(i + j - 11) <= 1) put(c, x + 3 + i, cy - 6 + j, 0xFF5FA8FFu);
  } else if (kind == 's' && style->has_square) {
    for (int j = 0; j < 13; ++j)
      for (int i = 0; i < 13; ++i)
        if (i < 2 || i > 10 || j < 2 || j > 10) put(c, x + 3 + i, cy - 6 + j, 0xFFFF7EB6u);
  } else {
    for (int j = 0; j < 15; ++j)
      for (int i = 0; i < 15; ++i)
        if ((i >= 5 && i <= 9) || (j >= 5 && j <= 9)) put(c, x + 2 + i, cy - 7 + j, 0xFFD7DCE6u);
  }
}
