// Public header of core/bus.
// Whether the disc's program has taken over from the boot: the bus keeps the
// boot's scratch stores apart after it, the boot skip ends with it. The
// function trace arms it with the entry point and marks it; every dispatch
// asks here, inline, whether it reached that entry.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// 1 once the game has started, until a new game range is set.
int fntrace_is_game_started(void);
void fntrace_set_game_started(int started);

// The entry point's physical address while the game has not started yet,
// else 0: a dispatch asks no more than that.
extern u32 g_fntrace_awaited_entry;
// What marks the start when a dispatch reaches the entry (the function
// trace's mark, installed before main); null marks nothing.
void fntrace_set_game_start_mark(void (*mark)(CPUState *cpu));
// The entry was reached: the mark, unless the game has started.
void fntrace_game_entry_reached(CPUState *cpu);
// Marks the start when pc is the awaited entry point.
PSX_INLINE void fntrace_maybe_mark_game_started(CPUState *cpu, u32 pc) {
  if (__builtin_expect(g_fntrace_awaited_entry != 0, 0) && (pc & 0x1FFFFFFFu) == g_fntrace_awaited_entry)
    fntrace_game_entry_reached(cpu);
}

PSX_EXTERN_C_END
