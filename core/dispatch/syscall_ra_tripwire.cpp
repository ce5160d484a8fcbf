// A one-shot latch for catching the first time a guest call leaves ra at 1.
#include "core/dispatch/dispatch.h"
#include "core/dispatch/syscall.h"

#include "core/irq/irq.h"
#include "core/hooks/host_frames/host_frames.h"

static int s_ra_trip_latched = 0;
static PsxRaTrip s_ra_trip = {};

extern "C" void psx_ra_tripwire(CPUState *cpu, u32 a, u32 b, u32 c) {
  if (s_ra_trip_latched || a == 1u || cpu->gpr[31] != 1u) return;
  s_ra_trip_latched = 1;
  s_ra_trip = PsxRaTrip{a, b, c, (u32)psx_host_frame_count(), (u32)psx_get_in_exception(),
                        cpu->gpr[29]};
}

extern "C" int psx_ra_tripwire_get(PsxRaTrip *out) {
  if (s_ra_trip_latched && out) *out = s_ra_trip;
  return s_ra_trip_latched;
}
