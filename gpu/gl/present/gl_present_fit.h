// Where a picture goes in the window: letterbox fits and the placement of
// short and partly visible CPU pictures (inside gpu/gl only).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct GlViewport {
  int x, y, w, h; // from the window's top left
} GlViewport;

// The largest num:den area centred in a win_w x win_h window.
GlViewport gl_fit_letterbox(int win_w, int win_h, int num, int den);
// A held picture of tw x th fitted at its own aspect.
GlViewport gl_fit_own_aspect(int win_w, int win_h, int tw, int th);
// A CPU picture of w x h with visible width v inside the fitted area:
// short pictures (1-191 lines) keep their height relative to 240 lines and
// are centred vertically; 1 <= v < w shows only the left v columns.
// *u_right gets the right texture coordinate.
GlViewport gl_fit_cpu_picture(GlViewport fitted, int w, int h, int v, float *u_right);

PSX_EXTERN_C_END
