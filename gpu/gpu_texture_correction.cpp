/*
 * Holds the texture-correction switch, passes its effect on to precise-vertex tracking and reports
 * the software rasteriser's triangle count, whichever back end is active.
 */
#include "gpu/gpu_texture_correction.h"
#include "core/gte/gte.h"
#include "gpu/sw/sw.h"

static int s_texture_correction_enabled = 0;

extern "C" void gpu_texture_correction_set(int on) {
  s_texture_correction_enabled = on != 0;
  // Switching off here must not stop tracking that geometry correction still uses.
  pgxp_set_enabled(s_texture_correction_enabled ? 1 : gte_geometry_correction_enabled() != 0);
}

extern "C" int gpu_texture_correction_enabled(void) { return s_texture_correction_enabled; }

extern "C" u32 gpu_texture_correction_hits(void) { return (u32)sw_perspective_triangle_count(); }
