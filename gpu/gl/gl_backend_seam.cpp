#include "gpu/gl/gl_backend.h"

// SEAM: OpenGL back end replaces this
extern "C" const RendererBackend *gl_backend_get(void) { return nullptr; }
