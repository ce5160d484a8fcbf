// Public header of core/cpu.
// Main RAM as the CPU's timed loads read it: its size and host address. The
// bus owns the array and decodes every other access.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_RAM_SIZE 0x200000u
#define PSX_RAM_MASK 0x1FFFFFu

// Host address of main RAM; the load fast path of translated code reads it
// directly at (guest address & PSX_RAM_MASK).
extern u8 *const g_psx_ram;

PSX_EXTERN_C_END
