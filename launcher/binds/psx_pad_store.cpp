// input.ini's mapping sections as the launcher keeps them; the runtime's
// input set-up reads the same file when the game starts.
#include "launcher/binds/psx_pad_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "launcher/binds/binds_text.h"
#include "launcher/binds/psx_key_store.h"
#include "platform/clamp/clamp.h"

using namespace launcher_binds_text;

namespace {

// Indexes run over the same input order here, in vui_psx_input_name and in each mapping array, so
// a change of order must be made to all of them together.
constexpr int kInputs = VUI_PSX_INPUTS;
constexpr size_t kEntryMax = 47, kGuidMax = 39, kNameMax = 63, kLineLimit = 255;

// Gamepad source names by input index. A trailing minus or plus on a stick axis gives the
// direction, so one axis serves two inputs.
constexpr const char *kPsxPadDefaults[kInputs] = {
    "dpup",      "dpdown",    "dpleft",      "dpright",       "y",           "b",
    "a",         "x",         "leftshoulder", "lefttrigger",  "rightshoulder", "righttrigger",
    "leftstick", "rightstick", "start",      "back",          "lefty-",      "lefty+",
    "leftx-",    "leftx+",    "righty-",     "righty+",       "rightx-",     "rightx+"};

// One slot of the profile table. An empty map entry means unbound, and a slot whose used flag is
// false is free whatever its other fields hold.
struct PadMap {
  std::string guid;
  std::string name;
  int name_custom = 0;
  int deadzone = 10;
  std::string map[kInputs];
  bool used = false;
};

// The path that the tables below were loaded from. ensure_init compares against it, and write_ini
// saves to it.
std::string s_path;
bool s_init = false;
std::string s_global[kInputs];
PadMap s_maps[VUI_PSX_PAD_PROFILES];

// Goes into the file only when nothing but this store's own sections, or nothing at all, was there
// before.
const char *kHeader =
    "; Vantrelix input mapping. PSX buttons are active when any listed\n"
    "; source is pressed. Per-device overrides live in [mapping.<guid>].\n"
    "; [gamepads] lists previously used pads (guid = display name).\n"
    "\n"
    "[controller]\n"
    "enabled = true\n"
    "device = 0\n"
    "deadzone = 3277\n"
    "\n";

bool has(const char *s) { return s && *s; }
// A hand-written number, saturated rather than overflowing.
long to_long(const std::string &s) { return std::strtol(s.c_str(), nullptr, 10); }
// The generic word "Gamepad" counts as no name, so the pad list shows a name made from the GUID
// instead.
bool name_missing(const std::string &n) { return n.empty() || n == "Gamepad"; }

PadMap *find_map(const std::string &guid) {
  for (PadMap &m : s_maps)
    if (m.used && m.guid == guid) return &m;
  return nullptr;
}

// Returns the existing profile or claims the first free slot, and null once all the slots are
// taken, so callers must check. A new profile copies the global mapping as it stands at that
// moment; later changes to the global one don't reach it.
PadMap *alloc_map(const std::string &guid) {
  if (PadMap *m = find_map(guid)) return m;
  for (PadMap &m : s_maps) {
    if (m.used) continue;
    m = PadMap{};
    m.used = true;
    m.guid = guid.substr(0, kGuidMax);
    // An input that is unbound globally starts with its built-in default in a new profile.
    for (int i = 0; i < kInputs; ++i) m.map[i] = s_global[i].empty() ? kPsxPadDefaults[i] : s_global[i];
    return &m;
  }
  return nullptr;
}

int input_by_name(const std::string &name) {
  for (int i = 0; i < kInputs; ++i)
    if (name == vui_psx_input_name(i)) return i;
  return -1;
}

// Keeps only the first source of a comma-separated list: "A , B" is cut to "A ", trimmed and
// lower-cased to "a". "none" and "disabled" become the empty entry, and an unknown key is ignored.
void parse_mapping_line(std::string *map, const std::string &key, const std::string &value) {
  const int input = input_by_name(lower(key.substr(0, 31)));
  if (input < 0) return;
  std::string v = value.substr(0, kEntryMax);
  v = lower(trim(v.substr(0, v.find(','))));
  if (v == "none" || v == "disabled") v.clear();
  map[input] = v;
}

// Writes every input, unbound ones as "none", so reading the section back overrides whatever the
// profile was seeded with.
std::string entry_lines(const std::string *map) {
  std::string out;
  for (int i = 0; i < kInputs; ++i) {
    // Entries are capped at 47 characters, so with a name of up to nine the line takes at most 60.
    char line[96];
    std::snprintf(line, sizeof line, "%-9s = %s\n", vui_psx_input_name(i),
                  map[i].empty() ? "none" : map[i].c_str());
    out += line;
  }
  return out;
}

bool is_store_section(const std::string &name) {
  return name == "mapping" || name.compare(0, 8, "mapping.") == 0 || name == "gamepads";
}

// The lower-cased section name of a "[...]" line.
std::string section_name(const std::string &line) {
  // Text after the bracket is dropped: "[Mapping] ; x" gives "mapping". Without a closing bracket
  // the rest of the line is the name.
  const size_t close = line.find(']');
  return lower(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// Rereads the file and replaces only this store's sections, so settings that others keep there
// survive. The new sections go to the end. If the read for update fails, nothing is written.
void write_ini() {
  std::string old;
  if (!read_for_update(s_path.c_str(), old)) return;
  std::string kept;
  bool skipping = false;
  for (const std::string &raw : psx_split_lines(old, true)) {
    const std::string t = skip_blanks(raw);
    // The choice holds until the next section header, so comments inside a replaced section go
    // with it, while lines before the first header are kept.
    if (!t.empty() && t[0] == '[') skipping = is_store_section(section_name(t));
    if (!skipping) kept += raw + "\n";
  }
  std::string text = kept.empty() ? std::string(kHeader) : kept;
  bool named = false;
  for (const PadMap &m : s_maps) named = named || (m.used && !m.name.empty());
  if (named) {
    text += "[gamepads]\n";
    for (const PadMap &m : s_maps)
      if (m.used && !m.name.empty()) text += m.guid + " = " + m.name + "\n";
    text += "\n";
  }
  text += "[mapping]\n" + entry_lines(s_global) + "\n";
  for (const PadMap &m : s_maps) {
    if (!m.used) continue;
    char line[96];
    text += "[mapping." + m.guid + "]\n";
    std::snprintf(line, sizeof line, "%-9s = %d\n", "deadzone", psx_clamp_int(m.deadzone, 0, 100));
    text += line;
    std::snprintf(line, sizeof line, "%-9s = %d\n", "name_custom", m.name_custom ? 1 : 0);
    text += line;
    text += entry_lines(m.map) + "\n";
  }
  write_file(s_path.c_str(), text);
}

void read_key_line(const std::string &section, const std::string &line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  const std::string key = trim(line.substr(0, eq));
  const std::string value = trim(line.substr(eq + 1));
  if (section == "mapping") {
    parse_mapping_line(s_global, key, value);
  } else if (section.compare(0, 8, "mapping.") == 0 && section.size() > 8) {
    // load has already claimed the slot at the section header. Null means the table was full, and
    // the keys of that profile are then ignored.
    PadMap *m = find_map(section.substr(8, kGuidMax));
    if (!m) return;
    const std::string k = lower(key);
    if (k == "deadzone")
      m->deadzone = psx_clamp_int(static_cast<int>(std::max(-1L, std::min(to_long(value), 101L))), 0, 100);
    else if (k == "name_custom")
      m->name_custom = to_long(value) != 0;
    else if (k == "name") {
      // Fills a gap only, so a non-empty name from [gamepads] wins whichever section comes first.
      if (m->name.empty()) m->name = value.substr(0, kNameMax);
    } else
      parse_mapping_line(m->map, key, value);
  } else if (section == "gamepads") {
    const std::string guid = lower(key.substr(0, kGuidMax));
    if (guid.empty()) return;
    // Being listed is enough to create a profile, even when the pad has no mapping section of its
    // own.
    if (PadMap *m = alloc_map(guid)) m->name = value.substr(0, kNameMax);
  }
}

void load(const char *path) {
  s_path = has(path) ? std::string(path).substr(0, 1023) : "input.ini";
  // Defaults go in before parsing, so an input that the file doesn't mention keeps a usable
  // source.
  for (int i = 0; i < kInputs; ++i) s_global[i] = kPsxPadDefaults[i];
  for (PadMap &m : s_maps) m = PadMap{};
  std::string text;
  const bool read = read_file(s_path.c_str(), text);
  std::string section;
  bool current_layout = false;
  for (const std::string &raw : psx_split_lines(text, true)) {
    const std::string line = trim(bounded_line(raw, kLineLimit));
    // One line starting with ls_ or rs_ marks the file as having the current layout. Without any,
    // the file is rewritten below from what was read.
    if (line.compare(0, 3, "ls_") == 0 || line.compare(0, 3, "rs_") == 0) current_layout = true;
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      section = section_name(line).substr(0, 95);
      // The header alone claims the slot, so that read_key_line can find it for the keys that
      // follow.
      if (section.compare(0, 8, "mapping.") == 0 && section.size() > 8) alloc_map(section.substr(8, kGuidMax));
      continue;
    }
    read_key_line(section, line);
  }
  // Also creates the file when it couldn't be read, as on a first start.
  if (!read || !current_layout) write_ini();
  s_init = true;
}

// While the path stays the same, the tables in memory are used, and mapping edits made to the file
// meanwhile are not seen. Only vui_psx_pad_binds_init forces a reload.
void ensure_init(const char *path) {
  // Must be cut and defaulted just as load does it, or a very long path would never match and
  // would reload on every call.
  const std::string want = has(path) ? std::string(path).substr(0, 1023) : "input.ini";
  if (s_init && want == s_path) return;
  load(path);
}

} // namespace

extern "C" {

void vui_psx_pad_binds_init(const char *path) {
  s_init = false;
  load(path);
}

void vui_psx_pad_binds_remember(const char *path, const char *guid, const char *name, int deadzone) {
  ensure_init(path);
  if (!has(guid)) return;
  PadMap *m = alloc_map(guid);
  if (!m) return;
  // A name the player chose is replaced only if it is empty, and the generic "Gamepad" never
  // overwrites a name.
  if (has(name) && std::strcmp(name, "Gamepad") != 0 && (!m->name_custom || m->name.empty()))
    m->name = std::string(name).substr(0, kNameMax);
  // A negative deadzone means not given and leaves the stored one alone.
  if (deadzone >= 0) m->deadzone = deadzone > 100 ? 100 : deadzone;
  write_ini();
}

void vui_psx_pad_binds_save_profile(const char *path, const char *guid, const char *name,
                                    int custom, int deadzone) {
  ensure_init(path);
  if (!has(guid)) return;
  PadMap *m = alloc_map(guid);
  if (!m) return;
  if (has(name)) m->name = std::string(name).substr(0, kNameMax);
  m->name_custom = custom ? 1 : 0;
  // Here a negative deadzone resets to 10, unlike in vui_psx_pad_binds_remember; 140 becomes 100.
  m->deadzone = deadzone < 0 ? 10 : (deadzone > 100 ? 100 : deadzone);
  write_ini();
}

void vui_psx_pad_binds_rename(const char *path, const char *guid, const char *name) {
  ensure_init(path);
  if (!has(guid) || !has(name)) return;
  PadMap *m = alloc_map(guid);
  if (!m) return;
  m->name = std::string(name).substr(0, kNameMax);
  m->name_custom = 1;
  write_ini();
}

void vui_psx_pad_binds_delete(const char *path, const char *guid) {
  ensure_init(path);
  if (!has(guid)) return;
  // Looked up, not allocated, so deleting an unknown pad neither creates a profile nor touches the
  // file.
  PadMap *m = find_map(guid);
  if (!m) return;
  *m = PadMap{};
  write_ini();
}

void vui_psx_pad_binds_set(const char *path, const char *guid, int input, int kind, int code,
                           int direction) {
  ensure_init(path);
  if (!has(guid) || input < 0 || input >= kInputs) return;
  PadMap *m = alloc_map(guid);
  if (!m) return;
  std::string entry;
  if (kind == 2) entry = pad_axis_name(code, direction);
  if (kind == 1) entry = pad_button_name(code);
  // Replaces the input's single source; a kind other than 1 or 2 leaves the entry empty and so
  // unbinds it.
  m->map[input] = entry.substr(0, kEntryMax);
  write_ini();
}

void vui_psx_pad_binds_reset(const char *path, const char *guid) {
  ensure_init(path);
  if (!has(guid)) return;
  PadMap *m = alloc_map(guid);
  if (!m) return;
  // Goes back to the built-in defaults, not to the global mapping; the name and the deadzone stay.
  for (int i = 0; i < kInputs; ++i) m->map[i] = kPsxPadDefaults[i];
  write_ini();
}

void vui_psx_pad_binds_label(const char *path, const char *guid, int input, char *buf, int cap) {
  ensure_init(path);
  if (input < 0 || input >= kInputs) {
    copy_out(buf, cap, "(unbound)");
    return;
  }
  // Falls back from the pad's own entry to the global one and then to the built-in default, so an
  // input unbound in the profile shows the global source.
  const PadMap *m = has(guid) ? find_map(guid) : nullptr;
  if (m && !m->map[input].empty())
    copy_out(buf, cap, m->map[input]);
  else
    copy_out(buf, cap, s_global[input].empty() ? kPsxPadDefaults[input] : s_global[input]);
}

void vui_psx_pad_binds_name(const char *path, const char *guid, char *buf, int cap) {
  ensure_init(path);
  const PadMap *m = has(guid) ? find_map(guid) : nullptr;
  copy_out(buf, cap, m ? m->name : std::string());
}

int vui_psx_pad_binds_name_is_custom(const char *path, const char *guid) {
  ensure_init(path);
  const PadMap *m = has(guid) ? find_map(guid) : nullptr;
  return m && m->name_custom ? 1 : 0;
}

int vui_psx_pad_binds_deadzone(const char *path, const char *guid) {
  ensure_init(path);
  const PadMap *m = has(guid) ? find_map(guid) : nullptr;
  // An unknown pad reports 10, the same deadzone that a fresh profile starts with.
  return m ? psx_clamp_int(m->deadzone, 0, 100) : 10;
}

int vui_psx_pad_binds_known_count(const char *path) {
  ensure_init(path);
  int n = 0;
  for (const PadMap &m : s_maps) n += m.used ? 1 : 0;
  return n;
}

int vui_psx_pad_binds_known_at(const char *path, int index, char *guid, int guid_cap, char *name,
                               int name_cap) {
  ensure_init(path);
  if (index < 0) return 0;
  for (const PadMap &m : s_maps) {
    // The index counts used slots only, as the decrement is skipped for free ones. With slots 0
    // and 2 in use, index 1 drops to 0 at slot 0, passes slot 1 and matches slot 2.
    if (!m.used || index-- != 0) continue;
    copy_out(guid, guid_cap, m.guid);
    if (name && name_cap > 0) {
      // A GUID shorter than eight characters lists as plain "Controller".
      const std::string shown = !name_missing(m.name) ? m.name
                                : m.guid.size() < 8   ? std::string("Controller")
                                                      : guid_fallback_name(m.guid.c_str());
      copy_out(name, name_cap, shown);
    }
    return 1;
  }
  return 0;
}

} // extern "C"
