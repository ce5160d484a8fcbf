#include "frontend/sdl_host.h"

// SEAM: host_turn replaces this
void sdl_vblank_present(void) {}
