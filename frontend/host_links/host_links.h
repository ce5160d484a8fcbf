// What the front end hands down to the machine at start-up.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Wires the machine's devices, hands down the front end's frame count (for
// the machine's records) and its on-screen display (for the presenters), and
// puts the savestate service with its front-end neighbours in place.
void host_links_install(void);

PSX_EXTERN_C_END
