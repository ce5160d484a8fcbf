// Entry points of the translated BIOS: its dispatch loop and the back end's two entries.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

void psx_dispatch_impl(CPUState *cpu, u32 pc, u32 stop_pc);
void ReduZERE_psx_dispatch(CPUState *cpu, u32 address);
void ReduZERE_psx_dispatch_call(CPUState *cpu, u32 address, u32 return_address);

PSX_EXTERN_C_END
