// SEAM: precise-slice replaces this file.
#include "generated/kit/xl_slice.h"

s32 g_psx_precise_slice = 0;

extern "C" int psx_slice_block_impl(CPUState *, u32, u32, u32) { return 0; }
