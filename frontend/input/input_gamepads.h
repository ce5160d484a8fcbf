// Private to frontend/input.
// The connected gamepads as SDL lists them.
#pragma once

#include "frontend/input/input.h"

PSX_EXTERN_C_BEGIN

#define INPUT_MAX_GAMEPADS 16

// Whether joystick list entry `index` is a gamepad a player may use. SDL
// numbers its joysticks from 0, so every valid instance id counts.
int input_joystick_is_gamepad(int index);
// The pad's GUID in SDL's lower-case text form (40 bytes).
void input_gamepad_guid(SDL_GameController *pad, char out[40]);
// Every connected gamepad in list order, opening those not open yet (they
// stay open); returns the count.
int input_connected_gamepads(SDL_GameController **out, int cap);
// Button and axis state of a pad; 0 without one.
int input_pad_button(SDL_GameController *pad, int button);
int input_pad_axis(SDL_GameController *pad, int axis);

PSX_EXTERN_C_END
