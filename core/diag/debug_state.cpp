/*
 * Holds the registered CPU and reads ra (register 31) and sp (register 29) through it, or 0 while
 * unregistered.
 */
#include "core/diag/diag.h"

#include "core/cpu/cpu.h"

CPUState *debug_cpu_ptr = nullptr;
u32 g_debug_current_func_addr = 0;
u32 g_debug_last_store_pc = 0;

extern "C" void debug_server_set_cpu(CPUState *cpu) { debug_cpu_ptr = cpu; }
extern "C" u32 debug_guest_ra(void) { return debug_cpu_ptr ? debug_cpu_ptr->gpr[31] : 0; }
extern "C" u32 debug_guest_sp(void) { return debug_cpu_ptr ? debug_cpu_ptr->gpr[29] : 0; }
