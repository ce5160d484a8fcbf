#include <benchmark/benchmark.h>

#include "devices/machine/machine.h"

// The benchmarks measure the machine with its real devices behind the core.
int main(int argc, char **argv) {
  machine_wiring_install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
