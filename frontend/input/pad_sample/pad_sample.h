// Pad sampling: host gamepads and keys into the emulated pads' words,
// sticks and types, once per vertical blank.
#pragma once

#include "frontend/input/input.h"

PSX_EXTERN_C_BEGIN

// Pad input stays released after a savestate load or a menu closes: always
// until the first tick, then while keys are held, never past the second
// (SDL millisecond ticks; a second value of 0 means no guard).
extern u32 g_savestate_input_guard_min_until;
extern u32 g_savestate_input_guard_max_until;

// Which inputs drive a slot this vertical blank.
typedef struct PadSources {
  u8 own_device; // the player has a device
  u8 keyboard;   // always
  u8 all_pads;   // developer switch, slot 0: every connected gamepad
} PadSources;

// The active-low word one gamepad gives through `map`; an analog pad's
// sticks press nothing. A dead zone that is not positive means
// controller_deadzone.
u16 controller_pad_buttons(const PsxButtonMap *map, SDL_GameController *pad, int analog,
                           int deadzone);
// Left X, left Y, right X, right Y of a player (number 1..5) from its device.
void pad_sticks_for(const PlayerInput *player, int player_number, u8 sticks[4], int dpad_push);
// One SDL stick as two pad stick bytes: radial dead zone, then a linear rise
// from the anti-dead zone to full deflection.
void psx_stick_to_dualshock(int x, int y, int deadzone, int anti_deadzone, u8 *out_x, u8 *out_y);
// The two tests of hybrid mode: left stick moved, d-pad used.
int hybrid_stick_active(const PlayerInput *player, const PadSources *sources);
int hybrid_dpad_active(int kind, SDL_GameController *pad, int player_number,
                       const PadSources *sources);

PSX_EXTERN_C_END
