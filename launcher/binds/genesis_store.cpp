// settings.ini of the Genesis profile: [input.p1] and [input.p2], each
// change rewriting only its player's lines.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/binds/binds_text.h"
#include "launcher/binds/family_stores.h"

using namespace launcher_binds_text;

namespace {

// Stores key and pad bindings for two Genesis players in static tables, filled from the settings
// file on first use. Getters read the tables; setters change one player's entries and then merge
// that player's section into the file, leaving other sections' lines in place. The player_lines
// and read_line functions must agree on the text format, because what one writes the other reads
// back. As with any single cache, a path given after the first load does not cause another load.
constexpr int kPlayers = 2, kButtons = 12;

// The direction matters only for kind 2, where it is -1 or 1; the other kinds keep it at 0.
struct PadBind {
  int32_t kind, code, direction;
};

// The names are part of the file format and are matched with case. The default and state tables
// use the same button order.
constexpr const char *kGenKeyName[kButtons] = {"Up", "Down", "Left", "Right", "A", "B",
                                               "C",  "Start", "X",   "Y",     "Z", "Mode"};
constexpr int32_t kGenDefaultKeyP1[kButtons] = {82, 81, 80, 79, 29, 27, 6, 40, 4, 22, 7, 42};
constexpr int32_t kGenDefaultKeyP2[kButtons] = {12, 14, 13, 15, 17, 16, 54, 229, 24, 18, 19, 56};
// Both players start with this same pad layout, while their default keys differ.
constexpr PadBind kGenDefaultPad[kButtons] = {{1, 11, 0}, {1, 12, 0}, {1, 13, 0}, {1, 14, 0},
                                              {1, 1, 0},  {1, 0, 0},  {1, 2, 0},  {1, 6, 0},
                                              {1, 3, 0},  {1, 9, 0},  {1, 10, 0}, {1, 4, 0}};

int32_t s_key[kPlayers][kButtons];
PadBind s_pad[kPlayers][kButtons];
bool s_init = false;

const char *file_of(const char *path) { return path && *path ? path : "settings.ini"; }
bool valid(int player, int button) {
  return player >= 0 && player < kPlayers && button >= 0 && button < kButtons;
}

// Changes memory only; the reset function writes the file afterwards.
void set_defaults(int p) {
  std::memcpy(s_key[p], p == 0 ? kGenDefaultKeyP1 : kGenDefaultKeyP2, sizeof s_key[p]);
  std::memcpy(s_pad[p], kGenDefaultPad, sizeof s_pad[p]);
}

int gen_button_by_name(const std::string &name) {
  for (int i = 0; i < kButtons; ++i)
    if (name == kGenKeyName[i]) return i;
  return -1;
}

// Parsing stops at the first character that is not part of a number, so "3:-" gives 3. Text
// without digits gives 0.
int to_int(const std::string &s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

void read_line(int player, const std::string &line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  const std::string key = trim_blanks(line.substr(0, eq));
  const std::string value = trim_blanks(line.substr(eq + 1));
  if (key.compare(0, 4, "key.") == 0) {
    const int b = gen_button_by_name(key.substr(4));
    if (b >= 0) s_key[player][b] = to_int(value);
  } else if (key.compare(0, 4, "pad.") == 0) {
    const int b = gen_button_by_name(key.substr(4));
    if (b < 0) return;
    PadBind &pad = s_pad[player][b];
    // Cleared first, so "none", an empty value or an unknown form leaves the button unbound.
    pad = {0, 0, 0};
    if (value.compare(0, 7, "button:") == 0) {
      pad = {1, to_int(value.substr(7)), 0};
    } else if (value.compare(0, 5, "axis:") == 0) {
      // "axis:3:-" has its last colon at 6 and "-" at 7, giving {2, 3, -1}. With "axis:3" the last
      // colon is the one after "axis", so the direction is 1.
      const size_t last = value.rfind(':');
      const bool minus = last + 1 < value.size() && value[last + 1] == '-';
      pad = {2, to_int(value.substr(5)), minus ? -1 : 1};
    }
  }
}

std::vector<std::string> player_lines(int p) {
  std::vector<std::string> out;
  char line[96];
  for (int b = 0; b < kButtons; ++b) {
    // The space before "=" is needed: line_key cuts the line there to get the key back.
    std::snprintf(line, sizeof line, "key.%s = %d", kGenKeyName[b], s_key[p][b]);
    out.push_back(line);
  }
  for (int b = 0; b < kButtons; ++b) {
    const PadBind &pad = s_pad[p][b];
    char field[32];
    if (pad.kind == 1)
      std::snprintf(field, sizeof field, "button:%d", pad.code);
    else if (pad.kind == 2)
      std::snprintf(field, sizeof field, "axis:%d:%c", pad.code, pad.direction < 0 ? '-' : '+');
    else
      std::snprintf(field, sizeof field, "none");
    std::snprintf(line, sizeof line, "pad.%s = %s", kGenKeyName[b], field);
    out.push_back(line);
  }
  return out;
}

// The key part of a written line ("key.Up").
std::string line_key(const std::string &line) { return line.substr(0, line.find(' ')); }

bool sets_key(const std::string &line, const std::string &key) {
  const std::string t = skip_blanks(line);
  if (t.compare(0, key.size(), key) != 0) return false;
  const std::string rest = skip_blanks(t.substr(key.size()));
  // The check for "=" stops "key.A" from matching a line such as "key.AB = 29".
  return !rest.empty() && rest[0] == '=';
}

void gen_write_player(const char *path, int p) {
  std::string old;
  // Stops before any write when an existing file cannot be read; the tables keep the new binding.
  if (!read_for_update(file_of(path), old)) return;
  std::vector<std::string> lines = psx_split_lines(old, false);
  const std::string head = "[input.p" + std::to_string(p + 1) + "]";
  const std::vector<std::string> fresh = player_lines(p);
  // A value of lines.size() means the section has not been found; the loop stops at the first
  // match.
  size_t at = lines.size();
  for (size_t i = 0; i < lines.size() && at == lines.size(); ++i)
    if (skip_blanks(lines[i]).compare(0, head.size(), head) == 0) at = i;
  if (at == lines.size()) {
    // Puts a blank line before the new section, unless the file is empty or already ends with one.
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    lines.push_back(head);
    lines.insert(lines.end(), fresh.begin(), fresh.end());
  } else {
    for (const std::string &entry : fresh) {
      // Found again for each entry, because an insertion in the previous round moves the section's
      // end.
      size_t end = at + 1;
      while (end < lines.size() && skip_blanks(lines[end]).compare(0, 1, "[") != 0) ++end;
      // Starting last_filled at the header makes an empty section take its first entry directly
      // below it.
      size_t found = end, last_filled = at;
      for (size_t i = at + 1; i < end; ++i) {
        if (found == end && sets_key(lines[i], line_key(entry))) found = i;
        // New entries go after the last non-blank line, which keeps the gap before the next
        // section. With the header at 4, text at 5 and 6, a blank at 7 and the next header at 8,
        // the entry is inserted at 7.
        if (!trim_blanks(lines[i]).empty()) last_filled = i;
      }
      if (found != end)
        lines[found] = entry;
      else
        lines.insert(lines.begin() + static_cast<long>(last_filled + 1), entry);
    }
  }
  std::string text;
  for (const std::string &l : lines) text += l + "\n";
  write_file(file_of(path), text);
}

void ensure(const char *path) {
  if (!s_init) vui_genesis_binds_init(path);
}

} // namespace

extern "C" {

void vui_genesis_binds_init(const char *path) {
  set_defaults(0);
  set_defaults(1);
  // Set before the file is read, so a missing file leaves the defaults in use and is not tried
  // again on each call.
  s_init = true;
  std::string text;
  if (!read_file(file_of(path), text)) return;
  int player = -1;
  for (const std::string &raw : psx_split_lines(text, true)) {
    const std::string line = trim_blanks(bounded_line(raw, 511));
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      // Ten characters cover the whole header, so text after the "]" does no harm. Another section
      // gives -1, and its lines are skipped.
      player = line.compare(0, 10, "[input.p1]") == 0 ? 0 : (line.compare(0, 10, "[input.p2]") == 0 ? 1 : -1);
      continue;
    }
    if (player >= 0) read_line(player, line);
  }
}

int32_t vui_genesis_binds_get_key(const char *path, int player, int button) {
  if (!valid(player, button)) return 0;
  ensure(path);
  return s_key[player][button];
}

void vui_genesis_binds_get_pad(const char *path, int player, int button, int *kind, int *code,
                               int *direction) {
  // Invalid arguments report an unbound pad entry in the outputs; a null output pointer is
  // skipped.
  PadBind pad = {0, 0, 0};
  if (valid(player, button)) {
    ensure(path);
    pad = s_pad[player][button];
  }
  if (kind) *kind = pad.kind;
  if (code) *code = pad.code;
  if (direction) *direction = pad.direction;
}

void vui_genesis_binds_set_key(const char *path, int player, int button, int32_t code) {
  if (!valid(player, button)) return;
  ensure(path);
  s_key[player][button] = code;
  gen_write_player(path, player);
}

void vui_genesis_binds_set_pad(const char *path, int player, int button, int kind, int code,
                               int direction) {
  if (!valid(player, button)) return;
  ensure(path);
  // Normalises the entry before storing it: an unknown kind becomes 0 with code 0, a button drops
  // its direction, and an axis with direction 0 becomes positive.
  const int k = kind == 1 || kind == 2 ? kind : 0;
  s_pad[player][button] = {k, k ? code : 0, k == 2 ? (direction < 0 ? -1 : 1) : 0};
  gen_write_player(path, player);
}

void vui_genesis_binds_reset(const char *path, int player) {
  if (player < 0 || player >= kPlayers) return;
  // The load must come before the defaults; run later, it would overwrite them with what the file
  // holds.
  ensure(path);
  set_defaults(player);
  gen_write_player(path, player);
}

} // extern "C"
