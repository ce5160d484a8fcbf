// Private to core/bus.
// The bus's view of the two mod windows.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Host bytes of an access of `size` bytes at guest address `addr` that lies
// wholly inside an allocated part of the GPU window or of the expansion
// window (tested in that order); null otherwise. Only for non-RAM addresses.
u8 *mod_window_lookup(u32 addr, u32 size);

PSX_EXTERN_C_END
