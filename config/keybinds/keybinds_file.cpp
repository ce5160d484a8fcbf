// keybinds.ini: located once from the executable's path, read at start-up,
// written when missing and on request.
#include <cstdio>
#include <cstdlib>

#include "config/keybinds/keybinds_internal.h"
#include "config/keybinds/keybinds.h"
#include "config/config.h"
#include "config/file_read.h"
#include "config/toml/toml.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/verbose/verbose.h"

using namespace keybinds_internal;

namespace {

std::string s_ini_path;

// Lines of a broken file named one by one; the rest are counted.
constexpr int kReportedLines = 8;

const char *const kHeader =
    "# Vantrelix Keyboard Keybinds (keyboard -> DualShock).\n"
    "# Edit values and restart.\n"
    "# Use SDL key names. Common: A B C ... Z, 0-9, F1-F12, Up Down Left Right,\n"
    "# Return, Tab, Space, Left Shift, Right Shift, Left Ctrl, Right Ctrl,\n"
    "# Backspace, Escape, Backslash. Use \"None\" to leave an input unbound.\n"
    "# Mouse buttons also bind: Mouse1 (left), Mouse2 (middle), Mouse3 (right),\n"
    "# Mouse4/Mouse5 (side); aliases LMB, MMB, RMB.\n"
    "# Each input accepts an optional SECOND binding after a comma - both\n"
    "# assert the input:  cross = X, Mouse1\n"
    "#\n"
    "# Buttons: up/down/left/right, cross/circle/square/triangle, l1/r1/l2/r2,\n"
    "# l3/r3 (stick clicks), start/select. ls_* / rs_* are the left/right\n"
    "# analog-stick DIRECTIONS driven from the keyboard (analog pad modes).\n"
    "#\n"
    "# Every player slot defaults to the same keyboard map. Rebind per slot\n"
    "# for simultaneous multi-keyboard play (route a port to \"Keyboard\").\n"
    "\n";

std::string trimmed(const std::string &text) {
  const char *ws = " \t\r\n\v\f";
  const size_t a = text.find_first_not_of(ws);
  if (a == std::string::npos) return "";
  return text.substr(a, text.find_last_not_of(ws) - a + 1);
}

int input_index(const std::string &name) {
  for (int i = 0; i < PSX_KEYBINDS_INPUTS; ++i)
    if (name == psx_keybinds_button_name(i)) return i;
  return -1;
}

// The player a section header selects, 0 for none.
int section_player(const std::string &line) {
  const std::string head = line.substr(0, line.find(']'));
  if (head.compare(1, 6, "player") != 0) return 0;
  const long n = std::strtol(head.c_str() + 7, nullptr, 10);
  return n >= 1 && n <= PSX_KEYBINDS_PLAYERS ? static_cast<int>(n) : 0;
}

// One line of the file; false when the line says nothing this reader
// understands (it is then skipped), with the reason in `why`.
bool read_line(const std::string &raw, int &player, std::string &why) {
  const std::string line = trimmed(raw);
  if (line.empty() || line[0] == '#' || line[0] == ';') return true;
  if (line[0] == '[') {
    player = section_player(line);
    if (player == 0) why = "the section " + line + " names no player 1-5";
    return player != 0;
  }
  const size_t eq = line.find('=');
  if (eq == std::string::npos) {
    why = "no \"=\"";
    return false;
  }
  if (player == 0) return true; // the section's own fault was reported
  const std::string key = VantrelixV4::toml_fields::lowercase(trimmed(line.substr(0, eq)));
  const int input = input_index(key);
  if (input < 0) {
    why = "\"" + key + "\" is not an input";
    return false;
  }
  const std::string value = trimmed(line.substr(eq + 1));
  const size_t comma = value.find(',');
  const std::string first = trimmed(value.substr(0, comma));
  const std::string second = comma == std::string::npos ? "" : trimmed(value.substr(comma + 1));
  const int32_t code = name_to_scancode(first), alt = name_to_scancode(second);
  psx_keybinds_set_button(player, input, code);
  psx_keybinds_set_button_alt(player, input, alt);
  for (const std::string *name : {&first, &second})
    if (!name->empty() && VantrelixV4::toml_fields::lowercase(*name) != "none" &&
        name_to_scancode(*name) == 0) {
      why = "\"" + *name + "\" is no key or mouse button name, so " + key + " is left unbound there";
      return false;
    }
  return true;
}

// A player left without any primary binding gets the defaults back.
void restore_empty_players() {
  for (int p = 1; p <= PSX_KEYBINDS_PLAYERS; ++p) {
    bool any = false;
    for (int i = 0; i < PSX_KEYBINDS_INPUTS; ++i) any = any || psx_keybinds_get_button(p, i) != 0;
    if (any) continue;
    for (int i = 0; i < PSX_KEYBINDS_INPUTS; ++i) psx_keybinds_set_button(p, i, default_code(i));
  }
}

std::string keybinds_text() {
  std::string text = kHeader;
  for (int p = 1; p <= PSX_KEYBINDS_PLAYERS; ++p) {
    text += "[player" + std::to_string(p) + "]\n";
    for (int i = 0; i < PSX_KEYBINDS_INPUTS; ++i) {
      char line[160];
      const int32_t second = psx_keybinds_get_button_alt(p, i);
      const std::string primary = code_name(psx_keybinds_get_button(p, i));
      if (second != 0)
        std::snprintf(line, sizeof line, "%-9s = %s, %s\n", psx_keybinds_button_name(i),
                      primary.c_str(), code_name(second).c_str());
      else
        std::snprintf(line, sizeof line, "%-9s = %s\n", psx_keybinds_button_name(i),
                      primary.c_str());
      text += line;
    }
    text += "\n";
  }
  return text;
}

} // namespace

extern "C" const char *psx_keybinds_file_header(void) { return kHeader; }

extern "C" void psx_keybinds_save(void) {
  if (s_ini_path.empty()) s_ini_path = "keybinds.ini";
  const std::string text = keybinds_text();
  if (plat_write_file_atomic(s_ini_path.c_str(), text.data(), text.size(), nullptr, 0) != 0) return;
  plat_verbose("[Keybinds] Wrote %s\n", s_ini_path.c_str());
}

extern "C" void psx_keybinds_init(const char *path_hint) {
  s_ini_path = locate_ini(path_hint);
  std::string text;
  const VantrelixV4::FileRead read = VantrelixV4::read_whole_file(s_ini_path, VantrelixV4::kPlayerTextLimit, text);
  // Only a missing file is written; anything else that is there is the
  // player's and stays as it is. A pipe or a device is never opened for
  // reading (that could wait for ever), nor a file too large to be a map.
  if (read.kind == PLAT_FILE_MISSING) {
    psx_keybinds_save();
    return;
  }
  if (!read.ok()) {
    std::fprintf(stderr, "vantrelix: %s %s; the default keyboard map is used.\n", s_ini_path.c_str(),
                 VantrelixV4::file_read_problem(read, VantrelixV4::kPlayerTextLimit).c_str());
    return;
  }
  int player = 0, line = 0, skipped = 0;
  std::string why;
  // A line longer than 255 bytes goes on in the next piece.
  VantrelixV4::for_each_line_piece(text, 256, [&](char *piece, bool whole) {
    line += whole;
    if (read_line(piece, player, why)) return;
    if (++skipped <= kReportedLines)
      std::fprintf(stderr, "vantrelix: %s line %d skipped: %s.\n", s_ini_path.c_str(), line + !whole, why.c_str());
  });
  if (skipped > kReportedLines)
    std::fprintf(stderr, "vantrelix: %s: %d more lines skipped.\n", s_ini_path.c_str(), skipped - kReportedLines);
  restore_empty_players();
  plat_verbose("[Keybinds] Loaded %s\n", s_ini_path.c_str());
}
