// What the OpenGL renderer offers the back-end selection.
#pragma once

#include "gpu/renderer.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const RendererBackend GL_BACKEND;

// The OpenGL table, or null when the OpenGL renderer is not available.
const RendererBackend *gl_backend_get(void);

#ifdef __cplusplus
}
#endif
