// Whether the handler of a delivered interrupt runs, for the diagnostic rings
// below the interrupt controller that tag their records with it: the
// controller points the slot at its flag before main; until then, and when
// it points nowhere, no handler runs.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The flag in place, non-zero while a handler runs; read inline.
extern const u8 *g_psx_handler_flag;

// The flag must outlive its use; null puts the one that stays 0 back.
void psx_handler_flag_install(const u8 *flag);

PSX_INLINE int psx_handler_flag(void) { return *g_psx_handler_flag; }

PSX_EXTERN_C_END
