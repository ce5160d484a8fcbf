// Whether the record of every dispatched address takes its slow road:
// non-zero while an optional party of it is on (the mod runtime's hook, text
// translation, the parity trace, an awaited game start or the entry trace).
// A table that switches a party marks the word stale; the record works the
// word out again before it next looks at it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern u32 g_fntrace_parties;
#define PSX_DISPATCH_PARTIES_STALE 0x80000000u

PSX_INLINE void psx_dispatch_parties_stale(void) { g_fntrace_parties |= PSX_DISPATCH_PARTIES_STALE; }

PSX_EXTERN_C_END
