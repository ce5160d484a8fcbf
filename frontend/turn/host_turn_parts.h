// Public header of frontend/turn.
// The host turn's steps, one file each.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The turn count, handed down as psx_host_frame_count.
u64 host_turn_frames(void);

// SDL events until the queue is empty; a quit event asks for the exit.
void host_turn_events(void);
// The save-state-menu and rewind pad bindings on their rising edges.
void host_turn_pad_hotkeys(void);
// Opens the save-state menu, or closes it with "Save states closed".
void host_turn_toggle_savestate_menu(int open_key);

// The frame-rate readout: enabled state (PSX_FPS_TELEMETRY, read once),
// one step per turn, and the DisplayPerf toggle.
int host_turn_fps_enabled(void);
void host_turn_fps_tick(u64 frame);
void host_turn_fps_toggle(void);
// The next tick starts a fresh measuring second (after a savestate load).
void host_turn_fps_restart(void);

// Sends the motor values the game last set to both players' gamepads.
void host_turn_rumble(void);

// Follows the window's shape up to the configured widest aspect.
void host_turn_adaptive_aspect(void);

PSX_EXTERN_C_END
