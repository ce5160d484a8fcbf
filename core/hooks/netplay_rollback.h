// The netplay rollback's entry points; netplay is not available in this build.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Offers a pc to resume at when a top-level dispatch ends with nowhere to go.
int psx_netplay_rb_recover_null_pc(CPUState *cpu, u32 *pc_out);
u32 psx_netplay_rb_sticky_bb_pc(void);

PSX_EXTERN_C_END
