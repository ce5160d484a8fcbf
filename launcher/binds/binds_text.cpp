// Shared text and file helpers of the binding stores.
#include "launcher/binds/binds_text.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/file_read.h"
#include "platform/atomic_file/atomic_file.h"

namespace launcher_binds_text {

namespace {

// Gives the binding stores their file access, string trimming and conversion between key codes and
// names. Reads all pass through read_bytes, which reports most failures itself, and a rewriting
// store goes through read_for_update before write_file so that an unreadable file is not replaced.
// Key codes share one number range: SDL scancodes below 512 and mouse buttons from 513 to 517, so
// the two cannot collide.
constexpr const char *kMouseNames[5] = {"Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5"};

struct Alias {
  const char *name;
  int32_t code;
};

// Names here must be lower case, since key_from_name lowers the text before comparing.
constexpr Alias kCommonAliases[] = {
    {"enter", 40}, {"return", 40},  {"tab", 43},       {"space", 44},  {"lshift", 225},
    {"rshift", 229}, {"lctrl", 224}, {"rctrl", 228},   {"backslash", 49}, {"esc", 41},
    {"escape", 41}, {"backspace", 42},
};

constexpr Alias kPsxAliases[] = {
    {"lalt", 226}, {"ralt", 230}, {"none", 0}, {"lmb", 513}, {"mmb", 514}, {"rmb", 515},
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The range check keeps mouse codes and bad values out of SDL's table, and the result is never
// null, so callers may test name[0].
const char *sdl_key_name(int32_t code) {
  if (code <= 0 || code >= SDL_NUM_SCANCODES) return "";
  const char *name = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
  return name ? name : "";
}

// The file's bytes into `out`. What is no file, or too large to be one of
// the stores', is named and never read (a pipe or a device could wait for
// ever).
VantrelixV4::FileRead read_bytes(const char *path, std::string &out) {
  out.clear();
  if (!path || !*path) return {};
  const VantrelixV4::FileRead read = VantrelixV4::read_whole_file(path, VantrelixV4::kPlayerTextLimit, out);
  // The missing and unknown kinds stay silent here. A missing file is normal on first use, and
  // read_for_update prints its own line for both.
  if (!read.ok() && read.kind != PLAT_FILE_MISSING && read.kind != PLAT_FILE_UNKNOWN)
    std::fprintf(stderr, "vantrelix: %s %s; it is not read\n", path,
                 VantrelixV4::file_read_problem(read, VantrelixV4::kPlayerTextLimit).c_str());
  return read;
}

} // namespace

bool read_file(const char *path, std::string &out) { return read_bytes(path, out).ok(); }

bool file_missing(const char *path) {
  struct stat st;
  if (!path || !*path) return true;
  // Only ENOENT counts as missing. A file hidden by a permission error gives false, so callers do
  // not create a new one over it.
  return stat(path, &st) != 0 && errno == ENOENT;
}

bool read_for_update(const char *path, std::string &out) {
  const VantrelixV4::FileRead read = read_bytes(path, out);
  // A missing file is a success too, which lets the caller write a first version.
  if (read.ok() || file_missing(path)) return true;
  // Anything else the read named already.
  if (read.kind == PLAT_FILE_MISSING || read.kind == PLAT_FILE_UNKNOWN)
    std::fprintf(stderr, "vantrelix: Could not read %s; it is left as it is\n", path ? path : "");
  return false;
}

bool write_file(const char *path, const std::string &text) {
  // Zeroed so that a failure without a message falls back to "write failed".
  char err[256] = {0};
  if (plat_write_file_atomic(path, text.data(), text.size(), err, sizeof err) == 0) return true;
  std::fprintf(stderr, "vantrelix: Could not write %s: %s\n", path, err[0] ? err : "write failed");
  return false;
}

std::string bounded_line(const std::string &line, size_t limit) {
  if (line.size() <= limit) return line;
  const size_t eq = line.find('=');
  // With limit 255, a 300-character line starting "keyboard.a.0=" comes back as just that text.
  // Dropping the whole value avoids parsing a cut-off one.
  if (eq == std::string::npos || eq >= limit) return std::string();
  return line.substr(0, eq + 1);
}

std::string trim(const std::string &s) {
  const char *ws = " \t\r\n\v\f";
  const size_t a = s.find_first_not_of(ws);
  // Text of only whitespace must leave here, because substr would throw on npos.
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

std::string trim_blanks(const std::string &s) {
  size_t a = 0, b = s.size();
  while (a < b && is_blank(s[a])) ++a;
  while (b > a && is_blank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

std::string skip_blanks(const std::string &s) {
  size_t a = 0;
  while (a < s.size() && is_blank(s[a])) ++a;
  return s.substr(a);
}

std::string lower(std::string s) {
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the cast.
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool iequals(const std::string &a, const std::string &b) { return lower(a) == lower(b); }

int32_t key_from_name(const std::string &name, bool psx_names) {
  if (name.empty()) return 0;
  // SDL's own names win over the aliases, so an alias matters only where SDL does not know the
  // word.
  const SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
  if (sc != SDL_SCANCODE_UNKNOWN) return static_cast<int32_t>(sc);
  const std::string low = lower(name.substr(0, 31));
  for (const Alias &a : kCommonAliases)
    if (low == a.name) return a.code;
  if (!psx_names) return 0;
  for (const Alias &a : kPsxAliases)
    if (low == a.name) return a.code;
  // "mouse3" gives 513 + 2 = 515, the same code as "rmb".
  if (low.size() == 6 && low.compare(0, 5, "mouse") == 0 && low[5] >= '1' && low[5] <= '5')
    return 513 + (low[5] - '1');
  return 0;
}

std::string key_name(int32_t code) {
  if (code >= 513 && code <= 517) return kMouseNames[code - 513];
  const char *name = sdl_key_name(code);
  // "None" reads back through key_from_name as 0, so an unbound key survives saving and loading.
  return name[0] ? name : "None";
}

std::string key_label(int32_t code) {
  if (code >= 513 && code <= 517) return kMouseNames[code - 513];
  const char *name = sdl_key_name(code);
  return name[0] ? name : "(unbound)";
}

std::string pad_axis_name(int axis, int direction) {
  const char *name = nullptr;
  if (axis >= 0 && axis < SDL_CONTROLLER_AXIS_MAX)
    name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
  // A direction of 0 counts as positive.
  return std::string(name && *name ? name : "axis") + (direction < 0 ? "-" : "+");
}

std::string pad_button_name(int button) {
  const char *name = nullptr;
  if (button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX)
    name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  return name ? name : "";
}

std::string guid_fallback_name(const char *guid) {
  const size_t n = guid ? std::strlen(guid) : 0;
  if (n == 0) return "Controller";
  if (n < 8) return std::string("Controller ") + guid;
  // Shows the last eight characters: "0123456789abcdef" becomes "Controller …89abcdef".
  return std::string("Controller \u2026") + (guid + n - 8);
}

void copy_out(char *dst, int cap, const std::string &src) {
  if (!dst || cap < 1) return;
  // One byte is kept for the terminator: cap 32 copies at most 31 bytes.
  const size_t n = std::min(src.size(), static_cast<size_t>(cap - 1));
  std::memcpy(dst, src.data(), n);
  dst[n] = 0;
}

} // namespace launcher_binds_text

extern "C" char *read_whole(const char *path, size_t *len) {
  if (len) *len = 0;
  std::string text;
  if (!launcher_binds_text::read_file(path, text)) return nullptr;
  // The extra byte holds the terminator and keeps the request above zero for an empty file. The
  // buffer comes from malloc, so the caller releases it with free.
  char *buf = static_cast<char *>(std::malloc(text.size() + 1));
  if (!buf) return nullptr;
  std::memcpy(buf, text.data(), text.size());
  buf[text.size()] = 0;
  if (len) *len = text.size();
  return buf;
}
