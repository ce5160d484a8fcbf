/*
 * Keeps the launcher's game controllers open in one shared table and reads their buttons, axes and
 * gyro. launcher_input_poll is the only place that opens pads, and it closes those it no longer
 * lists, so the other queries know a pad only once a poll has opened it. Pads are matched by SDL's
 * instance id, because device indexes shift when one is unplugged. Nothing here pumps SDL events,
 * so the states read are those of SDL's last update.
 */
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "launcher/window/window.h"

namespace {

struct OpenPad {
  SDL_JoystickID instance;
  SDL_GameController *pad;
  bool gyro_on;
};

OpenPad s_open[LAUNCHER_MAX_GAMEPADS] = {};

// An axis rests from -7999 to 7999 inclusive, about a quarter of SDL's range; 8000 already counts
// as moved.
constexpr int kRestLimit = 7999;

OpenPad *slot_of(int instance) {
  for (OpenPad &s : s_open)
    if (s.pad && s.instance == instance) return &s;
  return nullptr;
}

void close_slot(OpenPad &s) {
  if (!s.pad) return;
  if (s.gyro_on) SDL_GameControllerSetSensorEnabled(s.pad, SDL_SENSOR_GYRO, SDL_FALSE);
  SDL_GameControllerClose(s.pad);
  s = OpenPad{};
}

// Null when the table is full or SDL cannot open the device; the poll still lists such a pad, only
// without gyro.
OpenPad *open_into_free_slot(int device_index, SDL_JoystickID instance) {
  for (OpenPad &s : s_open) {
    if (s.pad) continue;
    SDL_GameController *pad = SDL_GameControllerOpen(device_index);
    if (!pad) return nullptr;
    s = OpenPad{instance, pad, false};
    return &s;
  }
  return nullptr;
}

void update_gyro(OpenPad &s, LauncherGamepadEntry &e, bool wanted) {
  if (!wanted) {
    if (s.gyro_on) SDL_GameControllerSetSensorEnabled(s.pad, SDL_SENSOR_GYRO, SDL_FALSE);
    s.gyro_on = false;
    return;
  }
  // SDL returns 0 on success. After a failure gyro_on stays false, so the next poll tries again.
  if (!s.gyro_on && SDL_GameControllerHasSensor(s.pad, SDL_SENSOR_GYRO))
    s.gyro_on = SDL_GameControllerSetSensorEnabled(s.pad, SDL_SENSOR_GYRO, SDL_TRUE) == 0;
  float data[3] = {};
  if (s.gyro_on && SDL_GameControllerGetSensorData(s.pad, SDL_SENSOR_GYRO, data, 3) == 0) {
    e.gyro_valid = 1;
    e.gyro_rate = data[2];
  }
}

} // namespace

extern "C" {

int launcher_input_poll(LauncherGamepadEntry *list, int max, int gyro) {
  // A null list or a max of 0 or less lists nothing, and the sweep at the end then closes every
  // open pad.
  int limit = max < LAUNCHER_MAX_GAMEPADS ? max : LAUNCHER_MAX_GAMEPADS;
  if (!list || limit < 0) limit = 0;
  for (int i = 0; i < limit; ++i) list[i] = LauncherGamepadEntry{};
  int count = 0;
  const int devices = SDL_NumJoysticks();
  for (int d = 0; d < devices && count < limit; ++d) {
    if (!SDL_IsGameController(d)) continue;
    LauncherGamepadEntry &e = list[count++];
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(d);
    e.instance = instance;
    const char *name = SDL_GameControllerNameForIndex(d);
    std::snprintf(e.name, sizeof e.name, "%s", name && *name ? name : "Gamepad");
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(d), e.guid, sizeof e.guid);
    OpenPad *s = slot_of(instance);
    if (!s) s = open_into_free_slot(d, instance);
    if (s) update_gyro(*s, e, gyro != 0);
  }
  // Runs after the listing, so a slot freed here serves a new pad from the next poll on.
  for (OpenPad &s : s_open) {
    if (!s.pad) continue;
    bool listed = false;
    for (int i = 0; i < count; ++i) listed = listed || list[i].instance == s.instance;
    if (!listed) close_slot(s);
  }
  return count;
}

int launcher_input_gamepad_at_rest(int instance) {
  const OpenPad *s = slot_of(instance);
  // A pad that is not open counts as at rest.
  if (!s) return 1;
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (SDL_GameControllerGetButton(s->pad, static_cast<SDL_GameControllerButton>(b))) return 0;
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
    const int v = SDL_GameControllerGetAxis(s->pad, static_cast<SDL_GameControllerAxis>(a));
    if (v > kRestLimit || v < -kRestLimit) return 0;
  }
  return 1;
}

uint32_t launcher_input_gamepad_button_mask(int instance) {
  const OpenPad *s = slot_of(instance);
  if (!s) return 0;
  uint32_t mask = 0;
  // Bit b stands for SDL button b: A (0) and B (1) held together give 3.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (SDL_GameControllerGetButton(s->pad, static_cast<SDL_GameControllerButton>(b)))
      mask |= 1u << b;
  return mask;
}

int launcher_input_any_button_down(int button) {
  if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return 0;
  for (const OpenPad &s : s_open)
    if (s.pad && SDL_GameControllerGetButton(s.pad, static_cast<SDL_GameControllerButton>(button)))
      return 1;
  return 0;
}

// Must run before SDL_Quit, since closing a pad needs SDL's controller subsystem.
void launcher_input_shutdown(void) {
  for (OpenPad &s : s_open) close_slot(s);
}

} // extern "C"
