// The innermost loop of translated code: instruction steps and RAM loads
// through the per-file cycle routines, in host time per guest instruction.
#include "core/cpu/cpu_state.h"
#include "core/cpu/cyc_inline.h"

#include <benchmark/benchmark.h>

namespace {

// A block of eight guest instructions as the translator emits them: two
// loads, six ALU steps, one of them reading a loaded register.
void BM_TranslatedBlock(benchmark::State &state) {
  static CPUState cpu;
  psx_cycles_reset_for_boot();
  psx_cpu_reset(&cpu);
  psx_devices_service_to_now();
  g_psx_cyc_bb_defer = 1;
  u32 base = 0x80010000;
  for (auto _ : state) {
    u32 a = psx_cyc_load_word(&cpu, base, 8, 1u << 4);
    psx_cyc_step(&cpu, (1u << 2) | (1u << 3));
    u32 b = psx_cyc_load_half(&cpu, base + 6, 9, 1u << 4);
    psx_cyc_step(&cpu, (1u << 10) | (1u << 11));
    psx_cyc_step(&cpu, (1u << 12) | (1u << 13));
    psx_cyc_step(&cpu, (1u << 8) | (1u << 14));
    psx_cyc_step(&cpu, (1u << 15) | (1u << 9));
    psx_cyc_step(&cpu, 1u << 4);
    benchmark::DoNotOptimize(a + b);
    base = (base + 64) & 0x801FFFC0u;
    psx_cyc_batch_flush();
  }
  g_psx_cyc_bb_defer = 0;
  state.SetItemsProcessed(state.iterations() * 8);
  state.counters["ns_per_guest_insn"] =
      benchmark::Counter((double)state.iterations() * 8, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TranslatedBlock);

} // namespace
