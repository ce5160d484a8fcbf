// The whole program on the no-disc shell of the shipped BIOS.
#include "bench/program_run.h"

namespace {

// The shell for a number of frames: 1,200 (the intro and the shell's menu
// after it), and 120 for a run under a profiler. Best of the repetitions on
// a shared machine.
void BM_WholeProgramShellHeadless(benchmark::State &state) {
  bench_run::Window w;
  w.frames = (u64)state.range(0);
  bench_run::measure(state, w);
}
BENCHMARK(BM_WholeProgramShellHeadless)->Arg(1200)->Arg(120)->ArgName("frames")->UseManualTime()->Iterations(3)
    ->Unit(benchmark::kSecond);

} // namespace
