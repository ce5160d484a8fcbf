// Public header of overlay/capture.
// The millisecond clock auto-capture and autocompile time their waits by;
// tests put their own in.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

u64 overlay_now_ms(void);
// Null puts the host's monotonic clock back.
void overlay_clock_install(u64 (*now_ms)(void));

PSX_EXTERN_C_END
