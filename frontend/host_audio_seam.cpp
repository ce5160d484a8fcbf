// SEAM: host_audio replaces this file.
#include "frontend/host_audio.h"

void sdl_audio_open(void) {}
void sdl_audio_update(int, int) {}
void sdl_audio_shutdown(void) {}
