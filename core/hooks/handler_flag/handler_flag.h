// Whether the handler of a delivered interrupt runs, for the diagnostic rings
// below the interrupt controller that tag their records with it. The
// controller installs its query before main; until then, and when none is
// installed, no handler runs.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef int (*PsxHandlerFlagFn)(void);

// Null puts the default back.
void psx_handler_flag_install(PsxHandlerFlagFn query);
// Non-zero while a handler runs.
int psx_handler_flag(void);

PSX_EXTERN_C_END
