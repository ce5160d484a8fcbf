// SEAM: mod_runtime replaces this file.
#include "core/hooks/mod_runtime.h"

void mod_runtime_on_dispatch(u32) {}

void mod_runtime_on_vblank(void) {}

int mod_runtime_patch_disc_sector(u32, int, u8 *, int) { return 0; }

int psx_mod_widescreen_x_margin(void) { return 0; }
