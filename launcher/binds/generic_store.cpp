// keybinds.ini of the profiles without their own store: [player1] and
// [player2], sixteen buttons each.
#include "launcher/binds/generic_store.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/binds/binds_text.h"
#include "platform/verbose/verbose.h"

using namespace launcher_binds_text;

namespace {

// Holds two players' sixteen key codes in memory and mirrors them in a keybinds.ini. Init settles
// the path and loads the file, or creates it from memory when missing; setters touch memory, and
// saving regenerates the whole file. The button index ties together the name, default, key and bit
// tables, so a change of order must be made in all of them. Reading a player turns SDL's keyboard
// state into a bit mask.
constexpr int kButtons = VORLINUI_KEYBINDS_BUTTONS;

constexpr const char *s_buttons[kButtons] = {"a",  "b",    "x",    "y",     "l",  "r",
                                             "start", "select", "up", "down", "left", "right",
                                             "l2", "r2",   "l3",   "r3"};

constexpr VorlinUiKeybindsPlayer s_default_binds[2] = {
    {{27, 29, 22, 4, 6, 25, 40, 229, 82, 81, 80, 79, 20, 8, 0, 0}}, {{0}}};

// Starts with the defaults, so lookups work before init. Init does not restore them: buttons the
// file does not name keep their current codes.
VorlinUiKeybindsPlayer s_binds[2] = {s_default_binds[0], s_default_binds[1]};
std::string s_ini_path;

// The serial order of the pad's buttons, B first, as bits 11 down to 0.
constexpr int kBitOfButton[kButtons] = {3, 11, 2, 10, 1, 0, 8, 9, 7, 6, 5, 4, -1, -1, -1, -1};

// Written at the top of each save. Comments a player adds to the file are lost, since saving does
// not read the old text.
constexpr const char *kHeader =
    "# Controller Keybinds\n"
    "# Edit values to customize. Restart the game to apply.\n"
    "# Use SDL key names. Common: A B C ... Z, 0-9, F1-F12, Up Down Left Right,\n"
    "# Return, Tab, Space, Left Shift, Right Shift, Left Ctrl, Right Ctrl,\n"
    "# Backspace, Escape, Backslash. Use \"None\" to leave a button unbound.\n"
    "#\n"
    "# l2/r2/l3/r3 are only used by systems with a deeper button set than\n"
    "# SNES (e.g. PSX L2/R2 shoulders, L3/R3 stick clicks); harmless if unused.\n"
    "#\n"
    "# Player 2 is unbound by default \u2014 fill in keys to enable a second\n"
    "# keyboard player.\n"
    "\n";

int rec(int player) { return player == 2 ? 1 : 0; }

std::string path_for(const char *path) {
  const std::string p = path ? path : "";
  const size_t sep = p.find_last_of("/\\");
  // "saves/game.cfg" becomes "saves/keybinds.ini". Without a separator, or when the folder part
  // reaches 498 characters, the file is in the working directory.
  if (sep != std::string::npos && sep + 1 < 498) return p.substr(0, sep + 1) + "keybinds.ini";
  return "keybinds.ini";
}

void write_player_section(std::string &out, const char *name, const VorlinUiKeybindsPlayer &p) {
  out += std::string("[") + name + "]\n";
  for (int b = 0; b < kButtons; ++b) {
    char line[96];
    // Names are padded to seven characters to line up the "=" signs; the loader trims the padding
    // off again.
    std::snprintf(line, sizeof line, "%-7s = %s\n", s_buttons[b], key_name(p.keys[b]).c_str());
    out += line;
  }
  out += "\n";
}

bool write_all() {
  std::string text = kHeader;
  write_player_section(text, "player1", s_binds[0]);
  write_player_section(text, "player2", s_binds[1]);
  return write_file(s_ini_path.c_str(), text);
}

int button_by_name(const std::string &name) {
  // The match is exact and the table is lower case, so the caller lowers the name first.
  for (int b = 0; b < kButtons; ++b)
    if (name == s_buttons[b]) return b;
  return -1;
}

} // namespace

extern "C" {

int vorlinui_keybinds_init(const char *path) {
  s_ini_path = path_for(path);
  std::string text;
  if (!read_file(s_ini_path.c_str(), text)) {
    // Anything that is there but unreadable is the player's: left alone.
    if (!file_missing(s_ini_path.c_str())) return 0;
    if (!write_all()) return 0;
    plat_verbose("[Keybinds] Wrote %s\n", s_ini_path.c_str());
    return 1;
  }
  // Lines before the first section, or under a section with another name, are ignored while this
  // is -1.
  int player = -1;
  for (const std::string &raw : psx_split_lines(text, true)) {
    const std::string line = trim(bounded_line(raw, 255));
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      const size_t close = line.find(']');
      // Without a closing "]" the rest of the line is the name, so "[player1" also works. Unlike
      // button names, section names must match in case.
      const std::string name = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
      player = name == "player1" ? 0 : (name == "player2" ? 1 : -1);
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos || player < 0) continue;
    const int b = button_by_name(lower(trim(line.substr(0, eq))));
    // Mouse names are not accepted here. An unknown or empty name gives 0, which unbinds the
    // button rather than keeping its default.
    if (b >= 0) s_binds[player].keys[b] = key_from_name(trim(line.substr(eq + 1)), false);
  }
  plat_verbose("[Keybinds] Loaded %s\n", s_ini_path.c_str());
  return 1;
}

int32_t vorlinui_keybinds_get_button(int player, int button) {
  return button >= 0 && button < kButtons ? s_binds[rec(player)].keys[button] : 0;
}

void vorlinui_keybinds_set_button(int player, int button, int32_t code) {
  if (button >= 0 && button < kButtons) s_binds[rec(player)].keys[button] = code;
}

void vorlinui_keybinds_reset_player(int player) { s_binds[rec(player)] = s_default_binds[rec(player)]; }

void vorlinui_keybinds_save(void) {
  // Covers a save made before init has chosen a path.
  if (s_ini_path.empty()) s_ini_path = "keybinds.ini";
  if (write_all()) plat_verbose("[Keybinds] Wrote %s\n", s_ini_path.c_str());
}

// Points at the live two-element array, so later changes show through it and the caller must not
// free it.
const VorlinUiKeybindsPlayer *vorlinui_keybinds_get(void) { return s_binds; }

int vorlinui_keybinds_button_count(void) { return kButtons; }

const char *vorlinui_keybinds_button_name(int button) {
  return button >= 0 && button < kButtons ? s_buttons[button] : "?";
}

uint32_t vorlinui_keybinds_read_player(const uint8_t *keys, int player) {
  // Without a keyboard state no button counts as held.
  if (!keys) return 0;
  uint32_t bits = 0;
  // With the defaults, holding only Return (40) sets keys[40]; that is button 6, start, whose bit
  // is 8, so the result is 0x100. The last four buttons have bit -1 and are skipped, as a negative
  // shift is undefined.
  for (int b = 0; b < kButtons; ++b) {
    const int32_t code = s_binds[rec(player)].keys[b];
    // Only keyboard scancodes index the state array.
    if (kBitOfButton[b] >= 0 && code > 0 && code < 512 && keys[code]) bits |= 1u << kBitOfButton[b];
  }
  return bits;
}

} // extern "C"
