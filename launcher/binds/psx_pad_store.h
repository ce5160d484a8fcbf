// Private to launcher/binds.
// The launcher's PS1 gamepad mappings in input.ini: one global mapping and
// up to sixteen per-pad profiles keyed by GUID text (name, whether the
// player chose it, stick deadzone and mapping). Every operation takes the
// file's path first (null: "input.ini"), loads it on first use or when the
// path changes, and writes every change at once.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

enum { VUI_PSX_PAD_PROFILES = 16 };

// Always reloads.
void vui_psx_pad_binds_init(const char *path);
// Records the name unless the player chose one; a deadzone of 0 or more is kept.
void vui_psx_pad_binds_remember(const char *path, const char *guid, const char *name, int deadzone);
void vui_psx_pad_binds_save_profile(const char *path, const char *guid, const char *name,
                                    int custom, int deadzone);
void vui_psx_pad_binds_rename(const char *path, const char *guid, const char *name);
void vui_psx_pad_binds_delete(const char *path, const char *guid);
// Kind 1 a gamepad button, 2 an axis (direction's sign), else unbound.
void vui_psx_pad_binds_set(const char *path, const char *guid, int input, int kind, int code,
                           int direction);
void vui_psx_pad_binds_reset(const char *path, const char *guid);
void vui_psx_pad_binds_label(const char *path, const char *guid, int input, char *buf, int cap);
void vui_psx_pad_binds_name(const char *path, const char *guid, char *buf, int cap);
int vui_psx_pad_binds_name_is_custom(const char *path, const char *guid);
int vui_psx_pad_binds_deadzone(const char *path, const char *guid);
int vui_psx_pad_binds_known_count(const char *path);
int vui_psx_pad_binds_known_at(const char *path, int index, char *guid, int guid_cap, char *name,
                               int name_cap);

#ifdef __cplusplus
}
#endif
