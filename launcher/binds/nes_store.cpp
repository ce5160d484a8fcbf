// keybinds.ini of the NES profile: two players, the zapper and the camera
// keys, each change written key by key.
#include <cstring>
#include <string>

#include "launcher/binds/binds_text.h"
#include "launcher/binds/family_stores.h"
#include "launcher/binds/ini_kv_write.h"

using namespace launcher_binds_text;

namespace {

// Holds the NES key bindings, the zapper flags and the camera keys in static tables and keeps them
// in an INI file. vui_nes_binds_init sets the defaults, then overlays what the file says, or
// writes a complete default file when there is none. The other entry points load on first use, and
// a change updates the table before launcher_ini_kv_write replaces the affected keys, which leaves
// comments and other sections in place. The gamepad sections are written into a new file but not
// read back here.
constexpr int kPlayers = 2, kButtons = 8, kCamera = 12;

// The position is the button index that callers pass and that both players' default tables use, so
// the three must stay in the same order.
constexpr const char *kButtonName[kButtons] = {"up", "down", "left", "right",
                                               "a",  "b",    "start", "select"};
constexpr const char *kNesCameraKeyName[kCamera] = {
    "look_up", "look_down", "look_left", "look_right", "roll_left",      "roll_right",
    "zoom_in", "zoom_out",  "sprite_smaller", "sprite_larger", "reset", "toggle"};

constexpr int32_t kNesDefaultsP1[kButtons] = {82, 81, 80, 79, 29, 27, 40, 49};
constexpr int32_t kNesDefaultsP2[kButtons] = {26, 22, 4, 7, 14, 15, 49, 229};
// Keypad 8, 2, 4, 6, 7, 9, +, -, 1, 3, 5, 0.
constexpr int32_t kNesCameraDefaults[kCamera] = {96, 90, 92, 94, 95, 97, 87, 86, 89, 91, 93, 98};

int32_t s_nes_binds[kPlayers][kButtons];
int32_t s_nes_camera_binds[kCamera];
// Records which camera keys had a line in the file, so that init adds just the absent ones.
bool s_nes_camera_named[kCamera];
int s_nes_zapper_mouse = 1, s_nes_zapper_crosshair = 1;
bool s_nes_binds_init = false;

const char *file_of(const char *path) { return path && *path ? path : "keybinds.ini"; }

void set_player_defaults(int p) {
  std::memcpy(s_nes_binds[p], p == 0 ? kNesDefaultsP1 : kNesDefaultsP2, sizeof s_nes_binds[p]);
}

// The comparison is exact; read_line lowers the key first, which lets "Start = Z" match.
int index_of(const char *const *names, int n, const std::string &key) {
  for (int i = 0; i < n; ++i)
    if (key == names[i]) return i;
  return -1;
}

int32_t nes_kb_name_to_scancode(const std::string &name) { return key_from_name(name, false); }

// Anything but these three words, an empty value included, turns the flag off.
bool flag_on(const std::string &value) {
  const std::string v = lower(value);
  return v == "1" || v == "yes" || v == "true";
}

// The outcome of the write is not passed on: the table keeps the new code even if the file could
// not be written.
void write_key(const char *path, const char *section, const char *key, int32_t code) {
  launcher_ini_kv_write(file_of(path), section, key, key_name(code).c_str());
}

// Prints the current tables rather than the default constants, so init calls it while they still
// hold nothing but defaults.
std::string default_file() {
  std::string t =
      "# NES Controller Keybinds\n"
      "# Edit key names to customize. Use SDL key names.\n"
      "# Common keys: Z, X, Tab, Return, Up, Down, Left, Right\n"
      "# A, B, C, ..., W, S, D, K, L, Space, Left Shift, Right Shift\n\n";
  // Indexes into kButtonName, giving a, b, select, start, up, down, left, right in the file.
  static const int kWriteOrder[kButtons] = {4, 5, 7, 6, 0, 1, 2, 3};
  for (int p = 0; p < kPlayers; ++p) {
    t += "[player" + std::to_string(p + 1) + "]\n";
    for (int i : kWriteOrder) t += std::string(kButtonName[i]) + " = " + key_name(s_nes_binds[p][i]) + "\n";
    t += "\n";
  }
  t += "[zapper]\n"
       "# Mouse as the Zapper light gun (default on for Zapper games):\n"
       "# left click = trigger, mouse position = aim.  Set false to disable.\n";
  t += std::string("mouse = ") + (s_nes_zapper_mouse ? "true" : "false") + "\n";
  t += "# Show a crosshair at the aim point (and hide the OS cursor).\n";
  t += std::string("crosshair = ") + (s_nes_zapper_crosshair ? "true" : "false") + "\n\n";
  t += "[camera]\n# Optional Voxel/3D camera keys. Gamepad look defaults to the right stick.\n";
  for (int i = 0; i < kCamera; ++i)
    t += std::string(kNesCameraKeyName[i]) + " = " + key_name(s_nes_camera_binds[i]) + "\n";
  t += "\n"
       "# Gamepad bindings (SDL game-controller button names).\n"
       "# Values may list multiple buttons separated by commas, e.g. \"a, b\".\n"
       "# Valid names: a b x y back start guide leftshoulder rightshoulder\n"
       "#   leftstick rightstick dpup dpdown dpleft dpright (use \"none\" to unbind).\n"
       "# deadzone: left-stick threshold 0-32767.  analog: stick also moves the d-pad.\n"
       "# Names are positional (a=bottom, b=right, x=left, y=top on an Xbox pad).\n\n";
  for (int p = 1; p <= kPlayers; ++p)
    t += "[gamepad" + std::to_string(p) +
         "]\na = a,b\nb = x,y\nselect = back\nstart = start\nup = dpup\ndown = dpdown\n"
         "left = dpleft\nright = dpright\ndeadzone = 16000\nanalog = true\n\n";
  return t;
}

void read_line(const std::string &section, const std::string &line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  // Just the key is lowered; the value keeps its case for the key name lookup.
  const std::string key = lower(trim(line.substr(0, eq)));
  const std::string value = trim(line.substr(eq + 1));
  if (section == "player1" || section == "player2") {
    const int b = index_of(kButtonName, kButtons, key);
    // The character after "player" is the number, already known to be 1 or 2: "player2" gives '2'
    // - '1', index 1.
    if (b >= 0) s_nes_binds[section[6] - '1'][b] = nes_kb_name_to_scancode(value);
  } else if (section == "zapper") {
    if (key == "mouse") s_nes_zapper_mouse = flag_on(value);
    if (key == "crosshair") s_nes_zapper_crosshair = flag_on(value);
  } else if (section == "camera") {
    const int a = index_of(kNesCameraKeyName, kCamera, key);
    if (a < 0) return;
    s_nes_camera_binds[a] = nes_kb_name_to_scancode(value);
    // Marked whatever code the value gave, so init does not rewrite a line that is already there.
    s_nes_camera_named[a] = true;
  }
}

void ensure(const char *path) {
  if (!s_nes_binds_init) vui_nes_binds_init(path);
}

} // namespace

extern "C" {

void vui_nes_binds_init(const char *path) {
  set_player_defaults(0);
  set_player_defaults(1);
  std::memcpy(s_nes_camera_binds, kNesCameraDefaults, sizeof s_nes_camera_binds);
  std::memset(s_nes_camera_named, 0, sizeof s_nes_camera_named);
  s_nes_zapper_mouse = s_nes_zapper_crosshair = 1;
  // Set before the early returns below: when the file cannot be read, the defaults stay in use and
  // ensure does not load again.
  s_nes_binds_init = true;
  std::string text;
  // A false result leaves the file untouched. The missing file is handled next, since that one may
  // be created.
  if (!read_for_update(file_of(path), text)) return;
  if (file_missing(file_of(path))) {
    write_file(file_of(path), default_file());
    return;
  }
  // Empty until the first header, so read_line matches no section and ignores lines above it.
  std::string section;
  for (const std::string &raw : psx_split_lines(text, true)) {
    const std::string line = trim(bounded_line(raw, 255));
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      const size_t close = line.find(']');
      // Without a closing bracket the rest of the line is the section name.
      section = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
      continue;
    }
    read_line(section, line);
  }
  // Files from before the camera keys gain them.
  for (int i = 0; i < kCamera; ++i)
    if (!s_nes_camera_named[i]) write_key(path, "camera", kNesCameraKeyName[i], s_nes_camera_binds[i]);
}

int32_t vui_nes_binds_get(const char *path, int player, int button) {
  // An index out of range returns 0 before any loading happens.
  if (player < 0 || player >= kPlayers || button < 0 || button >= kButtons) return 0;
  ensure(path);
  return s_nes_binds[player][button];
}

void vui_nes_binds_set(const char *path, int player, int button, int32_t code) {
  if (player < 0 || player >= kPlayers || button < 0 || button >= kButtons) return;
  // Loading must come before the assignment; the first load fills the tables from defaults and
  // file and would overwrite the new code.
  ensure(path);
  s_nes_binds[player][button] = code;
  const std::string section = "player" + std::to_string(player + 1);
  write_key(path, section.c_str(), kButtonName[button], code);
}

void vui_nes_binds_reset(const char *path, int player) {
  if (player < 0 || player >= kPlayers) return;
  ensure(path);
  set_player_defaults(player);
  const std::string section = "player" + std::to_string(player + 1);
  // Each of the eight keys is a separate read and rewrite of the file, which keeps the section's
  // other lines.
  for (int b = 0; b < kButtons; ++b) write_key(path, section.c_str(), kButtonName[b], s_nes_binds[player][b]);
}

void vui_nes_zapper_get(const char *path, int *mouse, int *crosshair) {
  ensure(path);
  // Either output may be null when the caller wants one flag.
  if (mouse) *mouse = s_nes_zapper_mouse;
  if (crosshair) *crosshair = s_nes_zapper_crosshair;
}

void vui_nes_zapper_set(const char *path, int mouse, int crosshair) {
  ensure(path);
  // Any nonzero argument is stored as 1, matching what flag_on's result gives after a reload.
  s_nes_zapper_mouse = mouse ? 1 : 0;
  s_nes_zapper_crosshair = crosshair ? 1 : 0;
  launcher_ini_kv_write(file_of(path), "zapper", "mouse", mouse ? "true" : "false");
  launcher_ini_kv_write(file_of(path), "zapper", "crosshair", crosshair ? "true" : "false");
}

int32_t vui_nes_camera_bind_get(const char *path, int action) {
  if (action < 0 || action >= kCamera) return 0;
  ensure(path);
  return s_nes_camera_binds[action];
}

void vui_nes_camera_bind_set(const char *path, int action, int32_t code) {
  if (action < 0 || action >= kCamera) return;
  ensure(path);
  // Code first, then file, as for the buttons; the name at the same index is the key written under
  // [camera].
  s_nes_camera_binds[action] = code;
  write_key(path, "camera", kNesCameraKeyName[action], code);
}

void vui_nes_camera_bind_reset(const char *path) {
  ensure(path);
  // Restores all twelve camera keys at once. Player buttons and zapper flags keep their values.
  std::memcpy(s_nes_camera_binds, kNesCameraDefaults, sizeof s_nes_camera_binds);
  for (int i = 0; i < kCamera; ++i) write_key(path, "camera", kNesCameraKeyName[i], s_nes_camera_binds[i]);
}

} // extern "C"
