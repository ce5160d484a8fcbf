// The save-state menu's modal loop: the game stays paused at a vertical
// blank while the keyboard or player 1's pad picks a slot to save or load.
#include <stdio.h>

#include "debug/crash/crash.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/input/input.h"
#include "frontend/menus/menus.h"
#include "frontend/menus/modal_loop.h"
#include "savestate/menu/menu.h"
#include "savestate/requests/requests.h"
#include "savestate/slots/slots.h"

#define STICK_PUSH 16000
#define REPEAT_MS 160u
#define LOOP_DELAY_MS 8
#define SLOTS ((int)SAVESTATE_SLOTS)

namespace {

// The highlighted slot outlives a close, so the menu reopens where it was left.
bool s_open;
int s_slot;
int s_open_key;             // ignored until released; 0 none
bool s_ignore_toggle_release; // the pad binding that opened the menu
// Button levels from the previous pass; a press counts only where the level goes from 0 to 1.
int s_load_was, s_save_was, s_cancel_was, s_toggle_was;
// Direction of the last pad step, 0 once released, and below it the tick of that step.
int s_held_dir;
u32 s_last_step;

void show(void) { psx_savestate_menu_set_state(1, s_slot); }

// Wraps at both ends. Adding SLOTS first keeps the remainder from going negative: from slot 0 a
// step of -1 gives (0 - 1 + 12) % 12 = 11.
void step(int dir) {
  s_slot = (s_slot + dir + SLOTS) % SLOTS;
  show();
}

void close_with_notice(void) {
  savestate_menu_close();
  host_osd_push("Save states closed", 800);
}

// Only files the request; the save itself runs at the next safe point. The s_open test skips a
// second close when the menu is already shut.
void save_and_close(void) {
  savestate_request_save((unsigned)s_slot);
  if (s_open) savestate_menu_close();
}

// Ignores repeats, so a held arrow key moves one slot, unlike a held pad direction. The opening
// key is ignored until its release, or it could close the menu at once.
void menu_key(const SDL_KeyboardEvent &key) {
  const int code = key.keysym.sym;
  if (key.repeat || (s_open_key && code == s_open_key)) return;
  if (code >= SDLK_1 && code <= SDLK_9) {
    s_slot = code - SDLK_1;
    show();
  } else if (code == SDLK_0 || code == SDLK_MINUS || code == SDLK_EQUALS) {
    // These keys follow 9 on the number row: 0, minus and equals pick slots 9, 10 and 11, which
    // the player sees as 10, 11 and 12.
    s_slot = code == SDLK_0 ? 9 : code == SDLK_MINUS ? 10 : 11;
    show();
  } else if (host_keymap_match(HOSTKEY_SAVE_STATE_MENU, code, key.keysym.mod) || code == SDLK_ESCAPE ||
             code == SDLK_BACKSPACE) {
    close_with_notice();
  } else if (code == SDLK_LEFT || code == SDLK_UP) {
    step(-1);
  } else if (code == SDLK_RIGHT || code == SDLK_DOWN) {
    step(1);
  } else if (code == SDLK_RETURN || code == SDLK_SPACE) {
    savestate_menu_submit((key.keysym.mod & HOSTKEY_MOD_SHIFT) ? 1 : 0);
  } else if (code == SDLK_l) {
    savestate_menu_submit(0);
  } else if (code == SDLK_s) {
    save_and_close();
  }
}

void menu_key_up(const SDL_KeyboardEvent &key) {
  if (s_open_key && key.keysym.sym == s_open_key) s_open_key = 0;
}

// Rising edges of load, save, cancel (or the menu's pad binding), then the
// direction with its repeat.
void poll_pad(void) {
  SDL_GameController *pad = g_players[0].gamepad;
  auto button = [pad](SDL_GameControllerButton b) { return pad && SDL_GameControllerGetButton(pad, b) ? 1 : 0; };
  const int stick_x = pad ? SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) : 0;
  int dir = 0;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || button(SDL_CONTROLLER_BUTTON_DPAD_UP) || stick_x < -STICK_PUSH)
    dir = -1;
  // Tested second, so right or down wins when opposite directions are held together.
  if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || stick_x > STICK_PUSH)
    dir = 1;
  const int load = button(SDL_CONTROLLER_BUTTON_A), save = button(SDL_CONTROLLER_BUTTON_X);
  int cancel = button(SDL_CONTROLLER_BUTTON_B);
  const int toggle = hotkey_pad_binding_down(g_hotkey_pad_save_state_menu);
  // The press that opened the menu must be seen released before the same binding can close it.
  if (s_ignore_toggle_release) {
    if (!toggle) s_ignore_toggle_release = false;
  } else if (toggle && !s_toggle_was) {
    // A fresh press of the binding is treated as cancel and shares its edge test and closing path
    // below.
    cancel = 1;
  }
  s_toggle_was = toggle;
  const int load_edge = load && !s_load_was, save_edge = save && !s_save_was;
  const int cancel_edge = cancel && !s_cancel_was;
  s_load_was = load;
  s_save_was = save;
  s_cancel_was = cancel;
  if (load_edge) savestate_menu_submit(0);
  if (save_edge) save_and_close();
  // A load or save in this pass may already have closed the menu; then neither the notice nor a
  // direction step must follow.
  if (cancel_edge && s_open) close_with_notice();
  if (!s_open) return;
  const u32 now = SDL_GetTicks();
  if (!dir) {
    // A new direction steps at once, a held one every 160 ms: pushed at tick 1000, it steps again
    // on the first pass at or after 1160. The unsigned subtraction stays right when the tick
    // counter wraps.
    s_held_dir = 0;
  } else if (dir != s_held_dir || now - s_last_step >= REPEAT_MS) {
    step(dir);
    s_held_dir = dir;
    s_last_step = now;
  }
}

} // namespace

int savestate_menu_is_open(void) { return s_open; }

void savestate_menu_open(int open_key) {
  s_open = true;
  s_open_key = open_key;
  // Key code 0 means the pad binding opened the menu, so that binding is the one to wait for.
  s_ignore_toggle_release = open_key == 0;
  s_held_dir = 0;
  show();
}

void savestate_menu_close(void) {
  s_open = false;
  psx_savestate_menu_set_state(0, s_slot);
}

int savestate_menu_slot(void) { return s_slot; }

void savestate_menu_submit(int save) {
  if (save) {
    save_and_close();
    return;
  }
  // Checked before anything is requested or closed, so an empty slot leaves the menu open for
  // another choice.
  if (!savestate_slot_exists((unsigned)s_slot)) {
    char text[32];
    snprintf(text, sizeof text, "Slot %d is empty", s_slot + 1);
    host_osd_push(text, 1200);
    return;
  }
  modal_input_guard();
  savestate_request_load((unsigned)s_slot);
  if (s_open) savestate_menu_close();
}

// Keys are handled before the pad, and both before presenting, so the picture shows the slot just
// chosen. A menu closed during a pass is still presented once before the loop ends.
void savestate_menu_loop(void) {
  while (s_open && !psx_crash_trace_exit_requested()) {
    modal_poll_events(menu_key, menu_key_up);
    poll_pad();
    rewind_pause_present();
    SDL_Delay(LOOP_DELAY_MS);
  }
  modal_input_guard();
}
