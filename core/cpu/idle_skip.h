// Public header of core/cpu.
// Idle-loop detector: guest polling loops that provably only wait for an
// interrupt are advanced in one step to the next event that can end them.
// The interrupt check and the clock call it; it reads the machine's state
// (the bus's counters and timers, the interrupt horizon, the call and
// precise modes) and lives beside the bus (core/bus/idle_skip.cpp).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Longest pass the detector measures, the streak cap and the largest skip.
#define PSX_IDLE_MAX_QUANTUM 32768u
#define PSX_IDLE_MAX_STREAK 999999u
#define PSX_IDLE_MAX_SKIP 1200000u

// Forgets the observed loop: no location, no snapshot, streak 0, no valid
// pattern; `now` becomes the last observed cycle.
void psx_idle_detector_reset(u64 now);

typedef struct CPUState CPUState;
// Whether idle skipping is on (PSX_IDLE_SKIP, off during the self-check and
// under netplay). The interrupt check asks it only when it arms its quiet
// path: whatever turns it on while the machine runs calls
// psx_irq_quiet_close() (core/irq/irq.h).
int psx_idle_skip_is_enabled(void);
// The detector, at an interrupt check that found no line pending; a skip
// may raise a line.
void psx_idle_note_check(CPUState *cpu, u32 pc);

// The distance to the nearest interrupt I_MASK lets through, as the skip
// sees it. A harness installs its own; null puts the machine's back.
typedef u32 (*PsxIdleHorizonFn)(void);
void psx_idle_horizon_install(PsxIdleHorizonFn horizon);

// Skips taken, cycles skipped, and the location and pass length of the last.
extern u64 g_idle_skip_count;
extern u64 g_idle_skip_cycles;
extern u32 g_idle_skip_last_pc;
extern u32 g_idle_skip_last_quantum;
// While non-zero the detector is paused.
extern s32 g_idle_note_suppress;
// The switch the front end sets from its settings: 1 on, 0 off, -1 left to
// PSX_IDLE_SKIP.
extern int g_idle_skip_enabled;

PSX_EXTERN_C_END
