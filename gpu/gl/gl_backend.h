// Public header of gpu/gl.
// What the OpenGL renderer offers the back-end selection. Optional slots it
// fills: 9 and 10 (precise and perspective triangles), 31-37 (widened render
// targets) and every presenting slot, 38-56 (the OpenGL presenter, its
// window and the card's VRAM, harmless while no context exists).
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
