/*
 * Drives the game controller code with software pads and puts players, guard marks and SIO back to
 * a known state. Button and axis changes go through the raw joystick handles, and SDL is pumped at
 * once, so the next sample already sees them.
 */
#include "tests/frontend/input/input_test_pads.h"

#include <gtest/gtest.h>

#include "devices/sio/sio.h"
#include "devices/sio/pad_state.h"
#include "frontend/input/input.h"
#include "frontend/input/pad_sample/pad_sample.h"
#include "tests/support/virtual_gamepad.h"

namespace input_test {

VirtualPads::VirtualPads() {
  // Only the pads a test attaches, never a real one on the machine.
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
}

// The order matters: the players' controllers are closed first, then the handles held here, and
// only then are the devices detached and the subsystem shut down.
VirtualPads::~VirtualPads() {
  close_controller();
  for (SDL_Joystick *j : sticks_) SDL_JoystickClose(j);
  while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The result is a position in sticks_, not SDL's device index, which can shift when devices go
// away.
int VirtualPads::attach() {
  SDL_VirtualJoystickDesc d = psx_test::virtual_gamepad_desc("test pad");
  d.vendor_id = 0x1234;
  d.product_id = 0x5678;
  const int index = SDL_JoystickAttachVirtualEx(&d);
  EXPECT_GE(index, 0) << SDL_GetError();
  SDL_Joystick *j = SDL_JoystickOpen(index);
  EXPECT_NE(j, nullptr) << SDL_GetError();
  sticks_.push_back(j);
  return static_cast<int>(sticks_.size()) - 1;
}

void VirtualPads::button(int pad, int button, bool down) {
  SDL_JoystickSetVirtualButton(sticks_.at(pad), button, down ? 1 : 0);
  SDL_GameControllerUpdate();
}

void VirtualPads::axis(int pad, int axis, int value) {
  SDL_JoystickSetVirtualAxis(sticks_.at(pad), axis, static_cast<Sint16>(value));
  SDL_GameControllerUpdate();
}

SDL_JoystickID VirtualPads::instance(int pad) const {
  return SDL_JoystickInstanceID(sticks_.at(pad));
}

// Controllers are closed before the records are overwritten, since clearing a record first would
// lose its open handle.
void reset_players() {
  close_controller();
  for (PlayerInput &p : g_players) {
    p = PlayerInput{};
    p.pad_mode = PAD_MODE_ANALOG;
    p.deadzone = 3277;
    p.instance_id = -1;
  }
  controller_deadzone = 3277;
  g_savestate_input_guard_min_until = g_savestate_input_guard_max_until = 0;
  sio_init();
}

// A negative type_req means that no change is waiting, so the current type is the answer.
int requested_analog(int slot) {
  const PadRecord &p = g_pad.pads[slot & 1];
  return p.type_req >= 0 ? p.type_req : p.analog;
}

} // namespace input_test
