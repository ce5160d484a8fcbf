#include "frontend/diag/host_diag_probe.h"

#include "overlay/dispatch/dispatch.h"

// The interrupt checks made from native overlay code.
void post_load_probe_read_services(PostLoadProbeServices *out) {
  *out = PostLoadProbeServices{};
  overlay_loader_get_ci_skip_diag(&out->ci_unit, &out->ci_supp, &out->ci_none, &out->ci_sr, &out->ci_deliv,
                                  &out->ci_enter);
}
