// Private to config/keybinds.
// Pieces of the keyboard-binding module shared between its files.
#pragma once

#include <cstdint>
#include <string>

#include "config/keybinds/keybinds.h"

namespace keybinds_internal {

inline bool valid_player(int player) { return player >= 1 && player <= PSX_KEYBINDS_PLAYERS; }

// The input's bit in the pad word, 0 for the stick directions.
uint16_t button_bit(int input);
int32_t default_code(int input);

// A key or mouse name (platform names in any case, then the aliases) to its
// code; 0 for an empty or unknown name.
int32_t name_to_scancode(const std::string &name);
// The name written for a code: "None", "Mouse1".."Mouse5" or the platform's
// key name.
std::string code_name(int32_t code);
// Bit n-1 set while mouse button n is down.
uint32_t mouse_buttons();

// The file a path hint points at (see psx_keybinds_init).
std::string locate_ini(const char *hint);

} // namespace keybinds_internal
