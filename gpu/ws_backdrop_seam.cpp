#include "gpu/ws_backdrop.h"

// SEAM: widescreen engine replaces this
int g_ws_bd_stretch_on = 1;
int g_ws_bd_stretch_pct = 0;
extern "C" int psx_ws_prim_in_backdrop(void) { return 0; }
