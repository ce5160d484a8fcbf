// The widened render targets' fast-path switch, set from game.toml.
#include "gpu/ws/ws.h"
#include "gpu/gl/wide/wide.h"

static int s_wide_fast = 1;

void gl_renderer_set_wide_fast(int on) { s_wide_fast = on != 0; }

int gl_renderer_get_wide_fast(void) { return s_wide_fast; }
