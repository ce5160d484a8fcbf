// Public header of core/irq.
// The kernel's ways out of a running handler, which the delivery turns
// into its escape.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The kernel's return from exception (and the interpreter's RFE) marks the
// running handler for its escape.
void psx_rfe_mark_escape(void);
// A kernel routine restored a saved register state inside a handler: the
// delivery re-dispatches at the restored pc.
void psx_restore_state_escape(void);

PSX_EXTERN_C_END
