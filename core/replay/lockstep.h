// Private to core/replay; include replay.h.
// Lockstep shadow compare: one run of guest code records every bus access, a
// second run is answered from that trace and compared with it.
#pragma once

#include "core/hooks/recorders/recorders.h"
#include "core/types/types.h"
#include "core/types/recorder_watch.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Function lockstep at a compiled function's entry and exit, reached through
// the recorder's table (ls_func_enter, core/hooks/recorders) while its
// window is open.
void ls_func_enter_armed(u32 pc, CPUState *cpu);
void ls_func_exit_armed(u32 pc, CPUState *cpu, int completed);

// Set while the dirty-RAM observer watches RAM; no block is recorded then.
extern s32 g_ls_dirty_observe;

// Brackets accesses of the host's own tools; the count never goes below 0.
void ls_suppress_begin(void);
void ls_suppress_end(void);

// Shadow compare of one call: record, then replay against the record. Each
// begin returns 0 when the trace is busy or (replay) the record overflowed.
int ls_shadow_record_begin(void);
// 1 when the record is complete; outputs may be null.
int ls_shadow_record_end(u32 *count, int *saw_exception);
int ls_shadow_replay_begin(void);
// 1 only when every entry was used, none was missing and nothing differed.
int ls_shadow_replay_end(u32 *used, u32 *kind, u32 *pc, u32 *addr, u32 *expected, u32 *actual);
void ls_shadow_abort(void);

// Block lockstep: each basic block replayed by the interpreter at the next
// leader, inside the frame window [lo, hi] (hi 0 = off).
void ls_set_window(u32 lo, u32 hi);
void ls_set_record_only(int on);
void ls_at_leader(u32 pc, CPUState *cpu);
// Function lockstep: a whole compiled function replayed at its exit.
void ls_func_set_window(u32 lo, u32 hi);
void ls_func_set_record_only(int on);

// The held divergences as JSON; return the length written (cut at size).
int ls_get_diverge_json(char *buf, int size);
int ls_get_func_json(char *buf, int size);

PSX_EXTERN_C_END
