// A wait loop's polling as the shell's field wait does it: 90 cycles of
// guest time, then a root-counter read and a GPUSTAT read, on the machine's
// devices. Host time per poll with the nearest device event kept (kept:1)
// and with it measured at every step of every catch-up (kept:0), side by
// side in one run.
#include "core/bus/bus.h"
#include "core/bus/timers.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/cpu/device_schedule.h"
#include "core/diag/diag_rings.h"
#include "core/irq/irq.h"
#include "devices/dma/dma.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CatchUpWaitLoopPoll(benchmark::State &state) {
  psx_cycles_reset_for_boot();
  gr_use_table(&SW_BACKEND);
  gpu_init();
  dma_init();
  timers_init();
  interrupts_init();
  sio_init();
  spu_init();
  cdrom_init(nullptr);
  psx_devices_keep_next_event((int)state.range(0));
  psx_write_half(0x1F801114u, 0x0100); // timer 1 on the horizontal-blank clock
  u32 sum = 0;
  for (auto _ : state) {
    psx_advance_cycles(90);
    sum += psx_read_half(0x1F801110u);
    sum += psx_read_word(0x1F801814u);
    // A host loop that polls without stores says it is alive, or the
    // starvation watchdog would end the run once 30 s of guest time pass.
    starvation_watchdog_heartbeat();
  }
  benchmark::DoNotOptimize(sum);
  state.counters["ns_per_poll"] =
      benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  psx_devices_keep_next_event(1);
  psx_cycles_reset_for_boot();
}
BENCHMARK(BM_CatchUpWaitLoopPoll)->Arg(0)->Arg(1)->ArgName("kept");

} // namespace
