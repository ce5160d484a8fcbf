// The connected gamepads as SDL lists them.
#include <SDL.h>

#include "frontend/input/input_gamepads.h"

int input_joystick_is_gamepad(int index) {
  return SDL_JoystickGetDeviceInstanceID(index) >= 0 && SDL_IsGameController(index);
}

void input_gamepad_guid(SDL_GameController *pad, char out[40]) {
  out[0] = '\0';
  SDL_Joystick *j = pad ? SDL_GameControllerGetJoystick(pad) : nullptr;
  if (j) SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(j), out, 40);
}

int input_connected_gamepads(SDL_GameController **out, int cap) {
  int n = 0;
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count && n < cap; ++i) {
    if (!input_joystick_is_gamepad(i)) continue;
    SDL_GameController *pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (!pad) pad = SDL_GameControllerOpen(i);
    if (pad) out[n++] = pad;
  }
  return n;
}

int input_pad_button(SDL_GameController *pad, int button) {
  if (!pad || button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return 0;
  return SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(button));
}

int input_pad_axis(SDL_GameController *pad, int axis) {
  if (!pad || axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return 0;
  return SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis));
}
