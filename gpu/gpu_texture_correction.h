// Public header of gpu.
// Perspective-correct texturing: the switch that hands the depths of precise
// vertices to the renderers.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Also switches precise-vertex tracking: on with this, else as geometry
// correction needs it.
void gpu_texture_correction_set(int on);
int gpu_texture_correction_enabled(void);
// Perspective set-ups the software rasteriser accepted.
u32 gpu_texture_correction_hits(void);

PSX_EXTERN_C_END
