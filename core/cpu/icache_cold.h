// Public header of core/cpu.
// The line fetch for a caller that has already found pc's tag not holding
// it: the fill road without the tag compare.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

// As psx_icache_fetch_miss, where g_psx_icache_tv[(pc & 0xFFC) / 4] != pc.
void psx_icache_fetch_cold(CPUState *cpu, u32 pc);

PSX_EXTERN_C_END
