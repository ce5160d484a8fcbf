// The SPU: sound registers, voices, reverb and CD-audio mixing.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

u32 spu_read(u32 P);
void spu_write(u32 P, u32 v);

PSX_EXTERN_C_END
