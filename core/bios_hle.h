// BIOS high-level emulation, as far as activation and the dispatch loop use it.
#pragma once

#include "core/cpu_state.h"

PSX_EXTERN_C_BEGIN

// Offered every dispatched address (top three bits cleared); non-zero means
// the routine's work is done and the guest returns to ra. Null when both
// tiers are off.
extern int (*g_psx_bios_hle_hook)(CPUState *cpu, u32 address);

// Switches the kernel-call and boot-skip tiers; (0, 0) removes the hook.
void psx_bios_hle_configure(int kernel_calls, int boot_skip);

PSX_EXTERN_C_END
