#include "core/diag/debug_state.h"

CPUState *debug_cpu_ptr = nullptr;
u32 g_debug_current_func_addr = 0;
u32 g_debug_last_store_pc = 0;
