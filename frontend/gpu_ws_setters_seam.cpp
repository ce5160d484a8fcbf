// SEAM: the OpenGL renderer replaces this file.
#include "frontend/gpu_ws_setters.h"

void gl_renderer_set_wide_fast(int) {}
