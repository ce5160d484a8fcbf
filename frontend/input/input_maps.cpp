// The default controller map, the per-GUID maps and the source-list parser.
#include <SDL.h>

#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <unordered_map>

#include "frontend/input/input_config.h"
#include "frontend/input/input_maps.h"

namespace {

using Map = std::array<PsxButtonMap, PSX_MAP_ENTRIES>;

struct EntryDef {
  const char *name;
  u16 bit;
  u16 dpad_bit;
  const char *sources;
};

constexpr EntryDef kEntries[PSX_MAP_ENTRIES] = {
    {"up", PSX_PAD_UP, 0, "dpup"},
    {"down", PSX_PAD_DOWN, 0, "dpdown"},
    {"left", PSX_PAD_LEFT, 0, "dpleft"},
    {"right", PSX_PAD_RIGHT, 0, "dpright"},
    {"cross", PSX_PAD_CROSS, 0, "a"},
    {"circle", PSX_PAD_CIRCLE, 0, "b"},
    {"square", PSX_PAD_SQUARE, 0, "x"},
    {"triangle", PSX_PAD_TRIANGLE, 0, "y"},
    {"l1", PSX_PAD_L1, 0, "leftshoulder"},
    {"r1", PSX_PAD_R1, 0, "rightshoulder"},
    {"l2", PSX_PAD_L2, 0, "lefttrigger"},
    {"r2", PSX_PAD_R2, 0, "righttrigger"},
    {"l3", PSX_PAD_L3, 0, "leftstick"},
    {"r3", PSX_PAD_R3, 0, "rightstick"},
    {"start", PSX_PAD_START, 0, "start"},
    {"select", PSX_PAD_SELECT, 0, "back"},
    {"ls_up", 0, PSX_PAD_UP, "lefty-"},
    {"ls_down", 0, PSX_PAD_DOWN, "lefty+"},
    {"ls_left", 0, PSX_PAD_LEFT, "leftx-"},
    {"ls_right", 0, PSX_PAD_RIGHT, "leftx+"},
    {"rs_up", 0, 0, "righty-"},
    {"rs_down", 0, 0, "righty+"},
    {"rs_left", 0, 0, "rightx-"},
    {"rs_right", 0, 0, "rightx+"},
};

Map make_empty_map() {
  Map m{};
  for (int i = 0; i < PSX_MAP_ENTRIES; ++i) {
    m[i].bit = kEntries[i].bit;
    m[i].name = kEntries[i].name;
    m[i].dpad_bit = kEntries[i].dpad_bit;
  }
  return m;
}

Map s_default_map = make_empty_map();
std::unordered_map<std::string, Map> s_maps_by_guid;

struct Word {
  const char *name;
  s32 kind; // 0: the suffix decides (none without one)
  s32 code;
};

// Names whose meaning does not come from SDL's own vocabulary.
constexpr Word kWords[] = {
    {"a", SOURCE_BUTTON, 0},          {"b", SOURCE_BUTTON, 1},
    {"x", SOURCE_BUTTON, 2},          {"y", SOURCE_BUTTON, 3},
    {"back", SOURCE_BUTTON, 4},       {"view", SOURCE_BUTTON, 4},
    {"select", SOURCE_BUTTON, 4},     {"guide", SOURCE_BUTTON, 5},
    {"start", SOURCE_BUTTON, 6},      {"menu", SOURCE_BUTTON, 6},
    {"leftstick", SOURCE_BUTTON, 7},  {"rightstick", SOURCE_BUTTON, 8},
    {"leftshoulder", SOURCE_BUTTON, 9}, {"lb", SOURCE_BUTTON, 9},
    {"l1", SOURCE_BUTTON, 9},         {"rightshoulder", SOURCE_BUTTON, 10},
    {"rb", SOURCE_BUTTON, 10},        {"r1", SOURCE_BUTTON, 10},
    {"dpup", SOURCE_BUTTON, 11},      {"dpadup", SOURCE_BUTTON, 11},
    {"dpdown", SOURCE_BUTTON, 12},    {"dpaddown", SOURCE_BUTTON, 12},
    {"dpleft", SOURCE_BUTTON, 13},    {"dpadleft", SOURCE_BUTTON, 13},
    {"dpright", SOURCE_BUTTON, 14},   {"dpadright", SOURCE_BUTTON, 14},
    {"lsright", SOURCE_AXIS_POS, 0},  {"lsleft", SOURCE_AXIS_NEG, 0},
    {"lsdown", SOURCE_AXIS_POS, 1},   {"lsup", SOURCE_AXIS_NEG, 1},
    {"rsright", SOURCE_AXIS_POS, 2},  {"rsleft", SOURCE_AXIS_NEG, 2},
    {"rsdown", SOURCE_AXIS_POS, 3},   {"rsup", SOURCE_AXIS_NEG, 3},
    {"leftx", 0, 0},                  {"lefty", 0, 1},
    {"rightx", 0, 2},                 {"righty", 0, 3},
};

// Triggers rest at their low end, so a bare name means the positive side.
constexpr Word kTriggers[] = {
    {"lefttrigger", 0, 4}, {"lt", 0, 4}, {"l2", 0, 4},
    {"righttrigger", 0, 5}, {"rt", 0, 5}, {"r2", 0, 5},
};

bool parse_source(std::string name, ControllerSource *out) {
  name = lower_copy(trim_copy(name));
  if (name.empty() || name == "none" || name == "disabled") return false;
  int dir = 0; // 1 for a "+" suffix, -1 for "-"
  if (name.size() > 1 && (name.back() == '+' || name.back() == '-')) {
    const unsigned char before = static_cast<unsigned char>(name[name.size() - 2]);
    if (std::isalnum(before) || before == '_') {
      dir = name.back() == '+' ? 1 : -1;
      name.pop_back();
    }
  }
  for (const Word &w : kWords) {
    if (name != w.name) continue;
    if (w.kind != 0) {
      *out = {w.kind, w.code};
      return true;
    }
    if (dir == 0) return false;
    *out = {dir > 0 ? SOURCE_AXIS_POS : SOURCE_AXIS_NEG, w.code};
    return true;
  }
  for (const Word &w : kTriggers) {
    if (name != w.name) continue;
    *out = {dir < 0 ? SOURCE_AXIS_NEG : SOURCE_AXIS_POS, w.code};
    return true;
  }
  const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
  if (b != SDL_CONTROLLER_BUTTON_INVALID) {
    *out = {SOURCE_BUTTON, static_cast<s32>(b)};
    return true;
  }
  const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(name.c_str());
  if (a != SDL_CONTROLLER_AXIS_INVALID) {
    *out = {dir < 0 ? SOURCE_AXIS_NEG : SOURCE_AXIS_POS, static_cast<s32>(a)};
    return true;
  }
  return false;
}

void set_defaults(Map &m) {
  for (int i = 0; i < PSX_MAP_ENTRIES; ++i)
    m[i].source_count = parse_source_list(kEntries[i].sources, m[i].sources, PSX_MAP_MAX_SOURCES);
}

} // namespace

std::string trim_copy(const std::string &text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

std::string lower_copy(std::string text) {
  for (char &c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void input_maps_reset(void) {
  set_defaults(s_default_map);
  s_maps_by_guid.clear();
}

PsxButtonMap *input_maps_device(const std::string &guid) {
  auto it = s_maps_by_guid.find(guid);
  if (it == s_maps_by_guid.end()) it = s_maps_by_guid.emplace(guid, s_default_map).first;
  return it->second.data();
}

void input_maps_clear_sources(void) {
  for (PsxButtonMap &e : s_default_map) e.source_count = 0;
  for (auto &kv : s_maps_by_guid)
    for (PsxButtonMap &e : kv.second) e.source_count = 0;
}

int input_map_index(const std::string &name) {
  for (int i = 0; i < PSX_MAP_ENTRIES; ++i)
    if (name == kEntries[i].name) return i;
  return -1;
}

const char *input_map_default_sources(int index) {
  return index >= 0 && index < PSX_MAP_ENTRIES ? kEntries[index].sources : "";
}

PsxButtonMap *controller_map_default(void) { return s_default_map.data(); }

const PsxButtonMap *controller_map_for(const PlayerInput *player) {
  if (player && player->device_guid[0]) {
    auto it = s_maps_by_guid.find(player->device_guid);
    if (it != s_maps_by_guid.end()) return it->second.data();
  }
  return s_default_map.data();
}

int parse_source_list(const char *text, ControllerSource *out, int cap) {
  if (!text || !out) return 0;
  int n = 0;
  const char *p = text;
  for (;;) {
    const char *comma = std::strchr(p, ',');
    const std::string name = comma ? std::string(p, comma) : std::string(p);
    ControllerSource src{};
    if (n < cap && parse_source(name, &src)) out[n++] = src;
    if (!comma) break;
    p = comma + 1;
  }
  return n;
}

void apply_sources_to_map(const char *name, const char *text) {
  const int i = name ? input_map_index(name) : -1;
  if (i < 0) return;
  PsxButtonMap &e = s_default_map[i];
  e.source_count = parse_source_list(text, e.sources, PSX_MAP_MAX_SOURCES);
}
