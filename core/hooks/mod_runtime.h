// The mod runtime: applies the committed mod resolution to guest memory and disc sectors.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

void mod_runtime_on_dispatch(u32 pc);
void mod_runtime_on_vblank(void);
// raw 1: a 2,352-byte raw sector; raw 0: the 2,048 bytes of user data.
int mod_runtime_patch_disc_sector(u32 lba, int raw, u8 *sector, int length);
int psx_mod_widescreen_x_margin(void);

PSX_EXTERN_C_END
