// The machine's devices put into the core's tables of neighbours: the port
// decode, the catch-up clocks, the interrupt side and its SIO link, the
// widescreen hooks of the GTE and the interpreter, the game-start note and
// the card files' ear for the guest's kernel calls.
// Until it runs the core sees inert neighbours.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Once at start-up, before the machine runs; a test calls it before it runs
// the machine with its real devices.
void machine_wiring_install(void);

PSX_EXTERN_C_END
