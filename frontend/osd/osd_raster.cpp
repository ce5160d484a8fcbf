/*
 * Draws the text strip and volume bar into the caller's ARGB buffers and computes their place on
 * an output of any size. The pictures keep a fixed size; the layout supplies the enlarged size to
 * draw them at. Text is drawn before it is placed, because the returned width is both its row
 * pitch and an input to the layout.
 */
#include "frontend/osd/osd.h"

#include <string.h>

#include "frontend/osd/osd_font.h"

static const u8 *glyph_for(unsigned char c) {
  if (c < OSD_FONT_FIRST || c >= OSD_FONT_FIRST + OSD_FONT_GLYPHS) c = '?';
  return &FONT8X8[(c - OSD_FONT_FIRST) * 8];
}

int osd_rasterize_text(u32 *dst, const char *text) {
  // Null gives an empty strip 8 pixels wide; longer text is cut at 64 characters.
  size_t chars = text ? strnlen(text, OSD_TEXT_MAX_CHARS) : 0;
  const int w = 16 * (int)chars + 8;
  for (int i = 0; i < w * OSD_TEXT_H; ++i) dst[i] = OSD_COLOR_BG;
  for (size_t j = 0; j < chars; ++j) {
    const u8 *g = glyph_for((unsigned char)text[j]);
    for (int k = 0; k < 8; ++k)
      for (int i = 0; i < 8; ++i) {
        if (!(g[k] & (1u << i))) continue;
        const int x = 16 * (int)j + 4 + 2 * i;
        u32 *row = dst + (4 + 2 * k) * w;
        row[x] = row[x + 1] = OSD_COLOR_FG;
        row[w + x] = row[w + x + 1] = OSD_COLOR_FG;
      }
  }
  return w;
}

void osd_draw_volume_bar(u32 *dst, int percent) {
  const int p = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  // 232 is the height inside the two 4-pixel frames, and 50 rounds to nearest: 50 percent fills
  // 116 rows, 120 to 235.
  const int fill = (p * 232 + 50) / 100;
  for (int y = 0; y < OSD_VOL_H; ++y)
    for (int x = 0; x < OSD_VOL_W; ++x) {
      u32 c = OSD_COLOR_BG;
      if (y < 4 || y >= OSD_VOL_H - 4 || x < 4 || x >= OSD_VOL_W - 4)
        c = OSD_COLOR_FRAME;
      else if (y >= 236 - fill)
        c = OSD_COLOR_FG;
      dst[y * OSD_VOL_W + x] = c;
    }
}

void osd_layout(int w, int h, int text_w, int text_h, OsdLayout *out) {
  if (w <= 0) w = 640;
  if (h <= 0) h = 480;
  // Whole steps of 480 rows, held to 1..8: 1080 rows give scale 2 and a margin of 16.
  int s = h / 480;
  s = s < 1 ? 1 : s > 8 ? 8 : s;
  const int m = 8 * s;
  out->w = w;
  out->h = h;
  out->scale = s;
  out->margin = m;
  out->text_x = m;
  out->text_y = m;
  out->text_w = text_w * s;
  out->text_h = text_h * s;
  out->vol_w = OSD_VOL_W * s;
  out->vol_h = OSD_VOL_H * s;
  out->vol_x = w - m - out->vol_w > 0 ? w - m - out->vol_w : m;
  out->vol_y = h > out->vol_h ? (h - out->vol_h) / 2 : m;
}

void osd_rewind_place(int image_h, int out_h, float slide, int *draw_h, int *y) {
  const long long area = (long long)image_h * out_h;
  // Scales the strip from a 480-row screen, unless that would leave fewer than 8 rows (3840 /
  // 480).
  const int u = area >= 3840 ? (int)(area / 480) : image_h;
  *draw_h = u;
  *y = out_h - (int)(u * slide + 0.5f);
}
