// Private to gpu.
// The screen colour model: a table from every 15-bit colour to the RGB a
// television of the chosen kind would show.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Screen kinds.
enum { SCREEN_RAW = 0, SCREEN_CRT = 1, SCREEN_COMPOSITE = 2, SCREEN_TRINITRON = 3 };

typedef struct ColorLutConfig {
  int kind;
  double strength; // negative: the kind's default
  int gamut;       // 1: wide-gamut display primaries, else sRGB
} ColorLutConfig;

// 32,768 entries of red, green, blue for the 15-bit colour i (red bits 0-4,
// green 5-9, blue 10-14), then a flag: 1 for the plain pass-through table.
typedef struct ColorLut {
  u8 rgb[32768 * 3];
  u8 passthrough;
} ColorLut;

// Null when the table cannot be allocated. No configuration or kind 0
// gives the pass-through table.
ColorLut *color_lut_create(const ColorLutConfig *cfg);
void color_lut_destroy(ColorLut *lut);
int color_lut_is_passthrough(const ColorLut *lut);
void color_lut_map555(const ColorLut *lut, u16 pixel, u8 *r, u8 *g, u8 *b);

// "raw", "crt", "composite", "trinitron" (exact); false and kind untouched otherwise.
bool screen_kind_from_name(const char *name, int *kind);

PSX_EXTERN_C_END
