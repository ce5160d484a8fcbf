#include "frontend/diag/host_diag_perf.h"

#include "overlay/dispatch/dispatch.h"

// The overlay loader's figures. The capture store, the OpenGL presenter's
// upload counters and the resampler fill theirs in here once they exist.
void runtime_perf_read_services(RuntimePerfSnapshot *s) {
  u64 reval = 0, inval = 0, total_us = 0, max_us = 0, last_us = 0;
  overlay_loader_get_dispatch_figures(&s->overlay_native, &s->overlay_interp, &s->overlay_stale, &s->overlay_shadow,
                                      &s->overlay_div, &s->first_div_addr, &reval, &inval);
  s->overlay_revalidations = (u32)reval;
  s->overlay_invalidations = (u32)inval;
  u32 no_manifest = 0;
  overlay_loader_get_counters(&s->overlay_loads, nullptr, &no_manifest, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr);
  s->overlay_unregistered = no_manifest;
  overlay_loader_take_hot_native(&s->hot_native_addr, &s->hot_native_calls);
  overlay_loader_get_load_timing(&total_us, &max_us, &last_us);
  s->load_wall_ms = (double)total_us / 1000.0;
  s->load_max_ms = (double)max_us / 1000.0;
  s->load_last_ms = (double)last_us / 1000.0;
}
