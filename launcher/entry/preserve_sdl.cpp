/*
 * Keeps the SDL hand-over choice and passes its opposite to the window code's quit switch.
 */
#include "launcher/entry/entry.h"
#include "launcher/window/window.h"

static int s_preserve_sdl = 0;

void vorlin_launcher_set_preserve_sdl(int preserve) {
  s_preserve_sdl = preserve != 0;
  launcher_platform_set_quit_sdl(!s_preserve_sdl);
}

int vorlin_launcher_preserve_sdl(void) { return s_preserve_sdl; }
