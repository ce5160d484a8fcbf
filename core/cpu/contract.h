// Public header of core/cpu.
// Process-wide state of the translated-code contract.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Guest address of the last translated function entered at its top (BIOS
// code: with the top three bits cleared). Read by diagnostics only.
extern u32 g_psx_last_fn_entry;
// 1 once a translated collection declares the dispatcher-return calling style.
extern s32 g_psx_cps_mode;

PSX_EXTERN_C_END
