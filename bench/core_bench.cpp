// The innermost loop of translated code: the kit-written memory loop of the
// ratio benchmark (block preambles, line fetches, timed loads, the steps and
// the interrupt check of every branch), in host time per guest instruction.
#include "bench/xlate_bench.h"
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/cpu/le.h"
#include "core/irq/irq.h"

#include <benchmark/benchmark.h>

extern "C" void func_8013A040(CPUState *cpu);

namespace {

void BM_TranslatedBlock(benchmark::State &state) {
  constexpr u32 kBuf = 0x80120000u, kWords = 256, kInsnsPerWord = 7;
  static CPUState cpu;
  psx_cycles_reset_for_boot();
  psx_cpu_reset(&cpu);
  psx_icache_reset();
  interrupts_init();
  for (u32 i = 0; i < kWords; ++i) psx_le_put32(memory_get_ram_ptr() + ((kBuf + 4 * i) & PSX_RAM_MASK), i);
  psx_devices_service_to_now();
  for (auto _ : state) {
    cpu.gpr[4] = kBuf;
    cpu.gpr[5] = kWords;
    cpu.gpr[31] = 0;
    cpu.pc = 0;
    func_8013A040(&cpu);
    benchmark::DoNotOptimize(cpu.gpr[2]);
  }
  const double insns = (double)state.iterations() * kWords * kInsnsPerWord;
  state.SetItemsProcessed((int64_t)insns);
  state.counters["ns_per_guest_insn"] = benchmark::Counter(insns, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TranslatedBlock);

} // namespace
