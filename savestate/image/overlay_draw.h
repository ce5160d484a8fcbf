// Public header of savestate/image.
// Pixel primitives of the save-state menu and the rewind panel: 8 x 8 text in
// one fixed font, rectangles and the pad-button glyphs, over 0xAARRGGBB
// images. Everything outside the image is skipped.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct OverlayCanvas {
  u32 *px; // rows top to bottom
  int w, h;
} OverlayCanvas;

// The glyphs of 0x20..0x5A; lower case is drawn as capitals, anything else
// from 0x5B up as '?'. Returns the glyph's 8 rows, bit 0 leftmost.
const u8 *overlay_glyph(char c);
// scale 1 or 2; no background.
void overlay_draw_text(const OverlayCanvas *c, int x, int y, const char *text, u32 colour, int scale);
void overlay_fill_rect(const OverlayCanvas *c, int x, int y, int w, int h, u32 colour);
void overlay_stroke_rect(const OverlayCanvas *c, int x, int y, int w, int h, u32 colour);

typedef struct OverlayButtonStyle {
  int centre_y;    // the legend row the glyph is centred on
  u32 ring_inner;  // the colour that hollows the circle
  int has_square;  // 0: 's' draws the direction pad
} OverlayButtonStyle;

// kind 'o' circle, 'x' cross, 's' square, anything else the direction pad;
// about 17 x 17 pixels centred on (x + 9, centre_y).
void overlay_draw_button(const OverlayCanvas *c, int x, char kind, const OverlayButtonStyle *style);

PSX_EXTERN_C_END
