// The interpreter's pending load delay, as tests that look at the registers
// before each instruction need it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// 1 while a delayed load of kernel or ROM code is pending, with its register
// and value; *in_slot 1 when the next instruction is its delay slot (and
// sees the old value), 0 when the value lands before the next one runs.
int interp_ld_delay_pending(u32 *rt, u32 *value, int *in_slot);

PSX_EXTERN_C_END
