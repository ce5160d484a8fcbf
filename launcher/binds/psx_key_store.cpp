// keybinds.ini as the launcher reads and writes it; the runtime reads the
// same layout at start-up.
#include "launcher/binds/psx_key_store.h"

#include <cstdio>
#include <string>

#include "config/keybinds/keybinds.h"
#include "launcher/binds/binds_text.h"

using namespace launcher_binds_text;

namespace {

// Keeps the PS1 keyboard bindings in two tables, one for primary keys and one for second keys, and
// treats the file as a full image of both. vui_psx_binds_init lays the parsed lines over the
// defaults and goes back to plain defaults when no line marks the file as this layout. Get, set
// and reset call ensure_loaded first, because a save prints all players and would otherwise put
// empty tables in the file.
constexpr const char *kPsxKbKeyName[VUI_PSX_INPUTS] = {
    "up",     "down",   "left",  "right", "triangle", "circle",  "cross", "square",
    "l1",     "l2",     "r1",    "r2",    "l3",       "r3",      "start", "select",
    "ls_up",  "ls_down", "ls_left", "ls_right", "rs_up", "rs_down", "rs_left", "rs_right"};

// Follows kPsxKbKeyName: the four ls_ inputs repeat the d-pad codes 82, 81, 80, 79, and the four
// rs_ inputs start unbound.
constexpr int32_t kPsxDefaults[VUI_PSX_INPUTS] = {82, 81, 80, 79, 4,  22, 27, 29, 20, 8, 26, 21,
                                                  23, 28, 40, 229, 82, 81, 80, 79, 0,  0, 0,  0};

int32_t s_psx_binds[VUI_PSX_PLAYERS][VUI_PSX_INPUTS];
int32_t s_psx_binds_alt[VUI_PSX_PLAYERS][VUI_PSX_INPUTS];
bool s_psx_binds_init = false;

constexpr size_t kLineLimit = 255;

bool in_range(int player, int input) {
  return player >= 0 && player < VUI_PSX_PLAYERS && input >= 0 && input < VUI_PSX_INPUTS;
}

void ensure_loaded(const char *path) {
  if (!s_psx_binds_init) vui_psx_binds_init(path);
}

// Touches primaries alone; callers that also want the second keys gone clear them themselves.
void set_player_defaults(int p) {
  for (int i = 0; i < VUI_PSX_INPUTS; ++i) s_psx_binds[p][i] = kPsxDefaults[i];
}

void set_all_defaults() {
  for (int p = 0; p < VUI_PSX_PLAYERS; ++p) {
    set_player_defaults(p);
    for (int i = 0; i < VUI_PSX_INPUTS; ++i) s_psx_binds_alt[p][i] = 0;
  }
}

int input_by_name(const std::string &name) {
  for (int i = 0; i < VUI_PSX_INPUTS; ++i)
    if (name == kPsxKbKeyName[i]) return i;
  return -1;
}

// Lines naming only inputs every pad layout shares (d-pad, start, select,
// l2, r2...) do not show the file is ours.
bool counts_as_recognised(int input) {
  // These are triangle, circle, cross, square, l1, r1 and the stick directions. A file with just
  // "up = W" counts nothing, while one "l1 = Q" is enough.
  return (input >= 4 && input <= 8) || input == 10 || input >= 16;
}

// The player a section selects, -1 for none.
int section_player(const std::string &line) {
  const size_t close = line.find(']');
  const std::string name = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  // The length test guards the reads of name[6] below; a bare "player" selects nobody.
  if (name.compare(0, 6, "player") != 0 || name.size() == 6) return -1;
  int n = 0;
  // Stopping once n passes 5 keeps long digit runs from overflowing: "player999" ends at 99 and is
  // refused. "player2" gives index 1.
  for (size_t i = 6; i < name.size() && n <= 5; ++i) {
    if (name[i] < '0' || name[i] > '9') break;
    n = n * 10 + (name[i] - '0');
  }
  if (name[6] < '0' || name[6] > '9') return -1;
  return n >= 1 && n <= 5 ? n - 1 : -1;
}

std::string file_text() {
  std::string text = psx_keybinds_file_header();
  for (int p = 0; p < VUI_PSX_PLAYERS; ++p) {
    text += "[player" + std::to_string(p + 1) + "]\n";
    for (int i = 0; i < VUI_PSX_INPUTS; ++i) {
      char line[160];
      const std::string primary = key_name(s_psx_binds[p][i]);
      // The comma appears only with a second key, so "up = Up" reads back with that slot at 0.
      if (s_psx_binds_alt[p][i] != 0)
        std::snprintf(line, sizeof line, "%-9s = %s, %s\n", kPsxKbKeyName[i], primary.c_str(),
                      key_name(s_psx_binds_alt[p][i]).c_str());
      else
        std::snprintf(line, sizeof line, "%-9s = %s\n", kPsxKbKeyName[i], primary.c_str());
      text += line;
    }
    text += "\n";
  }
  return text;
}

} // namespace

extern "C" {

const char *vui_psx_input_name(int input) {
  return input >= 0 && input < VUI_PSX_INPUTS ? kPsxKbKeyName[input] : nullptr;
}

int32_t psx_kb_name_to_scancode(const char *name) {
  return name ? key_from_name(name, true) : 0;
}

int psx_kb_write_ini(const char *path) {
  // Prints the tables as they stand and does not load them, so the caller must have done that.
  if (!path || !*path) return 0;
  return write_file(path, file_text()) ? 1 : 0;
}

void vui_psx_binds_init(const char *path) {
  set_all_defaults();
  std::string text;
  // A file that is there but cannot be read is reported and stays the player's.
  const bool usable = read_for_update(path, text);
  // A missing file is usable but not read, which sends it to the branch that writes the defaults.
  const bool read = usable && !file_missing(path);
  int recognised = 0;
  // Stays -1 before the first header and under sections that name no player; their lines are
  // skipped.
  int player = -1;
  if (read) {
    for (const std::string &raw : psx_split_lines(text, true)) {
      const std::string line = trim(bounded_line(raw, kLineLimit));
      if (line.empty() || line[0] == '#' || line[0] == ';') continue;
      if (line[0] == '[') {
        player = section_player(line);
        continue;
      }
      const size_t eq = line.find('=');
      if (eq == std::string::npos || player < 0) continue;
      const int input = input_by_name(lower(trim(line.substr(0, eq))));
      if (input < 0) continue;
      const std::string value = trim(line.substr(eq + 1));
      const size_t comma = value.find(',');
      // "Up, W" gives Up as primary and W as second key. Without a comma the whole value is the
      // primary and the second key is cleared.
      s_psx_binds[player][input] = psx_kb_name_to_scancode(trim(value.substr(0, comma)).c_str());
      s_psx_binds_alt[player][input] =
          comma == std::string::npos ? 0 : psx_kb_name_to_scancode(trim(value.substr(comma + 1)).c_str());
      if (counts_as_recognised(input)) ++recognised;
    }
  }
  if (read && recognised > 0) {
    // A player whose primaries all came out as 0 gets the default ones back; the second keys stay
    // as read.
    for (int p = 0; p < VUI_PSX_PLAYERS; ++p) {
      bool any = false;
      for (int i = 0; i < VUI_PSX_INPUTS; ++i) any = any || s_psx_binds[p][i] != 0;
      if (!any) set_player_defaults(p);
    }
  } else {
    // Lines that do not count, such as the d-pad ones, may already have changed the tables, so the
    // defaults are set again before saving.
    set_all_defaults();
    if (usable) psx_kb_write_ini(path);
  }
  s_psx_binds_init = true;
}

int32_t vui_psx_binds_get(const char *path, int player, int input) {
  return vui_psx_binds_get_slot(path, player, input, 0);
}

void vui_psx_binds_set(const char *path, int player, int input, int32_t code) {
  vui_psx_binds_set_slot(path, player, input, 0, code);
}

int32_t vui_psx_binds_get_slot(const char *path, int player, int input, int slot) {
  if (!in_range(player, input)) return 0;
  ensure_loaded(path);
  return slot == 1 ? s_psx_binds_alt[player][input] : s_psx_binds[player][input];
}

void vui_psx_binds_set_slot(const char *path, int player, int input, int slot, int32_t code) {
  if (!in_range(player, input)) return;
  ensure_loaded(path);
  (slot == 1 ? s_psx_binds_alt : s_psx_binds)[player][input] = code;
  psx_kb_write_ini(path);
}

void vui_psx_binds_reset(const char *path, int player) {
  if (player < 0 || player >= VUI_PSX_PLAYERS) return;
  ensure_loaded(path);
  // Other players keep their keys, though the save that follows prints them too.
  set_player_defaults(player);
  for (int i = 0; i < VUI_PSX_INPUTS; ++i) s_psx_binds_alt[player][i] = 0;
  psx_kb_write_ini(path);
}

} // extern "C"
