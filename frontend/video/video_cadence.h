// Public header of frontend/video.
// Who sets the present rate: the driver's vertical sync or the wall-clock
// pacer. The decisions themselves are declared in frontend/video/host_video.h.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern int g_netplay_vsync_forced_off;
extern int g_vsync_confirmed_ineffective; // the self-check saw vsync not blocking
extern int g_present_vsync_disabled;      // slow software presents turned vsync off
extern u32 g_present_slow_count;

// A refresh rate this close to the console's lets vertical sync pace.
int present_rate_is_console_like(double hz);
// The swap interval the presenter may use (0 when the pacer paces).
int present_effective_swap_interval(void);

PSX_EXTERN_C_END
