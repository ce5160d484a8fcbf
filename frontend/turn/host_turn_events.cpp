// The turn's SDL events and hotkeys: quit, key-down actions, gamepads
// coming and going, and the menus' pad bindings.
#include <SDL.h>

#include <stdio.h>

#include "disc/cdrom/cdrom_debug.h"
#include "frontend/host_exit/host_exit.h"
#include "frontend/input/input.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/turn.h"
#include "frontend/turn/host_turn_parts.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/video/video_window.h"
#include "platform/verbose/verbose.h"

namespace {

// Binding states from the previous turn, kept so that a held button counts as one press.
int s_pad_menu_prev;
int s_pad_rewind_prev;

void toggle_fullscreen(void) {
  if (!sdl_window) return;
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test
  // recognises both kinds of fullscreen.
  if (SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(sdl_window, 0);
    host_osd_push("Windowed", 1500);
  } else {
    SDL_SetWindowFullscreen(sdl_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    host_osd_push("Fullscreen", 1500);
  }
}

// First match wins; an auto-repeat reaches only the reinsert and volume.
void key_down(const SDL_KeyboardEvent &key) {
  const int code = key.keysym.sym, mods = key.keysym.mod;
  const bool once = !key.repeat;
  const HostTurnMenus *menus = host_turn_menus();
  if (once && host_keymap_match(HOSTKEY_REWIND, code, mods)) {
    menus->rewind_toggle();
  } else if (once && host_keymap_match(HOSTKEY_SAVE_STATE_MENU, code, mods)) {
    // The key is used up even when the browser is open and nothing happens, so it never falls
    // through to a later binding.
    if (!menus->rewind_is_open()) host_turn_toggle_savestate_menu(code);
  } else if (code == SDLK_c && (mods & HOSTKEY_MOD_CTRL)) {
    plat_verbose("[DEBUG] Forzando reinserción de CD...\n");
    debug_force_cd_reinsert();
    host_osd_push("CD reinsert", 1500);
  } else if (once && host_keymap_match(HOSTKEY_DISPLAY_PERF, code, mods)) {
    host_turn_fps_toggle();
  } else if (host_keymap_match(HOSTKEY_VOLUME_UP, code, mods)) {
    host_volume_adjust(+5);
  } else if (host_keymap_match(HOSTKEY_VOLUME_DOWN, code, mods)) {
    host_volume_adjust(-5);
  } else if (once && host_keymap_match(HOSTKEY_FULLSCREEN, code, mods)) {
    toggle_fullscreen();
  }
}

bool belongs_to_a_player(SDL_JoystickID id) {
  return id == g_players[0].instance_id || id == g_players[1].instance_id;
}

} // namespace

// Shared by the keyboard and pad paths. The keyboard passes its key code so the menu can ignore
// that key until it is released, and the pad passes 0.
void host_turn_toggle_savestate_menu(int open_key) {
  const HostTurnMenus *menus = host_turn_menus();
  if (menus->menu_is_open()) {
    menus->menu_close();
    host_osd_push("Save states closed", 800);
  } else {
    menus->menu_open(open_key);
  }
}

void host_turn_events(void) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
    case SDL_QUIT:
      host_exit_request("sdl_window_close");
      break;
    case SDL_KEYDOWN:
      key_down(e.key);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      refresh_player_devices();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // For a removal SDL puts the joystick instance id in which, while for an arrival it is a
      // device index. Only the removal can therefore be compared with the players' ids.
      if (belongs_to_a_player(e.cdevice.which)) {
        close_controller();
        refresh_player_devices();
      }
      break;
    default:
      break;
    }
  }
}

void host_turn_pad_hotkeys(void) {
  const HostTurnMenus *menus = host_turn_menus();
  const int menu_down = hotkey_pad_binding_down(g_hotkey_pad_save_state_menu);
  if (menu_down && !s_pad_menu_prev && !menus->rewind_is_open()) host_turn_toggle_savestate_menu(0);
  s_pad_menu_prev = menu_down;
  const int rewind_down = hotkey_pad_binding_down(g_hotkey_pad_rewind);
  // Reached only with the browser closed, so this binding opens it and does not close it from
  // here. The previous state is stored whether or not the press was acted on, so a button held
  // down while a press is refused does not fire later.
  if (rewind_down && !s_pad_rewind_prev && !menus->rewind_is_open()) menus->rewind_toggle();
  s_pad_rewind_prev = rewind_down;
}
