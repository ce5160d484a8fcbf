/*
 * Prints a start-up warning to standard error first, then blocks on a message box unless headless.
 */
#include "frontend/launcher_warning.h"

#include <SDL.h>
#include <cstdio>

#include "frontend/host_settings.h"

int launcher_warning(const char *caption, const char *text) {
  const int written = std::fprintf(stderr, "%s: %s\n", caption, text);
  if (g_headless) return written;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr);
}
