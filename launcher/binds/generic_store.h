// Private to launcher/binds.
// The two-player keyboard store of the profiles without a store of their
// own: sixteen buttons each in a keybinds.ini of its own layout. Player 2
// means the second player, any other number the first; buttons 0-15.
// Changes stay in memory until vorlinui_keybinds_save.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { VORLINUI_KEYBINDS_BUTTONS = 16 };

typedef struct VorlinUiKeybindsPlayer {
  int32_t keys[VORLINUI_KEYBINDS_BUTTONS];
} VorlinUiKeybindsPlayer;

// Keeps the folder of `path` (if any) and loads or creates keybinds.ini
// there (said only with --verbose); 1, or 0 when the file could not be
// opened or made.
int vorlinui_keybinds_init(const char *path);
int32_t vorlinui_keybinds_get_button(int player, int button);
void vorlinui_keybinds_set_button(int player, int button, int32_t code);
void vorlinui_keybinds_reset_player(int player);
void vorlinui_keybinds_save(void);
const VorlinUiKeybindsPlayer *vorlinui_keybinds_get(void);
int vorlinui_keybinds_button_count(void);
const char *vorlinui_keybinds_button_name(int button);
// Bit 0 r, 1 l, 2 x, 3 a, 4 right, 5 left, 6 down, 7 up, 8 start, 9 select,
// 10 y, 11 b; `keys` is indexed by scancode (512 entries).
uint32_t vorlinui_keybinds_read_player(const uint8_t *keys, int player);

#ifdef __cplusplus
}
#endif
