// input.ini: the default file, its reader and the load at start-up.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "config/file_read.h"
#include "config/keybinds/keybinds.h"
#include "frontend/input/input.h"
#include "frontend/input/input_config.h"
#include "frontend/input/input_maps.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "platform/atomic_file/atomic_file.h"

namespace {

std::string build_default_text() {
  std::string t =
      "; Vantrelix input mapping. PSX buttons are active when any listed source is pressed.\n"
      "; Sources use SDL/Xbox names: a,b,x,y,back,start,leftshoulder,rightshoulder,\n"
      "; lefttrigger[/+],righttrigger[/+],leftstick,rightstick (stick clicks -> L3/R3),\n"
      "; dpup,dpdown,dpleft,dpright,leftx-/leftx+/lefty-/lefty+.\n"
      "; Axis capture may append +/\xE2\x88\x92; both forms are accepted. PSX slots are digital.\n"
      "; Optional per-device overrides: [mapping.<sdl-guid>].\n"
      "\n"
      "[controller]\n"
      "enabled = true\n"
      "device = 0\n"
      "deadzone = 3277\n"
      "\n"
      "[mapping]\n";
  const PsxButtonMap *m = controller_map_default();
  for (int i = 0; i < PSX_MAP_ENTRIES; ++i)
    t += std::string(m[i].name) + " = " + input_map_default_sources(i) + "\n";
  return t;
}

// atoi's reading, held to 0..32767 (values below 1 give 0).
s32 parse_deadzone(const std::string &value) {
  const long long v = std::strtoll(value.c_str(), nullptr, 10);
  if (v < 1) return 0;
  return v >= 32767 ? 32767 : static_cast<s32>(v);
}

void set_entry(PsxButtonMap *map, const std::string &key, const std::string &value) {
  const int i = input_map_index(key);
  if (i < 0) return;
  map[i].source_count = parse_source_list(value.c_str(), map[i].sources, PSX_MAP_MAX_SOURCES);
}

} // namespace

const std::string &input_config_default_text() {
  static const std::string text = build_default_text();
  return text;
}

void input_config_apply_text(const std::string &text) {
  std::istringstream in(text);
  std::string line, section;
  PsxButtonMap *device = nullptr;
  bool enabled = true;
  while (std::getline(in, line)) {
    const size_t cut = line.find_first_of("#;");
    if (cut != std::string::npos) line.resize(cut);
    line = trim_copy(line);
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      section = lower_copy(trim_copy(line.substr(1, line.size() - 2)));
      device = nullptr;
      if (section.size() > 8 && section.compare(0, 8, "mapping.") == 0)
        device = input_maps_device(section.substr(8));
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = lower_copy(trim_copy(line.substr(0, eq)));
    const std::string value = trim_copy(line.substr(eq + 1));
    if (device) {
      set_entry(device, key, value);
    } else if (section == "mapping") {
      set_entry(controller_map_default(), key, value);
    } else if (section == "controller") {
      if (key == "deadzone") {
        controller_deadzone = parse_deadzone(value);
      } else if (key == "enabled") {
        const std::string v = lower_copy(value);
        if (v == "1" || v == "on" || v == "yes" || v == "true") enabled = true;
        if (v == "0" || v == "no" || v == "off" || v == "false") enabled = false;
      }
    }
  }
  if (!enabled) input_maps_clear_sources();
}

void input_config_load_path(const std::string &path) {
  input_maps_reset();
  std::string text;
  const VantrelixV4::FileRead read = VantrelixV4::read_whole_file(path, VantrelixV4::kPlayerTextLimit, text);
  if (read.kind == PLAT_FILE_MISSING) {
    const std::string &defaults = input_config_default_text();
    // Not being able to write the file is no reason to stop: the defaults hold.
    plat_write_file_atomic(path.c_str(), defaults.data(), defaults.size(), nullptr, 0);
    return;
  }
  // A pipe or a device is never read (that could wait for ever), nor a file
  // too large to be a map.
  if (!read.ok()) {
    std::fprintf(stderr, "vantrelix: %s %s; the default controller map is used.\n", path.c_str(),
                 VantrelixV4::file_read_problem(read, VantrelixV4::kPlayerTextLimit).c_str());
    return;
  }
  input_config_apply_text(text);
}

void load_input_config(const char *argv0) {
  input_config_load_path((exe_dir_from_argv(argv0) / "input.ini").string());
  psx_keybinds_init(argv0);
}
