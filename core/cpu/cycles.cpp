// The guest clock: the counter, the charge batch in front of it and the
// deadline at which the devices' catch-up runs (core/bus/catch_up.cpp).
#include "core/cpu/cycles.h"

#include "core/cpu/batch_limit.h"
#include "platform/env/env.h"

// Holds guest time as a committed counter plus a pending batch. Charges the inline path declines
// end up in one or the other, and a commit that reaches the deadline runs the devices' catch-up.
u64 psx_cycle_count = 0;
u32 g_psx_cyc_batch = 0;
u32 g_psx_cyc_batch_limit = 0;
s32 g_psx_cyc_bb_defer = 0;
u64 psx_next_service_cycle = 0;
s32 psx_in_device_service = 0;
s32 g_event_step_conservative = 0;
int g_plp_cycle_diag = 0;
u64 g_plp_svc_calls = 0;

extern "C" u64 psx_get_cycle_count(void) { return psx_cycle_count + g_psx_cyc_batch; }

extern "C" void psx_cyc_charge_slow(u32 n) {
  if (psx_cyc_conservative()) {
    psx_advance_cycles(n);
    return;
  }
  if (psx_in_device_service) {
    psx_cycle_count += n;
    return;
  }
  u32 b = g_psx_cyc_batch;
  u32 t = b + n;
  // The 32-bit sum wrapped, which would lose 2^32 cycles: 0xFFFFFFF0 + 0x20 gives 0x10. Both parts
  // are committed separately instead.
  if (t < b) {
    g_psx_cyc_batch = 0;
    g_psx_cyc_batch_limit = 0;
    psx_cyc_commit(b);
    psx_cyc_commit(n);
    return;
  }
  if (g_psx_cyc_bb_defer > 0) {
    g_psx_cyc_batch = t;
    return;
  }
  if (b == 0) g_psx_cyc_batch_limit = psx_cyc_batch_limit_opened(psx_cycle_count);
  if (t < g_psx_cyc_batch_limit) {
    g_psx_cyc_batch = t;
    return;
  }
  // Emptied before the commit: a catch-up that reads guest time would otherwise count the batch
  // twice.
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  psx_cyc_commit(t);
}

extern "C" void psx_event_step_conservative_env_init(void) {
  static PsxEnvCache cache = PSX_ENV_CACHE_INIT;
  psx_event_step_conservative_set(psx_env_on_if_1(&cache, "PSX_EVENT_STEP_CONSERVATIVE"));
}
