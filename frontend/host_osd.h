// The on-screen display: timed messages, status text and the volume bar.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Images are 32-bit pixels, blue, green, red, alpha in memory. Any
// out-pointer may be null.
void host_osd_push(const char *text, int duration_ms);
// Null or empty clears the status line.
void host_osd_set_status(const char *text);
void host_osd_show_volume(int percent, int duration_ms);
int host_volume_get(void);
// Changes the output volume by delta percent and shows the bar.
void host_volume_adjust(int delta);
int host_osd_image(u32 **pixels, int *width, int *height);
int host_osd_volume_image(u32 **pixels, int *width, int *height);
int host_osd_needs_present(void);
void host_osd_present_done(void);

PSX_EXTERN_C_END
