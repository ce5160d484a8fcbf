// Functions plugins ask to run once per vertical blank, from the host turn.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Appends the hook; null is ignored.
void mod_register_frame_hook(void (*hook)(void));
// Calls every hook in registration order.
void mod_frame_hooks_run(void);

PSX_EXTERN_C_END
