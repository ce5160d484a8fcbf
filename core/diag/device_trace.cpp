// The device trace: every raised interrupt request with its source.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/diag/trace_hooks.h"
#include "core/hooks/host_frames/host_frames.h"

// While armed, stores each noted source in the ring slot its sequence number selects, stamped with
// guest cycles and host frame. Disarming keeps the entries; a reset clears them and restarts the
// numbering.
static int s_armed;
static u64 s_seq;
static DeviceEntry s_ring[DEVICE_RING_SIZE];

extern "C" void device_trace_arm(int on) { s_armed = on ? 1 : 0; }
extern "C" int device_trace_is_armed(void) { return s_armed; }
extern "C" u64 device_trace_total(void) { return s_seq; }

extern "C" void device_trace_reset(void) {
  for (DeviceEntry &e : s_ring) e = DeviceEntry{};
  s_seq = 0;
}

extern "C" void device_trace_note(u32 source, u32 detail) {
  if (!s_armed) return;
  DeviceEntry &e = s_ring[s_seq & (DEVICE_RING_SIZE - 1)];
  e = {s_seq, psx_get_cycle_count(), (u32)psx_host_frame_count(), source, detail};
  ++s_seq;
}

extern "C" u32 device_trace_get(DeviceEntry *out, u32 n) {
  if (!out || !n) return 0;
  // Until the ring has filled once, only the first s_seq slots hold entries.
  const u64 held = s_seq < (u64)DEVICE_RING_SIZE ? s_seq : (u64)DEVICE_RING_SIZE;
  if (n > held) n = (u32)held;
  // With 10 entries noted and n = 3, this copies numbers 7, 8 and 9, oldest first.
  for (u32 i = 0; i < n; ++i) out[i] = s_ring[(s_seq - n + i) & (DEVICE_RING_SIZE - 1)];
  return n;
}

extern "C" const char *device_source_str(u32 source) {
  static const char *const kNames[] = {"vblank", "gpu",    "cdrom", "dma", "timer0", "timer1",
                                       "timer2", "sio0",   "sio1",  "spu", "pio"};
  // The bound must match the number of names above.
  return source < 11 ? kNames[source] : "?";
}
