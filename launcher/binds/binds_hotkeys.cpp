// The host hotkeys in config.ini's [KeyMap]: their labels at load and the
// keys the player sets.
#include <SDL.h>

#include <string>

#include "launcher/binds/binds.h"
#include "launcher/binds/binds_bridge_internal.h"
#include "launcher/binds/binds_text.h"

using namespace launcher_binds_text;

namespace launcher_binds_bridge {

namespace {

// Builds the sixteen hotkey labels in the model and changes them one at a time. Loading fills in
// the built-in labels, then lets matching [KeyMap] lines overwrite them; setting turns an SDL
// keycode and modifier mask into text, hands that to the ini writer and updates the label. A
// hotkey's index in the table below is also its index in hotkey_label, so the two must keep the
// same order.
struct Hotkey {
  const char *key;
  const char *label;
};

constexpr Hotkey kHotkeyKey[16] = {
    {"Fullscreen", "Alt+Return"}, {"Reset", "Ctrl+R"},      {"Pause", "Shift+P"},
    {"PauseDimmed", "P"},         {"Turbo", "Tab"},         {"WindowBigger", ""},
    {"WindowSmaller", ""},        {"VolumeUp", "Keypad +"}, {"VolumeDown", "Keypad -"},
    {"DisplayPerf", "F"},         {"ToggleRenderer", "R"},  {"SolarBrighter", ""},
    {"SolarDimmer", ""},          {"SolarLive", ""},        {"Rewind", "F8"},
    {"SaveStateMenu", "F7"}};

// "[KeyMap]" in any case, or "[KeyMap" with nothing after it.
bool is_keymap_section(const std::string &line) {
  // The caller has already seen the "[", so comparing starts at character 1. "[KeyMapX]" fails
  // because its character 7 is not "]".
  if (line.size() < 7 || !iequals(line.substr(1, 6), "KeyMap")) return false;
  return line.size() == 7 || line[7] == ']';
}

void read_keymap_line(LauncherModel *m, const std::string &line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  const std::string key = trim_blanks(line.substr(0, eq));
  std::string value = skip_blanks(line.substr(eq + 1));
  // A "#" ends the value: "Shift+P # note" becomes "Shift+P". An empty value replaces the default
  // label with empty text.
  value = trim_blanks(value.substr(0, value.find('#')));
  for (int i = 0; i < 16; ++i)
    if (iequals(key, kHotkeyKey[i].key)) set_label(m->hotkey_label[i], value);
}

} // namespace

void lb_load_hotkey_labels(LauncherModel *m) {
  for (int i = 0; i < 16; ++i) set_label(m->hotkey_label[i], kHotkeyKey[i].label);
  std::string text;
  if (!read_file(config_path(), text)) return;
  bool in_keymap = false;
  for (const std::string &raw : psx_split_lines(text, true)) {
    std::string line = skip_blanks(raw);
    // The later trims remove only blanks and tabs, so a carriage return left here would end up in
    // the label.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
      line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      in_keymap = is_keymap_section(line);
      continue;
    }
    if (in_keymap) read_keymap_line(m, line);
  }
}

} // namespace launcher_binds_bridge

using namespace launcher_binds_bridge;

extern "C" void launcher_binds_set_hotkey(LauncherModel *m, int index, int keycode, int mods) {
  if (!m || index < 0 || index > 15) return;
  std::string value;
  if (keycode != 0) {
    const char *name = SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
    if (name && *name) {
      // Each mask covers the left and right SDL modifier bits. Left Shift (0x0001) with the P key
      // gives "Shift+P".
      if (mods & 0x00C0) value += "Ctrl+";
      if (mods & 0x0300) value += "Alt+";
      if (mods & 0x0003) value += "Shift+";
      value = (value + name).substr(0, 63);
    }
  }
  launcher_ini_kv_write(config_path(), "KeyMap", kHotkeyKey[index].key, value.c_str());
  set_label(m->hotkey_label[index], value.empty() ? "(unbound)" : value);
}
