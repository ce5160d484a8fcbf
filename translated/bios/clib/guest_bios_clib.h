// Guest data of the BIOS C library.
#pragma once

#include "core/types/types.h"

// Kernel RAM: the random generator's seed (random number, seed setter).
#define bios_clib_random_seed 0x00008548u
// Kernel RAM: where the tokenizer goes on when called with no string.
#define bios_clib_token_next 0x0000854Cu
// Kernel RAM: the error-number word of the string-to-number engine; it also
// stores its error numbers through the pointer at bios_boot_pointer.
#define bios_clib_error_number 0x00004C74u
