// What the renderers ask the widescreen engine about backdrop primitives.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Backdrop stretch settings of the renderers' wide pass: on (default 1) and
// the stretch percentage (0, the default, stretches to the widened width).
extern int g_ws_bd_stretch_on;
extern int g_ws_bd_stretch_pct;

// The primitive being drawn: 0 not a backdrop, 1 backdrop, 2 textured edge.
int psx_ws_prim_in_backdrop(void);

#ifdef __cplusplus
}
#endif
