// Private to launcher/binds.
// Binding stores of the other console profiles. Players are 0-based; a
// null or empty path means the store's default file. Each loads its file
// on first use and writes back after every change; out-of-range arguments
// make a setter do nothing and a getter return 0.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// N64, input.cfg: devices 0 keyboard and 1 pad (shared by every player),
// 18 inputs, two slots of {kind, value}. Kinds: 0 none, 1 key, 2 button,
// 3 axis+, 4 axis-, 5 joybtn, 6 joyaxis+, 7 joyaxis-.
enum { VUI_N64_INPUTS = 18 };
void vui_n64_binds_init(const char *path);
void vui_n64_binds_get(const char *path, int device, int input, int slot, int *kind, int *value);
void vui_n64_binds_set(const char *path, int device, int input, int slot, int kind, int value);
void vui_n64_binds_reset_device(const char *path, int device);
void vui_n64_binds_label(int kind, int value, char *buf, int cap);

// NES, keybinds.ini: two players of 8 keys, the zapper flags and 12 camera keys.
void vui_nes_binds_init(const char *path);
int32_t vui_nes_binds_get(const char *path, int player, int button);
void vui_nes_binds_set(const char *path, int player, int button, int32_t code);
void vui_nes_binds_reset(const char *path, int player);
void vui_nes_zapper_get(const char *path, int *mouse, int *crosshair);
void vui_nes_zapper_set(const char *path, int mouse, int crosshair);
int32_t vui_nes_camera_bind_get(const char *path, int action);
void vui_nes_camera_bind_set(const char *path, int action, int32_t code);
void vui_nes_camera_bind_reset(const char *path);

// Genesis, settings.ini: two players of 12 keys and 12 pad bindings
// {kind 0 none, 1 button, 2 axis; code; direction}.
void vui_genesis_binds_init(const char *path);
int32_t vui_genesis_binds_get_key(const char *path, int player, int button);
void vui_genesis_binds_get_pad(const char *path, int player, int button, int *kind, int *code,
                               int *direction);
void vui_genesis_binds_set_key(const char *path, int player, int button, int32_t code);
void vui_genesis_binds_set_pad(const char *path, int player, int button, int kind, int code,
                               int direction);
void vui_genesis_binds_reset(const char *path, int player);

// Game Boy, runtime_prefs.ini: 8 keys, no sections. Without a path the
// setters change memory only.
void vui_gb_binds_init(const char *path);
int32_t vui_gb_binds_get(const char *path, int button);
void vui_gb_binds_set(const char *path, int button, int32_t code);
void vui_gb_binds_reset(const char *path);

#ifdef __cplusplus
}
#endif
