// SEAM: overlay_loader replaces this file.
#include "frontend/host_diag_perf.h"

// The overlay loader, the capture store, the OpenGL presenter's upload
// counters and the resampler fill their figures in here once they exist.
void runtime_perf_read_services(RuntimePerfSnapshot *) {}
