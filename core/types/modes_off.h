// Public header of core/types.
// Why translated blocks may not step on their records, one bit per reason,
// so that every function entry and call return asks one word. Each state's
// writer keeps its bit through psx_modes_off_note.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum {
  PSX_MODES_OFF_CONSERVATIVE = 1u << 0,     // events stepped one by one
  PSX_MODES_OFF_REPLAY = 1u << 1,           // a replay runs
  PSX_MODES_OFF_SERVICE = 1u << 2,          // inside a device service
  PSX_MODES_OFF_LOCKSTEP = 1u << 3,         // lockstep record or replay
  PSX_MODES_OFF_DATASHARD = 1u << 4,        // a datashard call is recorded
  PSX_MODES_OFF_LEAVE_AT_CHECKS = 1u << 5,  // test switch: leave at checks
  PSX_MODES_OFF_TRACE = 1u << 6,            // test switch: loads traced
  PSX_MODES_OFF_PRECISE_SLICE = 1u << 7,    // game blocks may be sliced
  PSX_MODES_OFF_TIMING_UNDECIDED = 1u << 8, // load timing not read yet
  PSX_MODES_OFF_NO_LOAD_DELAY = 1u << 9,    // timing other than the delay model alone
};

extern u32 g_psx_modes_off;

// The bit of a state that is now `on` (non-zero) or not.
static inline void psx_modes_off_note(u32 bit, s32 on) {
  g_psx_modes_off = on ? (g_psx_modes_off | bit) : (g_psx_modes_off & ~bit);
}

PSX_EXTERN_C_END
