// The GTE commands that run per vertex and per lit polygon, in host time per
// command through gte_execute (working set in, command, write-back, stall).
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/gte/gte.h"

#include <benchmark/benchmark.h>

namespace {

// A camera-like set-up: a rotation with small off-diagonal terms, the model
// 0x800 units in front, a light and its colours, a depth cue half way.
void scene(CPUState *cpu) {
  psx_cycles_reset_for_boot();
  psx_cpu_reset(cpu);
  psx_devices_service_to_now();
  const u32 ctrl[][2] = {
      {0, 0x00100FF0}, {1, 0xFFF00000}, {2, 0x00200FE0}, {3, 0x00000010}, {4, 0x0FF0}, // rotation
      {5, 0x10}, {6, (u32)-0x20}, {7, 0x800},                                          // translation
      {8, 0x08000800}, {9, 0x00000800}, {10, 0x0000}, {11, 0}, {12, 0x1000},          // light matrix
      {13, 0x200}, {14, 0x200}, {15, 0x200},                                          // background
      {16, 0x00001000}, {17, 0x10000000}, {18, 0x00000000}, {19, 0}, {20, 0x1000},    // light colours
      {21, 0x800}, {22, 0x400}, {23, 0x100},                                          // far colour
      {24, 160 << 16}, {25, 120 << 16}, {26, 0x200}, {27, (u32)-0x100}, {28, 0x1400000},
  };
  for (auto &c : ctrl) gte_write_ctrl(cpu, c[0], c[1]);
  const u32 data[][2] = {
      {0, 0x00400020}, {1, 0x0010}, {2, 0xFFE00040}, {3, 0xFFF0}, {4, 0x00300030}, {5, 0x0020},
      {6, 0x30808080}, {8, 0x800},
  };
  for (auto &d : data) gte_write_data(cpu, d[0], d[1]);
}

void run(benchmark::State &state, u32 instruction) {
  static CPUState cpu;
  scene(&cpu);
  for (auto _ : state) {
    gte_execute(&cpu, instruction);
    benchmark::DoNotOptimize(cpu.gte_data[14]);
    // Keep the inputs from drifting: the commands only move FIFOs and accumulators.
    cpu.gte_data[8] = 0x800;
  }
  state.counters["ns_per_command"] =
      benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GteRtpt(benchmark::State &state) { run(state, 0x00080030); } // sf
BENCHMARK(BM_GteRtpt);

void BM_GteNcds(benchmark::State &state) { run(state, 0x00080413); } // sf, lm
BENCHMARK(BM_GteNcds);

} // namespace
