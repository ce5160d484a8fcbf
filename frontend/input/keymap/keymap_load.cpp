// config.ini's [KeyMap] section: the host hotkeys' keys.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <unistd.h>

#include "config/file_read.h"
#include "frontend/input/keymap/keymap.h"
#include "platform/file_kind/file_kind.h"

namespace {

HostKeyAction s_actions[HOSTKEY_ACTIONS];

constexpr const char *kKeys[HOSTKEY_ACTIONS] = {"Fullscreen",  "Turbo",  "VolumeUp", "VolumeDown",
                                                "DisplayPerf", "Rewind", "SaveStateMenu"};

// A key without a character has its scancode with bit 30 set as keycode.
constexpr s32 scancode_key(s32 sc) { return sc | (1 << 30); }

const HostKeyAction kDefaults[HOSTKEY_ACTIONS] = {
    {{{0x0D, 40, HOSTKEY_MOD_ALT}, {0x66, 9, HOSTKEY_MOD_CTRL}}, 2},
    {{{0x09, 43, 0}}, 1},
    {{{scancode_key(87), 87, 0}}, 1},
    {{{scancode_key(86), 86, 0}}, 1},
    {{{0x66, 9, 0}}, 1},
    {{{scancode_key(65), 65, 0}}, 1},
    {{{scancode_key(64), 64, 0}}, 1},
};

bool is_white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Trims in place and returns the start.
char *trim(char *s) {
  while (is_white(*s)) ++s;
  size_t n = std::strlen(s);
  while (n > 0 && is_white(s[n - 1])) s[--n] = '\0';
  return s;
}

void add_binding(HostKeyAction *a, char *name) {
  name = trim(name);
  if (strcasecmp(name, "(unbound)") == 0 || strcasecmp(name, "none") == 0) return;
  static const struct {
    const char *prefix;
    s32 mask;
  } kMods[] = {
      {"Shift+", HOSTKEY_MOD_SHIFT}, {"Ctrl+", HOSTKEY_MOD_CTRL}, {"Alt+", HOSTKEY_MOD_ALT}};
  s32 mods = 0;
  for (bool more = true; more;) {
    more = false;
    for (const auto &m : kMods) {
      const size_t n = std::strlen(m.prefix);
      if (strncasecmp(name, m.prefix, n) == 0) {
        mods |= m.mask;
        name += n;
        more = true;
      }
    }
  }
  name = trim(name);
  if (!*name) return;
  const SDL_Keycode key = SDL_GetKeyFromName(name);
  if (key == SDLK_UNKNOWN) {
    fprintf(stderr, "vantrelix: config.ini: unknown key '%s'\n", name);
    return;
  }
  if (a->count >= HOSTKEY_MAX_BINDINGS) return;
  a->bindings[a->count++] = {key, static_cast<s32>(SDL_GetScancodeFromName(name)), mods};
}

void apply_line(char *line, bool *in_section) {
  line = trim(line);
  if (!*line || *line == '#' || *line == ';') return;
  if (*line == '[') {
    char *end = std::strchr(line, ']');
    if (end) *end = '\0';
    *in_section = end && strcasecmp(line + 1, "KeyMap") == 0;
    return;
  }
  char *eq = std::strchr(line, '=');
  if (!*in_section || !eq) return;
  *eq = '\0';
  const char *key = trim(line);
  char value[256];
  snprintf(value, sizeof value, "%s", trim(eq + 1));
  for (int i = 0; i < HOSTKEY_ACTIONS; ++i) {
    if (strcasecmp(key, kKeys[i]) != 0) continue;
    HostKeyAction *a = &s_actions[i];
    a->count = 0;
    for (char *p = value, *comma; p; p = comma ? comma + 1 : nullptr) {
      comma = std::strchr(p, ',');
      if (comma) *comma = '\0';
      add_binding(a, p);
    }
    return;
  }
}

} // namespace

void host_keymap_load(const char *path) {
  std::memset(s_actions, 0, sizeof s_actions);
  std::string text;
  // A pipe or a device is never read (that could wait for ever), nor a
  // file too large to be one of ours. A file that cannot be opened gives
  // the defaults silently.
  const VantrelixV4::FileRead read =
      path && *path ? VantrelixV4::read_whole_file(path, VantrelixV4::kPlayerTextLimit, text) : VantrelixV4::FileRead();
  if (!read.ok() && read.kind != PLAT_FILE_MISSING && read.kind != PLAT_FILE_UNKNOWN)
    std::fprintf(stderr, "vantrelix: %s %s; the default hotkeys are used.\n", path,
                 VantrelixV4::file_read_problem(read, VantrelixV4::kPlayerTextLimit).c_str());
  bool in_section = false;
  VantrelixV4::for_each_line_piece(text, 512, [&](char *line, bool) { apply_line(line, &in_section); });
  for (int i = 0; i < HOSTKEY_ACTIONS; ++i)
    if (s_actions[i].count == 0) s_actions[i] = kDefaults[i];
}

void host_keymap_load_found(const char *exe_dir) {
  const std::string beside = std::string(exe_dir && *exe_dir ? exe_dir : ".") + "/config.ini";
  if (plat_file_kind(beside.c_str()) != PLAT_FILE_MISSING) {
    host_keymap_load(beside.c_str());
  } else if (plat_file_kind("config.ini") == PLAT_FILE_MISSING) {
    host_keymap_load(nullptr);
  } else if (plat_file_is_own("config.ini")) {
    host_keymap_load("config.ini");
  } else {
    char folder[4096];
    std::fprintf(stderr,
                 "vantrelix: %s/config.ini is not read: it, or its folder, is not yours alone (another user could "
                 "have put it there); the default hotkeys are used.\n",
                 getcwd(folder, sizeof folder) ? folder : ".");
    host_keymap_load(nullptr);
  }
}

const HostKeyAction *host_keymap_action(int action) {
  return action >= 0 && action < HOSTKEY_ACTIONS ? &s_actions[action] : nullptr;
}
