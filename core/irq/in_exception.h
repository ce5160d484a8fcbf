// Public header of core/irq.
// Whether the handler of a delivered interrupt runs now: the recorders and
// services ask it; the diagnostic rings below the controller ask it through
// core/hooks/handler_flag/.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Non-zero while a host-delivered interrupt handler runs.
int psx_get_in_exception(void);

PSX_EXTERN_C_END
