// input.cfg of the N64 profile: one line per device, input and slot.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "launcher/binds/binds_text.h"
#include "launcher/binds/family_stores.h"

using namespace launcher_binds_text;

namespace {

// Keeps the N64 bindings in one static table indexed by device, input and slot, with a text file
// as its saved form. Loading starts from the built-in defaults and lets valid lines override them;
// get, set and reset load on first use through ensure, and a change rewrites the whole file from
// the table. Once the table is loaded, a path passed to set or reset decides just where the save
// goes, until vui_n64_binds_init reads again. A binding pairs a kind, which indexes kKindName,
// with a number whose meaning depends on that kind.
struct Bind {
  int32_t kind, value;
};

constexpr int kDevices = 2, kSlots = 2;

constexpr const char *kN64InputKey[VUI_N64_INPUTS] = {
    "A",          "B",         "Z",         "START",      "DPAD_UP",  "DPAD_DOWN",
    "DPAD_LEFT",  "DPAD_RIGHT", "L",        "R",          "C_UP",     "C_DOWN",
    "C_LEFT",     "C_RIGHT",   "STICK_UP",  "STICK_DOWN", "STICK_LEFT", "STICK_RIGHT"};

// The position of a name is the kind number that callers pass and vui_n64_binds_label switches on,
// so the order is fixed. The file holds the names, not the numbers.
constexpr const char *kKindName[8] = {"none",  "key",    "button",   "axis+",
                                      "axis-", "joybtn", "joyaxis+", "joyaxis-"};

constexpr Bind N{0, -1};
constexpr Bind K(int sc) { return {1, sc}; }
constexpr Bind B(int b) { return {2, b}; }
constexpr Bind AP(int a) { return {3, a}; }
constexpr Bind AM(int a) { return {4, a}; }

// Entries follow kN64InputKey and hold slot 0 then slot 1: the third one gives Z key 225 with 44
// as its second.
constexpr Bind kN64DefaultsKb[VUI_N64_INPUTS][kSlots] = {
    {K(27), N}, {K(29), N}, {K(225), K(44)}, {K(40), K(88)}, {K(82), N}, {K(81), N},
    {K(80), N}, {K(79), N}, {K(20), N},      {K(8), N},      {K(12), N}, {K(14), N},
    {K(13), N}, {K(15), N}, {K(26), N},      {K(22), N},     {K(4), N},  {K(7), N}};

constexpr Bind kN64DefaultsPad[VUI_N64_INPUTS][kSlots] = {
    {B(0), N},   {B(1), N},   {AP(4), AP(5)}, {B(6), N},   {B(11), N},  {B(12), N},
    {B(13), N},  {B(14), N},  {B(9), N},      {B(10), N},  {AM(3), N},  {AP(3), N},
    {AM(2), N},  {AP(2), N},  {AM(1), N},     {AP(1), N},  {AM(0), N},  {AP(0), N}};

Bind s_binds[kDevices][VUI_N64_INPUTS][kSlots];
bool s_init = false;

const char *file_of(const char *path) { return path && *path ? path : "input.cfg"; }

bool in_range(int device, int input, int slot) {
  return device >= 0 && device < kDevices && input >= 0 && input < VUI_N64_INPUTS && slot >= 0 &&
         slot < kSlots;
}

void set_defaults(int device) {
  // Copies one device's whole block, so both default tables must keep the shape of
  // s_binds[device].
  std::memcpy(s_binds[device], device == 0 ? kN64DefaultsKb : kN64DefaultsPad,
              sizeof s_binds[device]);
}

int input_by_name(const std::string &name) {
  for (int i = 0; i < VUI_N64_INPUTS; ++i)
    if (name == kN64InputKey[i]) return i;
  return -1;
}

// "<kind>:<number>" or "none"; false for anything else.
bool parse_field(const std::string &field, Bind &out) {
  if (field == "none") {
    out = N;
    return true;
  }
  const size_t colon = field.find(':');
  if (colon == std::string::npos) return false;
  const std::string kind = field.substr(0, colon);
  const std::string num = field.substr(colon + 1);
  // Nine characters at most keep the number inside int32_t: the largest is 999999999.
  if (num.empty() || num.size() > 9) return false;
  char *end = nullptr;
  const long v = std::strtol(num.c_str(), &end, 10);
  // strtol stops at the first character it cannot use, so "12x" leaves end on the x and is
  // refused.
  if (*end) return false;
  // Starting at 1 refuses "none:5"; the bare word was handled above.
  for (int k = 1; k < 8; ++k)
    if (kind == kKindName[k]) {
      out = {k, static_cast<int32_t>(v)};
      return true;
    }
  return false;
}

void read_line(const std::string &line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  const std::string lhs = line.substr(0, eq);
  // The input name lies between the first and the last dot: "kb.A.0=key:27" splits into kb, A and
  // 0. Fewer than two dots drop the line.
  const size_t d1 = lhs.find('.'), d2 = lhs.rfind('.');
  if (d1 == std::string::npos || d1 == d2) return;
  const std::string dev = lhs.substr(0, d1);
  const int device = dev == "kb" ? 0 : (dev == "pad" ? 1 : -1);
  const int input = input_by_name(lhs.substr(d1 + 1, d2 - d1 - 1));
  const std::string idx = lhs.substr(d2 + 1);
  // Nothing is trimmed here, so "kb.A.0 = key:27" fails on the index "0 " and is ignored.
  if (device < 0 || input < 0 || (idx != "0" && idx != "1")) return;
  Bind b;
  if (!parse_field(line.substr(eq + 1), b)) return;
  const int slot = idx[0] - '0';
  // With "kb.Z.0=key:4" alone in the file, Z ends up with key 4 and loses its default second key
  // 44.
  s_binds[device][input][slot] = b;
  // A slot-0 line starts the input afresh, so slot 1 must follow it.
  if (slot == 0) s_binds[device][input][1] = N;
}

void load_file(const char *path) {
  set_defaults(0);
  set_defaults(1);
  std::string text;
  if (read_file(file_of(path), text))
    for (const std::string &raw : psx_split_lines(text, true)) {
      const std::string line = bounded_line(raw, 255);
      if (!line.empty() && line[0] != '#') read_line(line);
    }
  // Set even when the file could not be read, so the defaults then stand and ensure does not try
  // again.
  s_init = true;
}

void save_file(const char *path) {
  std::string text =
      "# N64 input bindings, managed by the launcher's\n"
      "# per-controller rebinding menu. Format: <dev>.<input>.<idx>=<field>\n"
      "#   dev:   kb (keyboard) | pad (controller, shared by all gamepads)\n"
      "#   field: key:<scancode> | button:<n> | axis+:<n> | axis-:<n> | none\n";
  // Slots go out in rising order because read_line clears slot 1 whenever it meets a slot 0 line.
  for (int d = 0; d < kDevices; ++d)
    for (int i = 0; i < VUI_N64_INPUTS; ++i)
      for (int s = 0; s < kSlots; ++s) {
        const Bind b = s_binds[d][i][s];
        if (b.kind == 0) continue;
        char field[32];
        // vui_n64_binds_set does not check the kind, so numbers outside the name table can arrive
        // here and are written as none.
        if (b.kind > 0 && b.kind < 8)
          std::snprintf(field, sizeof field, "%s:%d", kKindName[b.kind], b.value);
        else
          std::snprintf(field, sizeof field, "none");
        char line[96];
        std::snprintf(line, sizeof line, "%s.%s.%d=%s\n", d == 0 ? "kb" : "pad", kN64InputKey[i], s,
                      field);
        text += line;
      }
  write_file(file_of(path), text);
}

void ensure(const char *path) {
  if (!s_init) load_file(path);
}

} // namespace

extern "C" {

void vui_n64_binds_init(const char *path) { load_file(path); }

void vui_n64_binds_get(const char *path, int device, int input, int slot, int *kind, int *value) {
  // An index out of range yields kind 0 and value -1 without loading the file.
  Bind b = N;
  if (in_range(device, input, slot)) {
    ensure(path);
    b = s_binds[device][input][slot];
  }
  if (kind) *kind = b.kind;
  if (value) *value = b.value;
}

void vui_n64_binds_set(const char *path, int device, int input, int slot, int kind, int value) {
  if (!in_range(device, input, slot)) return;
  ensure(path);
  // Kind 0 is stored as N, so its value reads back as -1 whatever the caller passed.
  s_binds[device][input][slot] = kind == 0 ? N : Bind{kind, value};
  save_file(path);
}

void vui_n64_binds_reset_device(const char *path, int device) {
  if (device < 0 || device >= kDevices) return;
  // The save rewrites both devices, so the other one's bindings must be in the table first.
  ensure(path);
  set_defaults(device);
  save_file(path);
}

void vui_n64_binds_label(int kind, int value, char *buf, int cap) {
  static const char *const kButtons[15] = {"A",  "B",  "X",        "Y",          "Back",
                                           "Guide", "Start", "L3", "R3",       "LB",
                                           "RB", "D-Pad Up", "D-Pad Down", "D-Pad Left", "D-Pad Right"};
  static const char *const kAxisPlus[6] = {"L-Stick Right", "L-Stick Down", "R-Stick Right",
                                           "R-Stick Down",  "LT",           "RT"};
  static const char *const kAxisMinus[6] = {"L-Stick Left", "L-Stick Up", "R-Stick Left",
                                            "R-Stick Up",   "LT",         "RT"};
  char text[64];
  // Six axes have names. Axes 4 and 5 read LT and RT in both directions.
  const bool axis = value >= 0 && value < 6;
  switch (kind) {
  case 1: {
    // The range test comes before the cast to SDL_Scancode. A key without a name falls back to its
    // number, as in "Key 600".
    const char *name = value > 0 && value < SDL_NUM_SCANCODES
                           ? SDL_GetScancodeName(static_cast<SDL_Scancode>(value))
                           : "";
    if (name && *name)
      std::snprintf(text, sizeof text, "%s", name);
    else
      std::snprintf(text, sizeof text, "Key %d", value);
    break;
  }
  case 2: std::snprintf(text, sizeof text, "%s", value >= 0 && value < 15 ? kButtons[value] : "Button"); break;
  case 3: std::snprintf(text, sizeof text, "%s", axis ? kAxisPlus[value] : "Axis+"); break;
  case 4: std::snprintf(text, sizeof text, "%s", axis ? kAxisMinus[value] : "Axis-"); break;
  case 5: std::snprintf(text, sizeof text, "Btn %d", value); break;
  case 6: std::snprintf(text, sizeof text, "Axis %d+", value); break;
  case 7: std::snprintf(text, sizeof text, "Axis %d-", value); break;
  default: std::snprintf(text, sizeof text, "\u2014"); break;
  }
  copy_out(buf, cap, text);
}

} // extern "C"
