/*
 * Keeps a declining table in place whenever no runner is installed, so callers need no null test.
 */
#include "core/hooks/row_runner/row_runner.h"

static int decline(CPUState *, u32, const PsxGameDispatchEntry *) { return 0; }

static const PsxRowRunner s_declining = {decline};

const PsxRowRunner *g_psx_row_runner = &s_declining;

extern "C" void psx_row_runner_install(const PsxRowRunner *runner) {
  g_psx_row_runner = runner ? runner : &s_declining;
}
