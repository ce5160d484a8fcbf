// The GP0 drawing commands: polygons, lines and rectangles (0x20-0x7F, polylines aside).
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Draws the complete command held in the GP0 command buffer.
void gp0_exec_draw_command(void);

PSX_EXTERN_C_END
