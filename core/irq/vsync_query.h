// Private to core/irq; include irq.h.
// The vsync-query fast path's slot; its stand-in for the game's vblank
// query is core/hle's.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

// The configured function (0: none), and its stand-in, which core/hle sets
// when it configures one: the dispatch loop below it calls it through here.
extern u32 g_vsync_query_function;
extern int (*g_vsync_query_stand_in)(CPUState *cpu);
// Non-zero when it stood in for the compiled function at `address`.
PSX_INLINE int psx_vsync_query_hle_try(CPUState *cpu, u32 address) {
  if (__builtin_expect(!g_vsync_query_function || address != g_vsync_query_function, 1)) return 0;
  return g_vsync_query_stand_in(cpu);
}

PSX_EXTERN_C_END
