// runtime_prefs.ini of the Game Boy profile: "keyboard.<button>.0" lines,
// no sections; other lines stay as they are.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/binds/binds_text.h"
#include "launcher/binds/family_stores.h"

using namespace launcher_binds_text;

namespace {

// Keeps the eight Game Boy keys in one static array, loaded from the preferences file on first
// use. A setter changes the array and then merges all eight entries into the file's existing
// lines. The array belongs to no particular path: once loaded, later calls with another path use
// the same values and write them there.
constexpr int kButtons = 8;
constexpr const char *kGbActionName[kButtons] = {"up", "down", "left", "right",
                                                 "a",  "b",    "start", "select"};
// In the order of kGbActionName; both are indexed by button number.
constexpr int32_t kGbDefaults[kButtons] = {82, 81, 80, 79, 29, 27, 40, 42};

int32_t s_gb_binds[kButtons];
bool s_gb_binds_init = false;

bool has(const char *path) { return path && *path; }

std::string pref_key(int b) { return std::string("keyboard.") + kGbActionName[b] + ".0"; }

bool sets_key(const std::string &line, const std::string &key) {
  const std::string t = skip_blanks(line);
  if (t.compare(0, key.size(), key) != 0) return false;
  const std::string rest = skip_blanks(t.substr(key.size()));
  // Requiring "=" right after the key keeps "keyboard.a.01=" from matching "keyboard.a.0".
  return !rest.empty() && rest[0] == '=';
}

void gb_write_prefs(const char *path) {
  std::string old;
  // If the old file cannot be read, nothing is written and the change lives in memory only.
  if (!read_for_update(path, old)) return;
  std::vector<std::string> lines = psx_split_lines(old, false);
  for (int b = 0; b < kButtons; ++b) {
    const std::string key = pref_key(b);
    // Button 0 with code 82 gives "keyboard.up.0=key:82"; code 0 gives "keyboard.up.0=none".
    const std::string entry =
        key + (s_gb_binds[b] ? "=key:" + std::to_string(s_gb_binds[b]) : std::string("=none"));
    bool replaced = false;
    for (std::string &l : lines)
      if (!replaced && sets_key(l, key)) {
        l = entry;
        replaced = true;
      }
    // A key the file lacks goes to the end, which needs no section handling.
    if (!replaced) lines.push_back(entry);
  }
  std::string text;
  for (const std::string &l : lines) text += l + "\n";
  write_file(path, text);
}

void ensure(const char *path) {
  if (!s_gb_binds_init) vui_gb_binds_init(path);
}

} // namespace

extern "C" {

void vui_gb_binds_init(const char *path) {
  std::memcpy(s_gb_binds, kGbDefaults, sizeof s_gb_binds);
  // Set before reading, so a missing file still counts as loaded and ensure does not try again.
  s_gb_binds_init = true;
  std::string text;
  if (!has(path) || !read_file(path, text)) return;
  for (const std::string &raw : psx_split_lines(text, true)) {
    const std::string line = skip_blanks(bounded_line(raw, 255));
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = trim(line.substr(0, eq));
    const std::string value = trim(line.substr(eq + 1));
    for (int b = 0; b < kButtons; ++b) {
      if (key != pref_key(b)) continue;
      // "key:29" is parsed from offset 4 and gives 29. A value that is neither this form nor
      // "none" leaves the current code.
      if (value.compare(0, 4, "key:") == 0)
        s_gb_binds[b] = static_cast<int32_t>(std::strtol(value.c_str() + 4, nullptr, 10));
      else if (value == "none")
        s_gb_binds[b] = 0;
    }
  }
}

int32_t vui_gb_binds_get(const char *path, int button) {
  if (button < 0 || button >= kButtons) return 0;
  ensure(path);
  return s_gb_binds[button];
}

void vui_gb_binds_set(const char *path, int button, int32_t code) {
  if (button < 0 || button >= kButtons) return;
  ensure(path);
  s_gb_binds[button] = code;
  if (has(path)) gb_write_prefs(path);
}

void vui_gb_binds_reset(const char *path) {
  // Loading first sets the flag, so a later call cannot read the file over the restored defaults.
  ensure(path);
  std::memcpy(s_gb_binds, kGbDefaults, sizeof s_gb_binds);
  if (has(path)) gb_write_prefs(path);
}

} // extern "C"
