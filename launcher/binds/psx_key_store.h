// Private to launcher/binds.
// The launcher's copy of the PS1 keyboard bindings in keybinds.ini: five
// players, a primary and a second key for each of the 24 pad inputs. Codes
// are SDL scancodes, 513-517 the mouse buttons, 0 unbound. Players 0-4,
// inputs 0-23; the file is loaded on first use and rewritten after every
// change.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { VUI_PSX_PLAYERS = 5, VUI_PSX_INPUTS = 24 };

// Loads the file; writes it with the defaults when it is missing or holds
// none of the pad's own inputs.
void vui_psx_binds_init(const char *path);
int32_t vui_psx_binds_get(const char *path, int player, int input);
void vui_psx_binds_set(const char *path, int player, int input, int32_t code);
// Slot 1 is the second key, any other slot the primary.
int32_t vui_psx_binds_get_slot(const char *path, int player, int input, int slot);
void vui_psx_binds_set_slot(const char *path, int player, int input, int slot, int32_t code);
// The player's defaults back and no second keys.
void vui_psx_binds_reset(const char *path, int player);
// Writes the whole file from the tables; 0 when it could not be written.
int psx_kb_write_ini(const char *path);
int32_t psx_kb_name_to_scancode(const char *name);
// The input's name in the file ("up" .. "rs_right"), null out of range.
const char *vui_psx_input_name(int input);

#ifdef __cplusplus
}
#endif
