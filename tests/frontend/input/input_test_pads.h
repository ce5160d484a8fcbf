// Virtual gamepads for the input tests: SDL's game controller subsystem
// with pads attached in software, and fresh players and pads per test.
#pragma once

#include <SDL.h>

#include <vector>

#include "core/types/types.h"

namespace input_test {

class VirtualPads {
 public:
  VirtualPads();
  ~VirtualPads();
  VirtualPads(const VirtualPads &) = delete;
  VirtualPads &operator=(const VirtualPads &) = delete;

  // Attaches a pad (same product, same GUID) and returns its list index.
  int attach();
  void button(int pad, int button, bool down);
  void axis(int pad, int axis, int value);
  SDL_JoystickID instance(int pad) const;

 private:
  std::vector<SDL_Joystick *> sticks_;
};

// Both players without devices, the SIO freshly reset, no guard.
void reset_players();
// The pad type the SIO was last asked for (1 analog, 0 digital).
int requested_analog(int slot);

} // namespace input_test
