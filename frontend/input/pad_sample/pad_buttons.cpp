// What one gamepad presses through its map: the button word, the sticks and
// the hybrid-mode tests.
#include <SDL.h>

#include <cmath>

#include "config/keybinds/keybinds.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/input/input_gamepads.h"
#include "frontend/input/pad_sample/pad_sample.h"

static int effective_deadzone(int deadzone) {
  return deadzone > 0 ? deadzone : controller_deadzone;
}

static bool is_stick_axis(const ControllerSource &s) {
  return s.kind != SOURCE_BUTTON && s.code >= 0 && s.code <= 3;
}

static bool source_active(SDL_GameController *pad, const ControllerSource &s, int dz) {
  switch (s.kind) {
  case SOURCE_BUTTON: return input_pad_button(pad, s.code) != 0;
  case SOURCE_AXIS_POS: return input_pad_axis(pad, s.code) > dz;
  case SOURCE_AXIS_NEG: return input_pad_axis(pad, s.code) < -dz;
  default: return false;
  }
}

// Whether any source of the entry is active; stick axes count unless skipped.
static bool entry_active(SDL_GameController *pad, const PsxButtonMap &e, int dz, bool skip_sticks) {
  for (int i = 0; i < e.source_count && i < PSX_MAP_MAX_SOURCES; ++i) {
    if (skip_sticks && is_stick_axis(e.sources[i])) continue;
    if (source_active(pad, e.sources[i], dz)) return true;
  }
  return false;
}

u16 controller_pad_buttons(const PsxButtonMap *map, SDL_GameController *pad, int analog,
                           int deadzone) {
  if (!pad || !map) return 0xFFFF;
  const int dz = effective_deadzone(deadzone);
  u16 word = 0xFFFF;
  for (int i = 0; i < PSX_MAP_ENTRIES; ++i) {
    if (!entry_active(pad, map[i], dz, analog != 0)) continue;
    word &= static_cast<u16>(~(analog ? map[i].bit : map[i].bit | map[i].dpad_bit));
  }
  return word;
}

static bool single_axis(const PsxButtonMap &e, s32 kind, s32 axis) {
  return e.source_count == 1 && e.sources[0].kind == kind && e.sources[0].code == axis;
}

// One stick from its four entries (up, down, left, right) and its two axes.
static void stick_from_map(SDL_GameController *pad, const PsxButtonMap *e, int ax, int ay, int dz,
                           u8 *x, u8 *y) {
  if (single_axis(e[0], SOURCE_AXIS_NEG, ay) && single_axis(e[1], SOURCE_AXIS_POS, ay) &&
      single_axis(e[2], SOURCE_AXIS_NEG, ax) && single_axis(e[3], SOURCE_AXIS_POS, ax)) {
    psx_stick_to_dualshock(input_pad_axis(pad, ax), input_pad_axis(pad, ay), dz,
                           controller_anti_deadzone, x, y);
    return;
  }
  *x = 0x80;
  *y = 0x80;
  if (entry_active(pad, e[2], dz, false)) *x = 0x00;
  if (entry_active(pad, e[3], dz, false)) *x = 0xFF;
  if (entry_active(pad, e[0], dz, false)) *y = 0x00;
  if (entry_active(pad, e[1], dz, false)) *y = 0xFF;
}

void pad_sticks_for(const PlayerInput *player, int player_number, u8 sticks[4], int dpad_push) {
  sticks[0] = sticks[1] = sticks[2] = sticks[3] = 0x80;
  if (!player) return;
  if (player->kind == PLAYER_KEYBOARD) {
    psx_keybinds_sticks(SDL_GetKeyboardState(nullptr), player_number, sticks);
    return;
  }
  SDL_GameController *pad = player->gamepad;
  if (player->kind != PLAYER_GAMEPAD || !pad) return;
  const PsxButtonMap *map = controller_map_for(player);
  const int dz = effective_deadzone(player->deadzone);
  stick_from_map(pad, &map[MAP_LS_UP], 0, 1, dz, &sticks[0], &sticks[1]);
  stick_from_map(pad, &map[MAP_RS_UP], 2, 3, dz, &sticks[2], &sticks[3]);
  if (!dpad_push) return;
  if (entry_active(pad, map[MAP_LEFT], dz, true)) sticks[0] = 0x00;
  if (entry_active(pad, map[MAP_RIGHT], dz, true)) sticks[0] = 0xFF;
  if (entry_active(pad, map[MAP_UP], dz, true)) sticks[1] = 0x00;
  if (entry_active(pad, map[MAP_DOWN], dz, true)) sticks[1] = 0xFF;
}

static bool left_stick_beyond(SDL_GameController *pad, int dz) {
  const double x = input_pad_axis(pad, 0), y = input_pad_axis(pad, 1);
  return std::sqrt(x * x + y * y) > dz;
}

static bool dpad_held(SDL_GameController *pad) {
  for (int b : {13, 14, 11, 12})
    if (input_pad_button(pad, b)) return true;
  return false;
}

int hybrid_stick_active(const PlayerInput *player, const PadSources *sources) {
  if (sources->own_device && player->kind == PLAYER_GAMEPAD && player->gamepad &&
      left_stick_beyond(player->gamepad, effective_deadzone(player->deadzone)))
    return 1;
  if (sources->all_pads) {
    SDL_GameController *pads[INPUT_MAX_GAMEPADS];
    const int n = input_connected_gamepads(pads, INPUT_MAX_GAMEPADS);
    for (int i = 0; i < n; ++i)
      if (left_stick_beyond(pads[i], controller_deadzone)) return 1;
  }
  return 0;
}

int hybrid_dpad_active(int kind, SDL_GameController *pad, int player_number,
                       const PadSources *sources) {
  if (sources->own_device && kind == PLAYER_GAMEPAD && pad && dpad_held(pad)) return 1;
  if (sources->all_pads) {
    SDL_GameController *pads[INPUT_MAX_GAMEPADS];
    const int n = input_connected_gamepads(pads, INPUT_MAX_GAMEPADS);
    for (int i = 0; i < n; ++i)
      if (dpad_held(pads[i])) return 1;
  }
  return sources->keyboard &&
         psx_keybinds_dpad_active(SDL_GetKeyboardState(nullptr), player_number) != 0;
}
