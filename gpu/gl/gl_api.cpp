// Resolving the entry-point table for the current context.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_api.h"

#include <SDL.h>

#include <stdio.h>

// Fills the one shared table of OpenGL function pointers through a replaceable lookup. A resolver
// must be installed before gl_api_load runs, since only that call uses it.
GlApi g_gl;

static void *sdl_resolve(const char *name) { return SDL_GL_GetProcAddress(name); }

static GlResolver s_resolver = sdl_resolve;

extern "C" {

void gl_api_install_resolver(GlResolver resolver) {
  s_resolver = resolver ? resolver : sdl_resolve;
}

int gl_api_load(void) {
  // Clearing first means that after a failure the missing entry and those behind it are null, not
  // left from an earlier load.
  g_gl = GlApi{};
#define GL_API_RESOLVE(type, name)                                                                 \
  g_gl.name = reinterpret_cast<type>(s_resolver("gl" #name));                                      \
  if (!g_gl.name) {                                                                                \
    printf("vantrelix: GL entry point gl" #name " missing\n");                                     \
    return 0;                                                                                      \
  }
  GL_API_ENTRY_POINTS(GL_API_RESOLVE)
#undef GL_API_RESOLVE
  return 1;
}

} // extern "C"
