#include "core/bus/device_clocks.h"

#include "core/irq/irq.h"
#include "core/bus/timers.h"

static u32 timers_distance(void) { return timers_cycles_to_irq(0xFFFFFFFFu); }

static const PsxDeviceClock s_core_clocks[] = {
    {timers_distance, timers_advance},
    {interrupts_cycles_to_vblank, interrupts_advance_cycles},
};

static const PsxDeviceClock *s_clocks = s_core_clocks;
static size_t s_clock_count = sizeof s_core_clocks / sizeof s_core_clocks[0];

extern "C" u32 psx_device_clocks_nearest(void) {
  u32 d = 0xFFFFFFFFu;
  for (size_t i = 0; i < s_clock_count; ++i) {
    u32 c = s_clocks[i].cycles_to_event();
    if (c < d) d = c;
  }
  return d ? d : 1;
}

extern "C" void psx_device_clocks_advance(u32 k) {
  for (size_t i = 0; i < s_clock_count; ++i) s_clocks[i].advance(k);
}

extern "C" void psx_device_clocks_install(const PsxDeviceClock *clocks, size_t count) {
  if (clocks) {
    s_clocks = clocks;
    s_clock_count = count;
  } else {
    s_clocks = s_core_clocks;
    s_clock_count = sizeof s_core_clocks / sizeof s_core_clocks[0];
  }
}
