// RAM through the bus accessors, as translated code reaches it for every
// store and for the loads it does not inline: host time per guest access.
// The writes stay in a data window below the game text, so that the code
// the dispatch benchmarks register stays intact.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"

#include <benchmark/benchmark.h>

namespace {

// 64 KiB from 0x80010000, wrapping inside.
u32 next(u32 a, u32 step) { return 0x80010000u + ((a - 0x80010000u + step) & 0xFFFFu); }

void ns_per_access(benchmark::State &state, int per_iteration) {
  state.SetItemsProcessed(state.iterations() * per_iteration);
  state.counters["ns_per_access"] = benchmark::Counter((double)state.iterations() * per_iteration,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BusRamReadWord(benchmark::State &state) {
  static CPUState cpu;
  psx_cpu_reset(&cpu);
  u32 a = 0x80010000u, sum = 0;
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) sum += cpu.read_word(a + 4u * i);
    a = next(a, 32);
  }
  benchmark::DoNotOptimize(sum);
  ns_per_access(state, 8);
}
BENCHMARK(BM_BusRamReadWord);

void BM_BusRamWriteWord(benchmark::State &state) {
  static CPUState cpu;
  psx_cpu_reset(&cpu);
  u32 a = 0x80010000u, v = 0;
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) cpu.write_word(a + 4u * i, v++);
    a = next(a, 32);
  }
  ns_per_access(state, 8);
}
BENCHMARK(BM_BusRamWriteWord);

void BM_BusRamWriteByte(benchmark::State &state) {
  static CPUState cpu;
  psx_cpu_reset(&cpu);
  u32 a = 0x80010000u, v = 0;
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) cpu.write_byte(a + i, v++);
    a = next(a, 8);
  }
  ns_per_access(state, 8);
}
BENCHMARK(BM_BusRamWriteByte);

} // namespace
