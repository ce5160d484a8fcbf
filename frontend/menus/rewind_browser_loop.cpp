// The rewind browser's modal loop: the game stays paused at a vertical blank
// while player 1's pad and the keyboard move along the snapshots.
#include "frontend/menus/menus.h"

#include "config/keybinds/keybinds.h"
#include "debug/crash/crash.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/input/input.h"
#include "frontend/input/pad_sample/pad_sample.h"
#include "frontend/menus/modal_loop.h"
#include "savestate/rewind/rewind.h"

// A little under half of the stick's travel, whose axis runs from -32768 to 32767.
#define STICK_PUSH 16000
#define LOOP_DELAY_MS 8

namespace {

// Repeats are dropped, since a held hotkey would otherwise toggle the browser over and over.
void rewind_key(const SDL_KeyboardEvent &key) {
  if (!key.repeat && host_keymap_match(HOSTKEY_REWIND, key.keysym.sym, key.keysym.mod)) psx_rewind_toggle();
}

// Pad words are active low: a bit of 0 means the button is down, so 0xFFFF is a pad with nothing
// pressed.
bool clear(u16 word, int bit) { return !(word >> bit & 1); }

struct Nav {
  int left, right, confirm, cancel;
};

// Merges mapped pad word, keyboard and raw gamepad into held levels, not presses; left and right
// may both be set.
Nav read_nav(const u8 *keys) {
  const PlayerInput &p1 = g_players[0];
  SDL_GameController *pad = p1.gamepad;
  u16 word = 0xFFFF;
  if (p1.kind == PLAYER_GAMEPAD && pad)
    word = controller_pad_buttons(controller_map_for(&p1), pad, 1, p1.deadzone);
  else if (p1.kind == PLAYER_KEYBOARD)
    word = psx_keybinds_pad_word(keys, 1);
  // Read from the device itself, so these buttons work whatever the player's mapping says. Without
  // a pad they read as released.
  auto button = [pad](SDL_GameControllerButton b) { return pad && SDL_GameControllerGetButton(pad, b); };
  const int stick_x = pad ? SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) : 0;
  Nav n;
  n.left = clear(word, 7) || keys[SDL_SCANCODE_LEFT] || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ||
           stick_x < -STICK_PUSH;
  n.right = clear(word, 5) || keys[SDL_SCANCODE_RIGHT] || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ||
            stick_x > STICK_PUSH;
  n.confirm = clear(word, 14) || keys[SDL_SCANCODE_RETURN] || keys[SDL_SCANCODE_SPACE] || keys[SDL_SCANCODE_Z] ||
              keys[SDL_SCANCODE_A] || button(SDL_CONTROLLER_BUTTON_A);
  n.cancel = clear(word, 13) || clear(word, 0) || clear(word, 2) || keys[SDL_SCANCODE_ESCAPE] ||
             keys[SDL_SCANCODE_BACKSPACE] || keys[SDL_SCANCODE_X] || keys[SDL_SCANCODE_B] ||
             button(SDL_CONTROLLER_BUTTON_B) || button(SDL_CONTROLLER_BUTTON_BACK) ||
             button(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
  return n;
}

} // namespace

// Events are polled first because that also refreshes the key array read_nav looks at. The held
// levels go on with the time of the pass, and the picture is presented afterwards, so it shows the
// result of that input.
void rewind_browser_loop(void) {
  while (psx_rewind_is_open() && !psx_crash_trace_exit_requested()) {
    modal_poll_events(rewind_key, nullptr);
    const u32 now = SDL_GetTicks();
    const Nav n = read_nav(SDL_GetKeyboardState(nullptr));
    psx_rewind_nav_held(n.left, n.right, n.confirm, n.cancel, now);
    rewind_pause_present();
    SDL_Delay(LOOP_DELAY_MS);
  }
  // Reached on every way out of the loop, so a button still held from confirming or cancelling is
  // kept from the game.
  modal_input_guard();
}
