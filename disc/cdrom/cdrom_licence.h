// Private to disc/cdrom.
// The licence letters a drive reports in GetID's bytes 4-7 for a disc's region.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Four letters for a disc identified as NTSC-U, PAL or NTSC-J; four zero
// bytes when its region is unknown.
void cdrom_licence_for_disc(const char *path, u8 out[4]);

PSX_EXTERN_C_END
