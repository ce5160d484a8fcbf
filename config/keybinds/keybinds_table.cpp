// The binding tables and their editing interface.
#include "config/keybinds/keybinds_internal.h"
#include "config/keybinds/keybinds.h"

using keybinds_internal::valid_player;

namespace {

struct KeybindInput {
  const char *name;
  const char *label;
  uint16_t pad_bit; // 0 for the stick directions
};

// The row number is the input number used everywhere: 0 to 15 are pad buttons, 16 to 23 stick
// directions in the order up, down, left, right. s_default_binds and the loops in
// keybinds_query.cpp rely on this order. The names double as the keys of keybinds.ini and stay
// lowercase, because the reader lowercases a key before comparing it.
const KeybindInput s_buttons[PSX_KEYBINDS_INPUTS] = {
    {"up", "Up", 0x0010},           {"down", "Down", 0x0040},
    {"left", "Left", 0x0080},       {"right", "Right", 0x0020},
    {"cross", "Cross (X)", 0x4000}, {"circle", "Circle (O)", 0x2000},
    {"square", "Square", 0x8000},   {"triangle", "Triangle", 0x1000},
    {"l1", "L1", 0x0400},           {"r1", "R1", 0x0800},
    {"l2", "L2", 0x0100},           {"r2", "R2", 0x0200},
    {"l3", "L3 (stick)", 0x0002},   {"r3", "R3 (stick)", 0x0004},
    {"start", "Start", 0x0008},     {"select", "Select", 0x0001},
    {"ls_up", "L-Stick Up", 0},     {"ls_down", "L-Stick Down", 0},
    {"ls_left", "L-Stick Left", 0}, {"ls_right", "L-Stick Right", 0},
    {"rs_up", "R-Stick Up", 0},     {"rs_down", "R-Stick Down", 0},
    {"rs_left", "R-Stick Left", 0}, {"rs_right", "R-Stick Right", 0},
};

// Up, Down, Left, Right, X, S, Z, A, Q, W, E, R, T, Y, Return, Right Shift;
// the left stick follows the arrows, the right stick is unbound.
constexpr int32_t s_default_binds[PSX_KEYBINDS_INPUTS] = {
    82, 81, 80, 79, 27, 22, 29, 4, 20, 26, 8, 21, 23, 28, 40, 229, 82, 81, 80, 79, 0, 0, 0, 0};

struct BindTable {
  int32_t codes[PSX_KEYBINDS_PLAYERS][PSX_KEYBINDS_INPUTS];
};

// Being constexpr, it lets s_binds be filled before any code runs, so the getters give the
// defaults even before psx_keybinds_init.
constexpr BindTable every_player_default() {
  BindTable t{};
  for (auto &row : t.codes)
    for (int i = 0; i < PSX_KEYBINDS_INPUTS; ++i) row[i] = s_default_binds[i];
  return t;
}

// Every player starts with the defaults.
BindTable s_binds = every_player_default();
// Code 0 means unbound, so no player starts with a second binding.
BindTable s_alt_binds{};

bool valid_input(int input) { return input >= 0 && input < PSX_KEYBINDS_INPUTS; }
// The second codes take an invalid player as player 1.
int alt_row(int player) { return valid_player(player) ? player - 1 : 0; }

} // namespace

namespace keybinds_internal {

// A result of 0 clears nothing when psx_keybinds_pad_word masks the word with its complement.
uint16_t button_bit(int input) { return valid_input(input) ? s_buttons[input].pad_bit : 0; }
int32_t default_code(int input) { return valid_input(input) ? s_default_binds[input] : 0; }

} // namespace keybinds_internal

extern "C" {

// Points into the live table, so later edits show through it. Player p, input i lies at (p - 1) *
// 24 + i; cross of player 2 is entry 28.
const int32_t *psx_keybinds_get(void) { return &s_binds.codes[0][0]; }
int psx_keybinds_button_count(void) { return PSX_KEYBINDS_INPUTS; }

const char *psx_keybinds_button_name(int input) {
  return valid_input(input) ? s_buttons[input].name : "?";
}

const char *psx_keybinds_button_label(int input) {
  return valid_input(input) ? s_buttons[input].label : "?";
}

int32_t psx_keybinds_get_button(int player, int input) {
  return valid_player(player) && valid_input(input) ? s_binds.codes[player - 1][input] : 0;
}

// The code is stored as given. One outside 1..511 and 513..517 counts as never held and is saved
// as None.
void psx_keybinds_set_button(int player, int input, int32_t code) {
  if (valid_player(player) && valid_input(input)) s_binds.codes[player - 1][input] = code;
}

int32_t psx_keybinds_get_button_alt(int player, int input) {
  return valid_input(input) ? s_alt_binds.codes[alt_row(player)][input] : 0;
}

void psx_keybinds_set_button_alt(int player, int input, int32_t code) {
  if (valid_input(input)) s_alt_binds.codes[alt_row(player)][input] = code;
}

// Changes only the tables; the file keeps the old bindings until psx_keybinds_save runs.
void psx_keybinds_reset_player(int player) {
  if (!valid_player(player)) return;
  for (int i = 0; i < PSX_KEYBINDS_INPUTS; ++i) {
    s_binds.codes[player - 1][i] = s_default_binds[i];
    s_alt_binds.codes[player - 1][i] = 0;
  }
}

} // extern "C"
