#include "frontend/sdl_host.h"

// SEAM: host_turn replaces this
void sdl_vblank_present(void) {}

// SEAM: host_audio replaces this
void sdl_audio_pump_midframe(void) {}
