// Private to core/interp; include interp.h.
// Precise slicing: the runtime may run any block of game code instruction by
// instruction instead of the translation.
#pragma once

#include "core/cpu/cpu.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN
// Non-zero: every game block asks psx_slice_block_impl first.
extern s32 g_psx_precise_slice;
// Its writer, which keeps its bit of g_psx_modes_off.
static inline void psx_precise_slice_set(s32 on) {
  g_psx_precise_slice = on;
  psx_modes_off_note(PSX_MODES_OFF_PRECISE_SLICE, on);
}
// Non-zero when the runtime ran the block (and left the next pc in pc).
int psx_slice_block_impl(CPUState *cpu, u32 block, u32 instructions, u32 flags);
PSX_EXTERN_C_END
