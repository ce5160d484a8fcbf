// The interpreter on the checksum routine of the core tests: guest
// instructions and guest cycles per host second, and the cycle rate against
// the console's 33.8688 MHz clock.
#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/cpu/le.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr u32 kProg = 0x80100000u, kBuf = 0x80120000u, kStop = 0x80140000u;

void BM_InterpChecksumProgram(benchmark::State &state) {
  const auto source = psx_test::source_dir(__FILE__) / "../tests/core/interp/asm/checksum.s";
  const psx_test::MipsProgram p = psx_test::assemble_mips(source, kProg);
  if (!p.error.empty()) {
    state.SkipWithError(p.error.c_str());
    return;
  }
  static CPUState cpu;
  psx_cycles_reset_for_boot();
  psx_cpu_reset(&cpu);
  psx_icache_reset();
  dirty_ram_reset_for_boot();
  u8 *ram = memory_get_ram_ptr();
  for (size_t i = 0; i < p.words.size(); ++i) psx_le_put32(ram + ((kProg + 4 * i) & PSX_RAM_MASK), p.words[i]);
  // Delay slots count as the instructions they are.
  const u64 insns0 = g_dirty_ram_insns_run, cycles0 = psx_get_cycle_count();
  for (auto _ : state) {
    for (u32 i = 0; i < 16; ++i) psx_le_put32(ram + ((kBuf + 4 * i) & PSX_RAM_MASK), i * 0x01020304u);
    cpu.gpr[4] = kBuf;
    cpu.gpr[29] = 0x801FFF00u;
    cpu.gpr[31] = kStop;
    interp_run_to(&cpu, kProg, kStop, 100000);
  }
  const double insns = (double)(g_dirty_ram_insns_run - insns0), cycles = (double)(psx_get_cycle_count() - cycles0);
  state.counters["insns_per_s"] = benchmark::Counter(insns, benchmark::Counter::kIsRate);
  state.counters["guest_cycles_per_s"] = benchmark::Counter(cycles, benchmark::Counter::kIsRate);
  state.counters["x_console"] = benchmark::Counter(cycles / 33868800.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InterpChecksumProgram);

} // namespace
