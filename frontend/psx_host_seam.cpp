#include "frontend/psx_host.h"

// SEAM: host_turn replaces this
u64 psx_host_frame_count(void) { return 0; }
