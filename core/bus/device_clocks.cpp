#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/bus/device_clocks_busy.h"

#include "core/cpu/cpu.h"
#include "core/cpu/device_schedule.h"
#include "core/irq/irq.h"
#include "core/bus/timers.h"

static u32 timers_distance(void) { return timers_cycles_to_irq(0xFFFFFFFFu); }

static const PsxDeviceClock s_core_clocks[] = {
    {timers_distance, timers_advance, psx_clock_counting},
    {interrupts_vblank_clock_distance, interrupts_advance_cycles, psx_clock_counting},
};

static const PsxDeviceClock *s_clocks = s_core_clocks;
static size_t s_clock_count = sizeof s_core_clocks / sizeof s_core_clocks[0];
// What the last steadiness test found moving: the advances of the clocks
// that were not idle, in order.
enum { kMovingMax = 32 };
static void (*s_moving[kMovingMax])(u32 cycles);
static size_t s_moving_count = 0;
// The one port range whose reads only one clock answers, and what the last
// quiet test found moving besides that clock.
static int s_owner = -1;
static u32 s_owner_base = 0, s_owner_size = 0;
static void (*s_others_moving[kMovingMax])(u32 cycles);
static size_t s_others_moving_count = 0;
// Each clock's advance short of its event while its pace is counting, where
// one was named: less work than the advance's own tests of what is due.
static void (*s_counts[kMovingMax])(u32 cycles);

// What moves counting clock i on by k cycles short of its event.
static void (*counting_advance(size_t i))(u32 cycles) {
  return i < kMovingMax && s_counts[i] ? s_counts[i] : s_clocks[i].advance;
}

extern "C" u32 psx_clock_counting(void) { return PSX_CLOCK_COUNTING; }

static u32 pace_of(size_t i) { return s_clocks[i].pace ? s_clocks[i].pace() : (u32)PSX_CLOCK_BUSY; }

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

// Clock i's pace noted for the steadiness test: 0 when the clocks are not
// steady (it is busy, or one more moving clock than the list holds).
static bool note_pace(size_t i, size_t *moving) {
  const u32 pace = pace_of(i);
  if (pace == PSX_CLOCK_BUSY) return false;
  if (pace == PSX_CLOCK_IDLE) return true;
  // More moving clocks than the list holds: stepped as if busy.
  if (*moving == kMovingMax) return false;
  s_moving[(*moving)++] = counting_advance(i);
  return true;
}

// Declared for the catch-up in core/bus/device_clocks_busy.h.
extern "C" u32 psx_device_clocks_nearest_steady(int *steady) {
  u32 d = 0xFFFFFFFFu;
  size_t moving = 0;
  bool still = true;
  for (size_t i = 0; i < s_clock_count; ++i) {
    const u32 c = s_clocks[i].cycles_to_event();
    if (c < d) d = c;
    still = still && note_pace(i, &moving);
  }
  if (still) s_moving_count = moving;
  *steady = still;
  return d ? d : 1;
}

extern "C" int psx_device_clocks_steady_ends_serving(void) {
  return s_moving_count && s_moving[s_moving_count - 1] == interrupts_advance_cycles;
}

extern "C" void psx_device_clocks_advance_steady(u32 k) {
  for (size_t i = 0; i < s_moving_count; ++i) s_moving[i](k);
}

extern "C" void psx_device_clocks_set_port_owner(size_t index, u32 base, u32 size) {
  s_owner = index < s_clock_count && size ? (int)index : -1;
  s_owner_base = base;
  s_owner_size = size;
}

extern "C" void psx_device_clocks_set_counting_advance(size_t index, void (*count)(u32 cycles)) {
  if (index < s_clock_count && index < kMovingMax) s_counts[index] = count;
  psx_devices_schedule_changed();
}

extern "C" int psx_device_clocks_owner_of(u32 P) {
  return s_owner >= 0 && P - s_owner_base < s_owner_size ? s_owner : -1;
}

// Declared for the catch-up in core/bus/device_clocks_busy.h.
extern "C" int psx_device_clocks_lone_busy(void) {
  int busy = -1;
  for (size_t i = 0; i < s_clock_count; ++i) {
    if (pace_of(i) != PSX_CLOCK_BUSY) continue;
    if (busy >= 0) return -1;
    busy = (int)i;
  }
  return busy;
}

extern "C" u32 psx_device_clocks_owner_distance(int owner) { return s_clocks[owner].cycles_to_event(); }

extern "C" u32 psx_device_clocks_owner_pace(int owner) { return pace_of((size_t)owner); }

extern "C" void psx_device_clocks_owner_advance(int owner, u32 k) { s_clocks[owner].advance(k); }

extern "C" int psx_device_clocks_others_quiet(int owner, u32 *nearest) {
  size_t moving = 0;
  u32 d = 0xFFFFFFFFu;
  for (size_t i = 0; i < s_clock_count; ++i) {
    if ((int)i == owner) continue;
    const u32 pace = pace_of(i);
    if (pace == PSX_CLOCK_BUSY) return 0;
    const u32 c = s_clocks[i].cycles_to_event();
    if (c < d) d = c;
    if (pace == PSX_CLOCK_IDLE) continue;
    if (moving == kMovingMax) return 0;
    s_others_moving[moving++] = counting_advance(i);
  }
  s_others_moving_count = moving;
  *nearest = d;
  return 1;
}

extern "C" void psx_device_clocks_advance_others(u32 k) {
  for (size_t i = 0; i < s_others_moving_count; ++i) s_others_moving[i](k);
}

extern "C" void psx_device_clocks_install(const PsxDeviceClock *clocks, size_t count) {
  if (clocks) {
    s_clocks = clocks;
    s_clock_count = count;
  } else {
    s_clocks = s_core_clocks;
    s_clock_count = sizeof s_core_clocks / sizeof s_core_clocks[0];
  }
  s_moving_count = 0;
  s_others_moving_count = 0;
  s_owner = -1;
  s_owner_size = 0;
  for (auto &count : s_counts) count = nullptr;
  psx_devices_schedule_changed();
}

