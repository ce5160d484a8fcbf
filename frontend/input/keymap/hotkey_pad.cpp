// Pad hotkey codes against player 1's gamepad.
#include <SDL.h>

#include "frontend/input/keymap/keymap.h"
#include "frontend/input/input.h"
#include "frontend/input/input_gamepads.h"

int hotkey_pad_binding_down(int code) {
  SDL_GameController *pad = g_players[0].gamepad;
  if (code == 0 || !pad) return 0;
  if (code > 1000) {
    const u32 mask = static_cast<u32>(code - 1000);
    for (int b = 0; b < 26; ++b)
      if ((mask >> b & 1u) && !input_pad_button(pad, b)) return 0;
    return 1;
  }
  if (code == 1000 || !input_pad_button(pad, SDL_CONTROLLER_BUTTON_BACK)) return 0;
  if (code >= 1 && code <= 26) return input_pad_button(pad, code - 1);
  if (code >= 100 && code <= 111) {
    const int v = static_cast<s16>(input_pad_axis(pad, (code - 100) / 2));
    return code & 1 ? v > 16000 : v < -16000;
  }
  return 0;
}
