// Pictures and placement of the OSD elements, shared by every presenter.
#pragma once

#include "core/types/types.h"

#define OSD_TEXT_MAX_CHARS 64
#define OSD_TEXT_H 24
#define OSD_TEXT_MAX_W (16 * OSD_TEXT_MAX_CHARS + 8)
#define OSD_VOL_W 32
#define OSD_VOL_H 240

#define OSD_COLOR_BG 0xFF202020u
#define OSD_COLOR_FG 0xFFFFFFFFu
#define OSD_COLOR_FRAME 0xFFE0E0E0u

PSX_EXTERN_C_BEGIN

// Draws text as a strip of doubled glyphs into dst (OSD_TEXT_MAX_W x
// OSD_TEXT_H pixels of room) and returns its width; rows are that width
// apart. Characters outside 32..126 draw as '?'.
int osd_rasterize_text(u32 *dst, const char *text);

// The 32 x 240 bar for percent (clamped to 0..100).
void osd_draw_volume_bar(u32 *dst, int percent);

typedef struct OsdLayout {
  int w, h; // the output size used
  int scale;
  int margin;
  int text_x, text_y, text_w, text_h;
  int vol_x, vol_y, vol_w, vol_h;
} OsdLayout;

// Placement over an output of w x h pixels (non-positive sizes count as
// 640 x 480) for a text strip of text_w x text_h.
void osd_layout(int w, int h, int text_w, int text_h, OsdLayout *out);

// Height and top row of the rewind strip (image_h rows) over an output
// height out_h at slide 0 (hidden) .. 1 (shown).
void osd_rewind_place(int image_h, int out_h, float slide, int *draw_h, int *y);

PSX_EXTERN_C_END
