// Public header of frontend/turn.
// The host's turn inside every emulated vertical blank: events and hotkeys,
// the modal menus, pads, rumble, the speed modes, sound, pacing and
// presentation, in that order. Guest time stands still while it runs.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct VblankTurnResult {
  u32 netplay_turn;         // nonzero with netplay active (never in this build)
  u32 presentation_skipped; // a speed mode or headless mode skipped presenting
  s32 admission_arg;        // for the netplay admission step; always -1 here
} VblankTurnResult;

// One turn; sdl_vblank_present (frontend/turn/sdl_host.h) wraps it.
void sdl_vblank_present_body(VblankTurnResult *result);

// Zeroes the frame clock (psx_host_frame_count) when the machine is booted.
void host_turn_reset_frame_count(void);
// The self-check puts the clock back to its value at a reloaded snapshot.
void host_turn_set_frame_count(u64 frames);

PSX_EXTERN_C_END
