// Idle-loop detector: its reset after a restore and the interrupt check's calls.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Forgets the observed loop: no location, no snapshot, streak 0, no valid
// pattern; `now` becomes the last observed cycle.
void psx_idle_detector_reset(u64 now);

typedef struct CPUState CPUState;
// Whether idle skipping is on (PSX_IDLE_SKIP, off during the self-check).
int psx_idle_skip_is_enabled(void);
// The detector, at an interrupt check that found no line pending; a skip
// may raise a line.
void psx_idle_note_check(CPUState *cpu, u32 pc);

PSX_EXTERN_C_END
