// Once per vertical blank: every player's host input into its emulated pad.
#include <SDL.h>

#include "config/keybinds/keybinds.h"
#include "devices/sio/pad.h"
#include "frontend/input/input.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/input/diag_hooks/diag_hooks.h"
#include "frontend/input/input_gamepads.h"
#include "frontend/input/pad_sample/pad_sample.h"

// Turns host keys and gamepads into a button word, four stick bytes and a pad type for up to two
// slots, and hands them to the SIO. Each slot settles its type first, because button and stick
// sampling both depend on whether the pad is analog, and only then meets the release guard. Both
// slots share the guard ticks, while a hybrid player's latch lives in g_players and carries the
// type from one call to the next. A self-check override replaces all of this and drives slot 0
// alone.
u32 g_savestate_input_guard_min_until = 0;
u32 g_savestate_input_guard_max_until = 0;

namespace {

// The defaults are a pad at rest: the word is active low, so 0xFFFF presses nothing, and 0x80
// centres an axis. A slot held by the guard is handed off with this word and these sticks.
struct SlotInput {
  u16 word = 0xFFFF;
  u8 sticks[4] = {0x80, 0x80, 0x80, 0x80};
  bool analog = false;
  bool dpad_push = false;
};

// Tick comparisons by the sign of the 32-bit difference, so they survive
// the counter wrapping.
bool reached(u32 now, u32 when) { return static_cast<s32>(now - when) >= 0; }

// Hybrid mode remembers its last choice in analog_latched, so a frame with neither stick nor d-pad
// in use keeps the type. The stick is tested first and wins when both are used.
void decide_type(PlayerInput *p, const PadSources &src, int n, SlotInput *in) {
  if (p->kind == PLAYER_KEYBOARD || p->pad_mode == PAD_MODE_DIGITAL) return;
  if (p->pad_mode == PAD_MODE_ANALOG) {
    in->analog = in->dpad_push = true;
  } else if (p->pad_mode == PAD_MODE_HYBRID) {
    if (hybrid_stick_active(p, &src))
      p->analog_latched = 1;
    else if (hybrid_dpad_active(p->kind, p->gamepad, n, &src))
      p->analog_latched = 0;
    in->analog = p->analog_latched != 0;
  }
}

bool any_pad_button_held() {
  SDL_GameController *pads[INPUT_MAX_GAMEPADS];
  const int n = input_connected_gamepads(pads, INPUT_MAX_GAMEPADS);
  for (int i = 0; i < n; ++i)
    for (int b = 0; b < 26; ++b)
      if (input_pad_button(pads[i], b)) return true;
  return false;
}

// True while the guard holds the slot released; clears it once it is over.
bool guard_holds(const u8 *keys) {
  if (g_savestate_input_guard_max_until == 0) return false;
  const u32 now = SDL_GetTicks();
  // The upper limit is tested before anything can hold the slot. With ticks 1000 and 3000, input
  // is released at 500, released at 1500 only while something is held, and live from 3000 even
  // with a key still down.
  if (reached(now, g_savestate_input_guard_max_until)) {
    g_savestate_input_guard_min_until = g_savestate_input_guard_max_until = 0;
    return false;
  }
  if (!reached(now, g_savestate_input_guard_min_until)) return true;
  bool held = any_pad_button_held();
  if (keys) {
    for (int sc : {40, 88, 44, 15}) held = held || keys[sc] != 0;
    held = held || psx_keybinds_pad_word(keys, 1) != 0xFFFF;
  }
  if (held) return true;
  // With both ticks cleared, a key pressed on a later frame goes through, and slot 1 finds the
  // guard already over in the same pass.
  g_savestate_input_guard_min_until = g_savestate_input_guard_max_until = 0;
  return false;
}

void sample_buttons(const PlayerInput *p, const PadSources &src, const u8 *keys, int n,
                    SlotInput *in) {
  if (p->kind == PLAYER_GAMEPAD)
    in->word = controller_pad_buttons(controller_map_for(p), p->gamepad, in->analog, p->deadzone);
  else if (p->kind == PLAYER_KEYBOARD)
    in->word = psx_keybinds_pad_word(keys, n);
  // Pressed bits are 0, so AND merges the sources: 0xFFFE and 0xFFF7 give 0xFFF6, which keeps both
  // presses. A gamepad player's keyboard bindings work alongside the gamepad this way.
  in->word &= psx_keybinds_pad_word(keys, n);
  if (!src.all_pads) return;
  SDL_GameController *pads[INPUT_MAX_GAMEPADS];
  const int count = input_connected_gamepads(pads, INPUT_MAX_GAMEPADS);
  for (int i = 0; i < count; ++i) {
    // A blank player carrying just this gamepad's GUID makes the map lookup depend on the gamepad,
    // not on the slot's player.
    PlayerInput only_guid{};
    input_gamepad_guid(pads[i], only_guid.device_guid);
    in->word &= controller_pad_buttons(controller_map_for(&only_guid), pads[i], in->analog,
                                       controller_deadzone);
  }
}

void sample_sticks(const PlayerInput *p, const PadSources &src, const u8 *keys, int n,
                   SlotInput *in) {
  if (!in->analog && !in->dpad_push) return;
  pad_sticks_for(p, n, in->sticks, in->dpad_push);
  if (!in->analog) return;
  psx_keybinds_sticks(keys, n, in->sticks);
  if (!src.all_pads) return;
  SDL_GameController *pads[INPUT_MAX_GAMEPADS];
  const int count = input_connected_gamepads(pads, INPUT_MAX_GAMEPADS);
  for (int i = 0; i < count; ++i) {
    for (int pair = 0; pair < 2; ++pair) {
      u8 x, y;
      psx_stick_to_dualshock(input_pad_axis(pads[i], 2 * pair),
                             input_pad_axis(pads[i], 2 * pair + 1), controller_deadzone,
                             controller_anti_deadzone, &x, &y);
      // A centred stick leaves the earlier value alone, so an idle gamepad cannot cancel the
      // player's own. Among deflected ones the last in the list wins, and X and Y are replaced
      // together.
      if (x == 0x80 && y == 0x80) continue;
      in->sticks[2 * pair] = x;
      in->sticks[2 * pair + 1] = y;
    }
  }
}

void hand_off(int slot, const SlotInput &in) {
  sio_set_pad_state_slot(slot, in.word);
  sio_set_pad_sticks(slot, in.sticks[0], in.sticks[1], in.sticks[2], in.sticks[3]);
  sio_request_pad_type(slot, in.analog);
  psx_selfcheck_note_pad(slot, in.word, in.sticks[0], in.sticks[1], in.sticks[2], in.sticks[3],
                         in.analog);
}

// Follows Start through three stages: the host device, the sampled word and the word read back
// from the SIO. It has to run after hand_off for the last one to belong to this frame.
void bisect_log(const PlayerInput *p, const u8 *keys, u32 frame, u16 word) {
  bool raw = false;
  if (p->kind == PLAYER_KEYBOARD)
    raw = (psx_keybinds_pad_word(keys, 1) & PSX_PAD_START) == 0;
  else if (p->kind == PLAYER_GAMEPAD && p->gamepad)
    raw = input_pad_button(p->gamepad, SDL_CONTROLLER_BUTTON_START) != 0;
  const int word_start = (word & PSX_PAD_START) == 0;
  const int sio_start = (static_cast<u16>(sio_get_pad_buttons_slot(0)) & PSX_PAD_START) == 0;
  psx_start_bisect_log("offline", frame, raw, word_start, word_start, sio_start, 1, 0, 0);
}

} // namespace

void sample_pad_into_sio(int) {
  u16 override_word = 0xFFFF;
  if (psx_selfcheck_mash_override(&override_word)) {
    apply_input_override_to_sio(override_word);
    return;
  }
  const int slots = g_offline_pad_count < 2 ? 1 : 2;
  const bool consumer = psx_start_consumer_enabled() != 0;
  const u32 frame = consumer ? psx_start_consumer_offline_frame() : 0;
  const u8 *keys = SDL_GetKeyboardState(nullptr);
  for (int s = 0; s < slots; ++s) {
    PlayerInput *p = &g_players[s];
    const int n = s + 1;
    PadSources src{};
    src.all_pads = dev_any_input_enabled() && s == 0;
    if (p->kind == PLAYER_NONE && !src.all_pads) continue;
    src.own_device = p->kind != PLAYER_NONE;
    src.keyboard = 1;
    SlotInput in;
    decide_type(p, src, n, &in);
    if (!guard_holds(keys)) {
      sample_buttons(p, src, keys, n, &in);
      sample_sticks(p, src, keys, n, &in);
    }
    hand_off(s, in);
    if (consumer) psx_start_consumer_note(s, frame, in.word);
    if (s == 0 && psx_start_bisect_enabled()) bisect_log(p, keys, frame, in.word);
  }
}

void apply_input_override_to_sio(u16 word) {
  sio_set_pad_state_slot(0, word);
  PlayerInput *p = &g_players[0];
  u8 x = 0x80, y = 0x80;
  int analog = 0;
  const auto pressed = [word](u16 bit) { return (word & bit) == 0; };
  const u16 dpad = PSX_PAD_UP | PSX_PAD_DOWN | PSX_PAD_LEFT | PSX_PAD_RIGHT;
  if (p->kind == PLAYER_KEYBOARD) {
    // A keyboard pad stays digital with centred sticks.
  } else if ((p->kind == PLAYER_NONE && dev_any_input_enabled()) ||
             p->pad_mode == PAD_MODE_ANALOG) {
    analog = 1;
    x = pressed(PSX_PAD_RIGHT) ? 0xFF : pressed(PSX_PAD_LEFT) ? 0x00 : 0x80;
    y = pressed(PSX_PAD_DOWN) ? 0xFF : pressed(PSX_PAD_UP) ? 0x00 : 0x80;
  } else if (p->pad_mode == PAD_MODE_HYBRID) {
    // No direction pressed keeps the latched type; any direction drops the pad to digital and
    // clears the latch for later frames.
    if ((word & dpad) == dpad)
      analog = p->analog_latched;
    else
      p->analog_latched = 0;
  }
  sio_set_pad_sticks(0, x, y, 0x80, 0x80);
  sio_request_pad_type(0, analog);
  psx_selfcheck_note_pad(0, word, x, y, 0x80, 0x80, analog);
}
