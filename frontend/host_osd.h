// The on-screen display: timed messages, status text and the volume bar.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Images are 32-bit pixels, blue, green, red, alpha in memory. Any
// out-pointer may be null.
int host_osd_image(u32 **pixels, int *width, int *height);
int host_osd_volume_image(u32 **pixels, int *width, int *height);
int host_osd_needs_present(void);
void host_osd_present_done(void);

PSX_EXTERN_C_END
