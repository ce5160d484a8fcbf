// Rumble: the motor values the game sends its pads go to the players'
// gamepads, re-sent every turn while on so an effect ends by itself when
// turns stop.
#include <SDL.h>

#include <stdio.h>

#include "devices/sio/pad.h"
#include "frontend/turn/host_turn_parts.h"
#include "frontend/input/input.h"
#include "platform/env/env.h"

namespace {

int s_rumble_trace = -1;

bool rumble_trace(void) {
  if (s_rumble_trace == -1) {
    const char *v = psx_env_value("PSX_RUMBLE_TRACE");
    s_rumble_trace = v && v[0] != '0';
  }
  return s_rumble_trace == 1;
}

// -1 when a call was made and refused, 1 when made and taken, 0 when none.
int send(const PlayerInput &p, u8 small, u8 large, bool changed) {
  if (!p.gamepad) return 0;
  if (small || large)
    return SDL_GameControllerRumble(p.gamepad, (Uint16)(large * 257), small ? 0xFFFF : 0, 100) == 0
               ? 1
               : -1;
  if (changed && p.rumble_known) return SDL_GameControllerRumble(p.gamepad, 0, 0, 0) == 0 ? 1 : -1;
  return 0;
}

} // namespace

void host_turn_rumble(void) {
  for (int slot = 0; slot < 2; ++slot) {
    PlayerInput &p = g_players[slot];
    u8 small = 0, large = 0;
    sio_get_pad_rumble(slot, &small, &large);
    const bool changed = small != p.rumble_small || large != p.rumble_large || !p.rumble_known;
    if (send(p, small, large, changed) < 0 && !p.rumble_reported) {
      fprintf(stderr, "vantrelix: controller for slot %d rejected rumble: %s\n", slot + 1,
              SDL_GetError());
      p.rumble_reported = 1;
    }
    if (changed && rumble_trace())
      printf("vantrelix: rumble slot=%d small=%u large=%u\n", slot + 1, (unsigned)small,
             (unsigned)large);
    p.rumble_small = small;
    p.rumble_large = large;
    p.rumble_known = 1;
  }
}
