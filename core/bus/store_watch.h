// Private to core/bus; include bus.h.
// Store diagnostics that want every RAM store, whatever its page: bit 0 the
// parity trace, bit 1 the card data watch. While 0, a store into a page no
// code-integrity note watches costs no call.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_STORE_DIAG_PARITY 1
#define PSX_STORE_DIAG_CARD 2
extern s32 g_psx_store_diag_armed;

PSX_EXTERN_C_END
