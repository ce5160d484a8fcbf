// Dirty-RAM dispatch, as far as a state restore resynchronises it.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Drops the interpreter's pending load delay.
void dirty_ram_ld_delay_discard(void);
// Resynchronises the interpreter's interrupt bookkeeping.
void dirty_ram_irq_ambient_resync_after_restore(void);

PSX_EXTERN_C_END
