// Key and mouse names of keybinds.ini, through the platform's input layer.
#include <SDL2/SDL.h>

#include "config/keybinds/keybinds_internal.h"
#include "config/config.h"
#include "config/toml/toml.h"

namespace {

struct Alias {
  const char *name;
  int32_t code;
};

// Besides the platform's own names, in any case. The platform names two
// keys with a comma, which the file uses to separate a second binding, so
// those two are written and read under these words instead.
const Alias s_aliases[] = {
    {"enter", 40},
    {"return", 40},
    {"tab", 43},
    {"space", 44},
    {"lshift", 225},
    {"rshift", 229},
    {"lctrl", 224},
    {"rctrl", 228},
    {"lalt", 226},
    {"ralt", 230},
    {"backslash", 49},
    {"esc", 41},
    {"escape", 41},
    {"backspace", 42},
    {"none", 0},
    {"mouse1", 513},
    {"mouse2", 514},
    {"mouse3", 515},
    {"mouse4", 516},
    {"mouse5", 517},
    {"lmb", 513},
    {"mouse left", 513},
    {"mmb", 514},
    {"mouse middle", 514},
    {"rmb", 515},
    {"mouse right", 515},
    {"mouse x1", 516},
    {"mouse x2", 517},
    {"comma", SDL_SCANCODE_COMMA},
    {"keypad comma", SDL_SCANCODE_KP_COMMA},
};

constexpr int32_t kMouseFirst = 513;
constexpr int32_t kMouseLast = 517;

} // namespace

namespace keybinds_internal {

int32_t name_to_scancode(const std::string &name) {
  if (name.empty()) return 0;
  const SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
  if (sc != SDL_SCANCODE_UNKNOWN) return static_cast<int32_t>(sc);
  const std::string lower = VantrelixV4::toml_fields::lowercase(name.substr(0, 31));
  for (const Alias &a : s_aliases)
    if (lower == a.name) return a.code;
  return 0;
}

std::string code_name(int32_t code) {
  if (code == 0) return "None";
  if (code >= kMouseFirst && code <= kMouseLast)
    return "Mouse" + std::to_string(code - kMouseFirst + 1);
  if (code == SDL_SCANCODE_COMMA) return "Comma";
  if (code == SDL_SCANCODE_KP_COMMA) return "Keypad Comma";
  if (code < 0 || code >= SDL_NUM_SCANCODES) return "None";
  const char *n = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
  return n && *n ? n : "None";
}

uint32_t mouse_buttons() { return SDL_GetMouseState(nullptr, nullptr); }

} // namespace keybinds_internal
