// The widened render targets' fast-path switch, set from game.toml and the
// debug server; kept here so that it holds whichever renderer is active.
#include "gpu/ws/gpu_ws_setters.h"

static int s_wide_fast = 1;

void gpu_ws_set_wide_fast(int on) { s_wide_fast = on != 0; }

int gpu_ws_wide_fast(void) { return s_wide_fast; }
