// SEAM: core-vsync replaces this file.
// No function is configured, so the compiled code always runs.
#include "core/vsync_query.h"

extern "C" int psx_vsync_query_hle_try(CPUState *, u32) { return 0; }
