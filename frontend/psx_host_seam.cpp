#include "frontend/psx_host.h"

// SEAM: host_turn replaces this
u64 psx_host_frame_count(void) { return 0; }

// SEAM: post_load_probe replaces this
int g_plp_cycle_diag = 0;
