// Dirty-RAM dispatch, as far as a state restore resynchronises it.
#pragma once

#include "core/irq/exec_mode.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Commits the interpreter's pending load delay into gpr now.
void dirty_ram_ld_delay_flush(u32 *gpr);
// Drops the interpreter's pending load delay.
void dirty_ram_ld_delay_discard(void);
// Resynchronises the interpreter's interrupt bookkeeping.
void dirty_ram_irq_ambient_resync_after_restore(void);
// After a state restore, with the clock resynchronised: both of the above.
void dirty_ram_resync_after_restore(void);

typedef struct CPUState CPUState;

int dirty_ram_interp_is_active(void);
int psx_exec_phase(void);

// Runs an address the dispatcher hands to the interpreter (modified pages,
// run-time-loaded code, game text without an intact translation): the
// return sentinel, a native overlay module, interpretation. 1 when it ran it
// (next pc in CPUState pc), 0 when it declines. `stop_pc` is the return
// address of the nested dispatch in progress (0 at the top level).
int dirty_ram_dispatch(CPUState *cpu, u32 pc, u32 stop_pc);

// The steps of dirty_ram_dispatch, for the dispatcher that puts an intact
// translation between them (core/run). begin: the dispatcher's entry note,
// the fixed sites' counts, the interpreter's flags set; end: the notes after
// a run (ran 1), the flags as they were.
typedef struct DirtyRamFlags {
  s32 active, phase, site;
} DirtyRamFlags;
DirtyRamFlags dirty_ram_begin(CPUState *cpu, u32 pc);
void dirty_ram_end(CPUState *cpu, u32 pc, int ran, DirtyRamFlags saved);
// 1 when pc is the return sentinel (it then ran).
int dirty_ram_sentinel(CPUState *cpu, u32 pc);
// A native overlay module, interpretation, or 0 (declined).
int dirty_ram_interpret_or_decline(CPUState *cpu, u32 pc, u32 stop_pc);

PSX_EXTERN_C_END

// The rest of core/interp/dirty_ram that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/interp/dirty_ram/dirty_ram_stats.h"
#include "core/interp/dirty_ram/dirty_ram_run.h"
#include "core/interp/dirty_ram/dirty_ram_xprobe.h"
