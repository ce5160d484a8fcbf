// The launcher's one way to edit bindings and hotkeys: each operation takes
// the model and a 1-based player, routes the change to the store of the
// model's console profile and rewrites the model's display labels.
// Out-of-range arguments and profiles an operation does not serve do nothing.
#pragma once

#include <stddef.h>

#include "launcher/binds/ini_kv_write.h"
#include "launcher/model/model.h"

#ifdef __cplusplus
extern "C" {
#endif

// Remembers the host's config.ini and keybinds paths (null or empty: the
// working folder's), loads the profile's stores, the labels and the hotkeys.
void launcher_binds_load(LauncherModel *m, const char *config_path, const char *keybinds_path);
int launcher_binds_refresh(LauncherModel *m);
void launcher_binds_set_button(LauncherModel *m, int player, int row, int code);
void launcher_binds_set_button_slot(LauncherModel *m, int player, int row, int slot, int code);
void launcher_binds_set_field(LauncherModel *m, int player, int row, int slot, int kind, int value);
// Kind 1 a gamepad button, 2 an axis with direction -1 or +1.
void launcher_binds_set_pad_button(LauncherModel *m, int player, int row, int kind, int code,
                                   int direction);
int launcher_binds_wants_pad_capture(const LauncherModel *m, int player);
void launcher_binds_set_camera(LauncherModel *m, int index, int code);
void launcher_binds_reset_camera(LauncherModel *m);
void launcher_binds_refresh_camera(LauncherModel *m);
void launcher_binds_set_zapper(int mouse, int crosshair);
void launcher_binds_reset_player(LauncherModel *m, int player);
// SDL keycode (0 clears) and SDL modifier bits; written to config.ini [KeyMap].
void launcher_binds_set_hotkey(LauncherModel *m, int index, int keycode, int mods);
void launcher_binds_hydrate_psx_pad_names(LauncherModel *m);

// A connected pad as the launcher's polling lists it.
typedef struct LauncherPadInfo {
  int32_t instance_id;
  char name[64]; // "Gamepad" when the platform gives none
  char guid[40];
} LauncherPadInfo;

// PS1 pad assignment: players 0-7 where noted, else 1-8.
void launcher_binds_sync_psx_pad_sources(LauncherModel *m, const LauncherPadInfo *pads, int count);
void launcher_binds_apply_psx_pad_profile(LauncherModel *m, int player_index);
void launcher_binds_rename_psx_gamepad(LauncherModel *m, int player, const char *name);
void launcher_binds_save_psx_gamepad(LauncherModel *m, int player);
void launcher_binds_delete_psx_gamepad(LauncherModel *m, int player);
int launcher_binds_psx_known_count(void);
int launcher_binds_psx_known_at(int index, char *guid, int guid_cap, char *name, int name_cap);
int launcher_binds_psx_name_is_custom(const char *guid);
void launcher_binds_prepare_psx_launch(LauncherModel *m, const LauncherPadInfo *pads, int count);
int psx_guid_claimed_by_other(const LauncherModel *m, int player_index, const char *guid);

// input.ini beside the keybinds path ("input.ini" without a folder).
void psx_input_ini_path(char *buf, size_t cap);

#ifdef __cplusplus
}
#endif
