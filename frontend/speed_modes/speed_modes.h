// The speed modes of the host turn: load acceleration while the disc
// loads, movie auto-skip and fast forward while the Turbo key is held.
// They run more vertical blanks per wall-clock second by pacing to a
// shorter period and presenting only every few vertical blanks.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// PSX_FAST_FORWARD_SPEED, read once: 4 when unset, empty or out of 2..16;
// -1 (unlimited) for "max", "MAX" or "0".
int manual_fast_forward_multiplier(void);
// The same rule for a given text (null counts as unset).
int fast_forward_multiplier_parse(const char *text);

typedef struct SpeedFlags {
  int load_accel; // load acceleration (or the BIOS boot skip) is on
  int fmv_acting; // the movie skip acted this vertical blank
} SpeedFlags;

// Load acceleration, its transition record and the movie skip.
SpeedFlags speed_modes_vblank(void);

typedef struct SpeedPresent {
  int skip;   // end the turn without presenting
  int paced;  // the regular wall-clock wait must not run this turn
} SpeedPresent;

// Fast forward, the acceleration's pacing and the present-skip counters.
SpeedPresent speed_modes_present(SpeedFlags flags);

// Waits on the turn's pacer for one period, timed into the pacer total.
void host_turn_pace(double period_ms);
// The next wait restarts the cadence from now (after a savestate load).
void host_turn_pace_reset(void);

PSX_EXTERN_C_END
