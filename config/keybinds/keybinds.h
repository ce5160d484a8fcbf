// Keyboard (and mouse) bindings of the emulated pads: five player slots,
// each with a primary and an optional second binding for the 16 pad buttons
// and the 8 analog-stick directions, kept in keybinds.ini beside the
// executable. Codes: 0 unbound, 1..511 keyboard scancodes (USB HID usage
// numbers), 513..517 mouse buttons 1..5. Players are 1..5, inputs 0..23.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PSX_KEYBINDS_PLAYERS 5
#define PSX_KEYBINDS_INPUTS 24

// Locates keybinds.ini from the executable's path (argv[0]); writes it from
// the current tables when missing, else reads it.
void psx_keybinds_init(const char *path_hint);
// The comment block that opens keybinds.ini, ending in a blank line; every
// writer of the file starts with it.
const char *psx_keybinds_file_header(void);
// Writes the tables back ("keybinds.ini" in the working folder when no path
// was located yet).
void psx_keybinds_save(void);

// The primary codes, PSX_KEYBINDS_PLAYERS rows of PSX_KEYBINDS_INPUTS.
const int32_t *psx_keybinds_get(void);
int psx_keybinds_button_count(void);
// "?" for an input out of range.
const char *psx_keybinds_button_name(int input);
const char *psx_keybinds_button_label(int input);

// Out-of-range players or inputs read 0 and are not stored.
int32_t psx_keybinds_get_button(int player, int input);
void psx_keybinds_set_button(int player, int input, int32_t code);
// A player out of range means player 1; an input out of range reads 0 and
// is not stored.
int32_t psx_keybinds_get_button_alt(int player, int input);
void psx_keybinds_set_button_alt(int player, int input, int32_t code);
// Default primary codes and no second codes.
void psx_keybinds_reset_player(int player);

// `keys` is the platform keyboard state, indexed by scancode (512 entries).
// The player's 16-bit button word, active low; 0xFFFF for no keys or an
// invalid player.
uint16_t psx_keybinds_pad_word(const uint8_t *keys, int player);
// Overwrites the stick bytes (left X, left Y, right X, right Y) for held
// stick directions; the positive direction of an axis wins.
void psx_keybinds_sticks(const uint8_t *keys, int player, uint8_t sticks[4]);
// 1 when a binding of up, down, left or right is held.
int psx_keybinds_dpad_active(const uint8_t *keys, int player);

#ifdef __cplusplus
}
#endif
