// Public header of core/diag.
// What the diagnostics know of the running guest: the registered CPU and the last function and store.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Null until start-up registers the one CPU.
extern CPUState *debug_cpu_ptr;
extern u32 g_debug_current_func_addr;
extern u32 g_debug_last_store_pc;

// Registers the one CPU the diagnostics read.
void debug_server_set_cpu(CPUState *cpu);
// ra and sp of the registered CPU, 0 when none is registered.
u32 debug_guest_ra(void);
u32 debug_guest_sp(void);

PSX_EXTERN_C_END
