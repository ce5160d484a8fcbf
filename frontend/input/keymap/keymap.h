// The host's own hotkeys: their keys from config.ini's [KeyMap] section, and
// the pad chords that open the rewind browser and the save-state menu.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum {
  HOSTKEY_FULLSCREEN,
  HOSTKEY_TURBO,
  HOSTKEY_VOLUME_UP,
  HOSTKEY_VOLUME_DOWN,
  HOSTKEY_DISPLAY_PERF,
  HOSTKEY_REWIND,
  HOSTKEY_SAVE_STATE_MENU,
  HOSTKEY_ACTIONS
};

#define HOSTKEY_MAX_BINDINGS 4
#define HOSTKEY_MOD_SHIFT 0x0003
#define HOSTKEY_MOD_CTRL 0x00C0
#define HOSTKEY_MOD_ALT 0x0300

typedef struct HostKeyBinding {
  s32 key;      // SDL keycode, never 0
  s32 scancode; // SDL scancode of the same key name
  s32 mods;     // HOSTKEY_MOD_* combination
} HostKeyBinding;

typedef struct HostKeyAction {
  HostKeyBinding bindings[HOSTKEY_MAX_BINDINGS];
  s32 count;
} HostKeyAction;

// Reads the key map from `path`; no path or no file gives the defaults.
void host_keymap_load(const char *path);
// Reads config.ini in `exe_dir`, else in the working folder, else gives the
// defaults. The working folder may be a shared one: a config.ini there is
// read only when no one but the user can have put it there (else that is
// said and the defaults hold).
void host_keymap_load_found(const char *exe_dir);
// Whether a key-down event (keycode, SDL modifier state) triggers `action`.
int host_keymap_match(int action, int keycode, int mods);
// Whether one of the action's keys is held in SDL's keyboard state.
int host_keymap_down(int action, const u8 *keyboard_state, int mods);
// The short label of the action's first key ("Alt+RETURN"), cut to `size`.
const char *host_keymap_label(int action, char *buffer, int size);
// The action's bindings, for inspection; null for an action out of range.
const HostKeyAction *host_keymap_action(int action);

// Whether player 1's gamepad holds a pad hotkey code (g_hotkey_pad_*).
int hotkey_pad_binding_down(int code);

PSX_EXTERN_C_END
