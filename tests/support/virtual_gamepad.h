// A virtual joystick that SDL's game-controller layer takes for a gamepad
// with every standard axis and button, so tests need no real device.
#pragma once

#include <SDL.h>

namespace psx_test {

inline SDL_VirtualJoystickDesc virtual_gamepad_desc(const char *name) {
  SDL_VirtualJoystickDesc d;
  SDL_zero(d);
  d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  d.naxes = SDL_CONTROLLER_AXIS_MAX;
  d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  d.name = name;
  return d;
}

} // namespace psx_test
