// Private to core/dispatch; include dispatch.h.
// What the scheduler's files share among themselves.
#pragma once

#include "core/dispatch/scheduler.h"

// Restore with the caller named in the sentinel report.
u32 psx_sched_restore_tagged(CPUState *cpu, u32 tcb, const char *tag);
// No switch: the running thread returns from the exception it is in.
int psx_sched_return_from_exception(CPUState *cpu);
int psx_sched_change_thread_fiber(CPUState *cpu, u32 current, u32 target);
void psx_sched_escape_record(CPUState *cpu, u32 from, u32 to);
// Back to the top of the running loop.
[[noreturn]] void psx_sched_longjmp(void);

// Thread events for the debug server.
enum {
  SCHED_EV_CHANGE = 1,
  SCHED_EV_SWITCHED = 2,
  SCHED_EV_SAVED = 3,
  SCHED_EV_INVALID = 4,
  SCHED_EV_NOT_RUNNABLE = 7,
};

#define PSX_TCB_RUNNABLE 0x4000u
#define PSX_TCB_FREE 0x1000u
