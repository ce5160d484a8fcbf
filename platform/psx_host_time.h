// Host services and front-end state that the machine reads.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

u64 psx_host_mono_ms(void);
// About `us` microseconds; 0 returns at once.
void psx_host_sleep_micros(u32 us);
// Capped at 1,000,000 ms; 0 returns at once.
void psx_host_sleep_ms(u32 ms);

// Presented vertical blanks since boot (the front end's s_frame_count).
u64 psx_host_frame_count(void);

// Set by the post-load probe while it measures after a savestate load.
extern int g_plp_cycle_diag;

PSX_EXTERN_C_END
