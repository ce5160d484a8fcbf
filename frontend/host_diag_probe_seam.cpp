#include "frontend/host_diag_probe.h"

// SEAM: overlay_loader replaces this
void post_load_probe_read_services(PostLoadProbeServices *out) { *out = PostLoadProbeServices{}; }
