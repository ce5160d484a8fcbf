// How the interrupt check runs the guest kernel's handler of an interrupt it
// delivers. The dispatch loop installs its own before main, since a handler
// runs as a nested dispatch; until then no handler runs, and the interrupt
// and a deferred thread switch stay pending.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

typedef struct PsxHandlerRunner {
  // Delivers the pending interrupt into the guest kernel.
  void (*deliver)(CPUState *cpu);
  // A full check outside a handler with a deferred switch pending: completes
  // it by a long jump, drops it or leaves it pending (0), or asks the check
  // to return at once (1).
  int (*complete_deferred_switch)(CPUState *cpu);
} PsxHandlerRunner;

// The table in place; read when the check delivers.
extern const PsxHandlerRunner *g_psx_handler_runner;

// The table must outlive its use; null puts the one that runs nothing back.
void psx_handler_runner_install(const PsxHandlerRunner *runner);

PSX_EXTERN_C_END
