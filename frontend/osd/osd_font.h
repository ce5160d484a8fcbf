// Public header of frontend/osd.
// The OSD's 8x8 glyphs: code points 32..126, eight row bytes each, bit i is
// column i from the left.
#pragma once

#include "core/types/types.h"

#define OSD_FONT_FIRST 32
#define OSD_FONT_GLYPHS 95

PSX_EXTERN_C_BEGIN

extern const u8 FONT8X8[OSD_FONT_GLYPHS * 8];

PSX_EXTERN_C_END
