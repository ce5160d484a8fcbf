// A back end that draws nothing: every required operation does nothing (or
// answers 0, scale 1). Optional slots it fills: 56, which keeps no VRAM of
// its own (answers 0); it presents nothing either. Tests put it in force with gr_use_table to run GPU code without a
// picture.
#pragma once

#include "gpu/renderer.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const RendererBackend NULL_BACKEND;

#ifdef __cplusplus
}
#endif
