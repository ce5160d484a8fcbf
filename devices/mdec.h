// The MDEC video decoder: command and status ports, movie-activity query.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

u32 mdec_read(u32 P);
void mdec_write(u32 P, u32 v);
int mdec_recently_active(int n);

PSX_EXTERN_C_END
