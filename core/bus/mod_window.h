// Private to core/bus.
// The bus's view of the two mod windows.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Nonzero once either window holds an allocation (they only grow): until a
// mod allocates, port and scratchpad accesses skip the lookup.
extern u32 g_mod_window_used;

u8 *mod_window_find(u32 addr, u32 size);

// Host bytes of an access of `size` bytes at guest address `addr` that lies
// wholly inside an allocated part of the GPU window or of the expansion
// window (tested in that order); null otherwise. Only for non-RAM addresses.
PSX_INLINE u8 *mod_window_lookup(u32 addr, u32 size) {
  return g_mod_window_used ? mod_window_find(addr, size) : nullptr;
}

PSX_EXTERN_C_END
