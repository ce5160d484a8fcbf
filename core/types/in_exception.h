// Public header of core/types.
// Whether the handler of a delivered interrupt runs now: recorders and
// services below the interrupt controller ask it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Non-zero while a host-delivered interrupt handler runs.
int psx_get_in_exception(void);

PSX_EXTERN_C_END
