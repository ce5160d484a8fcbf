// Dirty-RAM dispatch, as far as a state restore resynchronises it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Commits the interpreter's pending load delay into gpr now.
void dirty_ram_ld_delay_flush(u32 *gpr);
// Drops the interpreter's pending load delay.
void dirty_ram_ld_delay_discard(void);
// Resynchronises the interpreter's interrupt bookkeeping.
void dirty_ram_irq_ambient_resync_after_restore(void);

// 1 while a dirty-RAM dispatch is in progress.
extern s32 g_dirty_interp_active;
// 0 top level, 1 interpreter or precise slice, 3 nested dispatch.
extern s32 g_exec_phase;
// The dirty-RAM check site asking for an interrupt check; 0 = none.
extern s32 g_cosim_dirty_pump_site;

typedef struct CPUState CPUState;

int dirty_ram_interp_is_active(void);
int psx_exec_phase(void);
// Largest dispatcher nesting tolerated (PSX_RECURSION_LIMIT, at least 32).
s32 dirty_ram_recursion_limit(void);

// Runs an address the static tables cannot or may not serve: clean game
// text, modified pages, run-time-loaded code. 1 when it ran it (next pc in
// CPUState pc), 0 when it declines. `stop_pc` is the return address of the
// nested dispatch in progress (0 at the top level).
int dirty_ram_dispatch(CPUState *cpu, u32 pc, u32 stop_pc);
// Its road for game text whose translation is intact, alone, without the
// interpreter's flags: 1 when it ran the translation, 0 when there is none
// (the caller then hands pc to dirty_ram_dispatch).
int dirty_ram_dispatch_intact(CPUState *cpu, u32 pc);

PSX_EXTERN_C_END

// The rest of core/interp/dirty_ram that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/interp/dirty_ram/dirty_ram_stats.h"
#include "core/interp/dirty_ram/dirty_ram_run.h"
#include "core/interp/dirty_ram/dirty_ram_xprobe.h"
