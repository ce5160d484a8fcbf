// The players' devices: their settings, the gamepads they hold and what the
// SIO is told about them.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/netplay/netplay.h"
#include "devices/sio/pad.h"
#include "frontend/input/input.h"
#include "frontend/input/input_config.h"
#include "frontend/input/input_gamepads.h"
#include "platform/env/env.h"

static constexpr PlayerInput kFreshPlayer = {
    .kind = PLAYER_NONE,
    .device_guid = {},
    .pad_mode = PAD_MODE_ANALOG,
    .analog_latched = 0,
    .deadzone = 3277,
    .gamepad = nullptr,
    .instance_id = -1,
    .rumble_small = 0,
    .rumble_large = 0,
    .rumble_known = 0,
    .rumble_reported = 0,
};

PlayerInput g_players[2] = {kFreshPlayer, kFreshPlayer};
s32 controller_deadzone = 3277;

static int s_dev_input = -1;

void player_input_set_device(PlayerInput *player, const char *device) {
  if (!player) return;
  const std::string text = trim_copy(device ? device : "");
  const std::string word = lower_copy(text);
  player->device_guid[0] = '\0';
  if (word.empty() || word == "none") {
    player->kind = PLAYER_NONE;
  } else if (word == "keyboard") {
    player->kind = PLAYER_KEYBOARD;
  } else {
    player->kind = PLAYER_GAMEPAD;
    if (word != "auto" && word != "gamepad" && word != "controller")
      snprintf(player->device_guid, sizeof player->device_guid, "%s", text.c_str());
  }
}

static s32 clamp_deadzone(int value, int general) {
  if (value < 0) value = general < 0 ? 3277 : general;
  return value >= 32767 ? 32767 : value;
}

void player_input_set_deadzones(int p1, int p2, int general) {
  controller_deadzone = g_players[0].deadzone = clamp_deadzone(p1, general);
  g_players[1].deadzone = clamp_deadzone(p2, general);
}

int dev_any_input_enabled(void) {
  if (s_dev_input < 0) {
    const char *v = psx_env_value("PSX_DEV_INPUT");
    const std::string w = lower_copy(trim_copy(v ? v : ""));
    s_dev_input = w == "1" || w == "on" || w == "yes" || w == "true";
  }
  return s_dev_input;
}

static void release_gamepad(PlayerInput *p) {
  if (p->gamepad) {
    if (p->rumble_small || p->rumble_large) SDL_GameControllerRumble(p->gamepad, 0, 0, 0);
    SDL_GameControllerClose(p->gamepad);
    p->gamepad = nullptr;
    p->instance_id = -1;
  }
  p->rumble_small = p->rumble_large = p->rumble_known = p->rumble_reported = 0;
}

// The wanted pad when it is free, else the first free one; -1 for none.
static int choose_gamepad(const PlayerInput *p, const PlayerInput *other) {
  int first = -1;
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    if (!input_joystick_is_gamepad(i)) continue;
    // Two pads of one model share a GUID; never take the other player's.
    if (SDL_JoystickGetDeviceInstanceID(i) == other->instance_id) continue;
    char guid[40];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(i), guid, sizeof guid);
    if (p->device_guid[0] && std::strcmp(p->device_guid, guid) == 0) return i;
    if (first < 0) first = i;
  }
  return first;
}

static void open_gamepad(PlayerInput *p, const PlayerInput *other) {
  const int index = choose_gamepad(p, other);
  SDL_GameController *pad = index >= 0 ? SDL_GameControllerOpen(index) : nullptr;
  if (!pad) return;
  SDL_Joystick *j = SDL_GameControllerGetJoystick(pad);
  p->gamepad = pad;
  p->instance_id = j ? SDL_JoystickInstanceID(j) : -1;
  input_gamepad_guid(pad, p->device_guid);
  p->rumble_known = p->rumble_reported = 0;
  const char *name = SDL_GameControllerName(pad);
  printf("vantrelix: opened controller for slot: %s\n", name ? name : "(unnamed)");
}

void refresh_player_devices(void) {
  const int netplay = psx_netplay_active();
  for (int slot = 0; slot < 2; ++slot) {
    PlayerInput *p = &g_players[slot];
    if (p->kind != PLAYER_GAMEPAD)
      release_gamepad(p);
    else if (!p->gamepad)
      open_gamepad(p, &g_players[slot ^ 1]);
    if (netplay) continue;
    const int type = p->kind == PLAYER_KEYBOARD ? PAD_MODE_DIGITAL : p->pad_mode;
    sio_set_pad_connected(slot, p->kind != PLAYER_NONE);
    sio_set_pad_analog(slot, type == PAD_MODE_HYBRID || type == PAD_MODE_ANALOG, 0x80, 0x80, 0x80,
                       0x80);
    sio_set_pad_config_capable(slot, type != PAD_MODE_DIGITAL);
  }
}

void close_controller(void) {
  for (PlayerInput &p : g_players) release_gamepad(&p);
}
