// Public header of core/irq.
// The exception-return address the runtime uses when no valid resume pc
// exists; delivery, the handler's ways out and the services all compare it.
#pragma once

#define PSX_EXC_SENTINEL 0x80000048u
