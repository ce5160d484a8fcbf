/*
 * Defines the contract's two process-wide variables, both zero at start.
 */
#include "core/cpu/cpu.h"

u32 g_psx_last_fn_entry = 0;
s32 g_psx_cps_mode = 0;
