// A guest loop that busy-waits on the vertical blank, with and without the
// idle-loop skip, in guest seconds per host second. Each pass is what the
// translator emits for "lw; nop; beq; nop" on a RAM flag followed by the
// interrupt check's note; a raised vertical blank is acknowledged as the
// kernel's handler would.
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/cpu/idle_skip.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kGuestHz = 33868800.0;
constexpr u32 kLoopPc = 0x80010100u;

void BM_VblankBusyWait(benchmark::State &state) {
  static CPUState cpu;
  const int skip = (int)state.range(0);
  psx_cycles_reset_for_boot();
  psx_cpu_reset(&cpu);
  interrupts_set_cycles_since_vblank(0);
  g_i_mask = 0x0001;
  g_i_stat = 0;
  g_idle_skip_enabled = skip;
  psx_idle_detector_reset(psx_cycle_count);
  psx_devices_service_to_now();
  g_psx_cyc_bb_defer = 1;
  const u64 start = psx_cycle_count;
  u64 vblanks = 0;
  for (auto _ : state) {
    u32 flag = psx_cyc_load_word(&cpu, 0x80001000u, 8, 0);
    psx_cyc_step(&cpu, 0);
    psx_cyc_step(&cpu, 1u << 8);
    psx_cyc_step(&cpu, 0);
    benchmark::DoNotOptimize(flag);
    psx_cyc_batch_flush();
    if (g_i_stat & g_i_mask) {
      g_i_stat = 0;
      ++vblanks;
    } else if (psx_idle_skip_is_enabled()) {
      psx_idle_note_check(&cpu, kLoopPc);
    }
  }
  g_psx_cyc_bb_defer = 0;
  g_idle_skip_enabled = 0;
  const double guest_s = (double)(psx_cycle_count - start) / kGuestHz;
  state.counters["guest_s_per_host_s"] = benchmark::Counter(guest_s, benchmark::Counter::kIsRate);
  state.counters["vblanks"] = (double)vblanks;
}
BENCHMARK(BM_VblankBusyWait)->Arg(0)->Arg(1)->ArgName("idle_skip");

} // namespace
