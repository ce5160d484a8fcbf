// Public header of gpu/ws.
// What the renderers ask the widescreen engine about backdrop primitives.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Backdrop stretch settings of the renderers' wide pass: on (default 1) and
// the stretch percentage (0, the default, stretches to the widened width).
extern int g_ws_bd_stretch_on;
extern int g_ws_bd_stretch_pct;
// Backdrop phase threshold and mode, set by the debug server only.
// SEAM: backdrop_phase_tuning replaces these stored-only settings
extern int g_ws_bd_phase_thresh;
extern int g_ws_bd_phase_mode;
// The last wide pass's backdrop stretch: applied, primitives, current and base
// width, widened width and offset. No renderer fills them yet, so they read 0.
// SEAM: backdrop_stretch_stats replaces these inert counters
extern int g_bdg_applied, g_bdg_prims, g_bdg_cur, g_bdg_base, g_bdg_w, g_bdg_off;

// The primitive being drawn: 0 not a backdrop, 1 backdrop, 2 textured edge.
int psx_ws_prim_in_backdrop(void);

#ifdef __cplusplus
}
#endif
