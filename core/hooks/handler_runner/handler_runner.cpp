/*
 * Holds the table the interrupt check calls through; a null install selects s_none, whose entries
 * do nothing and answer 0.
 */
#include "core/hooks/handler_runner/handler_runner.h"

static void run_nothing(CPUState *) {}
static int leave_pending(CPUState *) { return 0; }

static const PsxHandlerRunner s_none = {run_nothing, leave_pending};

const PsxHandlerRunner *g_psx_handler_runner = &s_none;

extern "C" void psx_handler_runner_install(const PsxHandlerRunner *runner) {
  g_psx_handler_runner = runner ? runner : &s_none;
}
