// The whole program measured as it runs: main's start-up and the boot of the
// shipped BIOS, headless, in a child process (the boot takes the process
// over and play ends by leaving it), over a window of the run. An observer
// on the machine's vertical-blank hook (as the boot end-to-end tests use)
// counts the frames, keeping the program's own dispatch hook; guest cycles
// per CPU second of the process against the console's clock.
#pragma once

#include "core/types/types.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench_run {

struct Window {
  std::vector<std::string> args; // main's arguments after --headless and the memory-card folder
  // The clock starts at the first dispatch of this guest address; 0, at the
  // first vertical blank, so that start-up's file work stays out.
  u32 from_pc = 0;
  // It stops this many vertical blanks later; 0, at the last one before
  // the program stops by itself (as the game's start-up run does).
  u64 frames = 0;
  // Windowed and held to the wall-clock pacer's cadence (vertical sync
  // off) instead of headless: what real-time play costs the processor.
  bool paced = false;
};

struct Figures {
  double cpu_s = 0;
  double wall_s = 0, thread_cpu_s = 0; // the window's wall time, the emulation thread's processor time
  u64 frames = 0, cycles = 0;
};

// 0 with the figures read; else the child's exit status (-1 when it could
// not be started or was killed).
int run_window(const Window &w, Figures *out);

// One child run per iteration, the best one's figures as counters and as
// the label "N.Nx the console, C cycles, F frames" (the window's exact
// guest cycles and vertical blanks); a paced window's as the shares of a
// core its emulation thread and the whole process took.
void measure(benchmark::State &state, const Window &w);

} // namespace bench_run
