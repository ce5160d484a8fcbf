#include "core/run/run.h"
#include "core/run/run_intact.h"

#include "core/dispatch/game_call.h"
#include "core/hooks/row_runner/row_runner.h"
#include "core/interp/dirty_ram/dirty_ram.h"

extern "C" int psx_run_row(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row) {
  psx_game_run_row_nested(cpu, pc, row);
  return 1;
}

static const PsxRowRunner s_row_runner = {psx_run_row};

// In place before main, so that interpreted code's calls into translated
// code run it from the first one on.
static struct RowRunnerInstall {
  RowRunnerInstall() { psx_row_runner_install(&s_row_runner); }
} s_row_runner_install;

extern "C" int psx_run_guest(CPUState *cpu, u32 pc, u32 stop_pc) {
  const DirtyRamFlags saved = dirty_ram_begin(cpu, pc);
  int ran = 1;
  if (!dirty_ram_sentinel(cpu, pc)) {
    if (const PsxGameDispatchEntry *row = psx_game_intact_row(pc))
      psx_game_run_row_nested(cpu, pc, row);
    else
      ran = dirty_ram_interpret_or_decline(cpu, pc, stop_pc);
  }
  dirty_ram_end(cpu, pc, ran, saved);
  return ran;
}

// Game text holds neither a fixed site nor the sentinel, and its translated
// road needs none of the interpreter's flags.
extern "C" int psx_run_guest_intact(CPUState *cpu, u32 pc) { return psx_run_intact(cpu, pc); }
