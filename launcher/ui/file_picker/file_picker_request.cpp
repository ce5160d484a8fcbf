/*
 * Gets a path from the user for one of the launcher's file kinds and stores it in the model. A
 * request goes to the native dialog first, and a path chosen there is delivered at once. Otherwise
 * the shared g_rom_picker is reset, filled with title, patterns and a start folder, and marked
 * open. The pattern test reads that same state, so its answers belong to the latest built-in
 * request.
 */
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "launcher/ui/file_picker/file_picker.h"
#include "launcher/window/window.h"
#include "platform/env/env.h"

namespace fs = std::filesystem;

BuiltinPicker g_rom_picker;

namespace {

char s_pick_buf[512];

bool is_file(const char *p) {
  // The error_code overload makes a missing or unreadable path count as false instead of throwing.
  std::error_code ec;
  return p && *p && fs::is_regular_file(p, ec);
}

bool is_folder(const std::string &p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

std::string lower(std::string s) {
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the unsigned cast.
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string working_dir() {
  std::error_code ec;
  return fs::current_path(ec).string();
}

// The path the browser starts at: a known file, else a folder.
std::string starting_point(const LauncherModel *m, int kind) {
  if (m && kind == PICK_BIOS && is_file(m->settings.bios_path)) return m->settings.bios_path;
  if (m && kind == PICK_TOOLCHAIN && is_file(m->toolchain_pack)) return m->toolchain_pack;
  if (kind == PICK_GAME) {
    if (m && is_file(m->rom_path)) return m->rom_path;
    // is_file accepts null, so an unset hint simply falls through to the folders below.
    if (const char *hint = psx_env_value("VORLIN_DISC_HINT"); is_file(hint)) return hint;
  }
  if (const char *app = psx_env_value("VORLIN_APPIMAGE_PATH")) {
    const std::string dir = fs::path(app).parent_path().string();
    if (is_folder(dir)) return dir;
  }
  // HOME is the host's, not a switch of ours: read here, where it is used.
  if (const char *home = std::getenv("HOME")) return home;
  return working_dir();
}

const char *default_title(int kind) {
  if (kind == PICK_BIOS) return "Select BIOS file";
  if (kind == PICK_TOOLCHAIN) return "Select toolchain zip";
  return "Select game file";
}

} // namespace

void builtin_picker_deliver(LauncherModel *m, int kind, const char *path) {
  if (!m || !path) return;
  if (kind == PICK_TOOLCHAIN) {
    std::snprintf(m->toolchain_pack, sizeof m->toolchain_pack, "%s", path);
    m->job_message[0] = '\0';
  } else if (kind == PICK_BIOS) {
    launcher_model_request_bios_path(m, path);
  } else {
    launcher_model_set_rom(m, path);
  }
}

bool builtin_picker_matches(const char *path) {
  if (g_rom_picker.patterns.empty()) return true;
  if (!path) return false;
  const std::string name = lower(fs::path(path).filename().string());
  for (const std::string &raw : g_rom_picker.patterns) {
    const std::string p = lower(raw);
    if (p.empty() || p == "*" || p == "*.*") return true;
    // A star counts as a wildcard only in first place. For "*.cue" the tail is ".cue", and
    // "Game.CUE", lowered to 8 characters, is compared from position 4. The size test comes first
    // because the subtraction is unsigned and would wrap for a shorter name.
    if (p[0] == '*') {
      const std::string tail = p.substr(1);
      if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
        return true;
    } else if (name == p) {
      return true;
    }
  }
  return false;
}

void request_file_picker(LauncherModel *m, int kind, const char *title, const char *const *patterns,
                         int count, const char *filter_name, bool embedded) {
  if (launcher_native_file_picker_available()) {
    const int r =
        launcher_try_pick_file(title, patterns, count, filter_name, s_pick_buf, sizeof s_pick_buf);
    // 0 ends the request with the model untouched, 1 delivers the path, and any other result falls
    // through to the built-in browser.
    if (r == 0) return;
    if (r == 1) {
      g_rom_picker.kind = kind;
      builtin_picker_deliver(m, kind, s_pick_buf);
      return;
    }
  }
  // Starting from a fresh object drops the earlier request's patterns and selection; the loop
  // below only appends.
  g_rom_picker = BuiltinPicker{};
  g_rom_picker.open = true;
  g_rom_picker.embedded = embedded;
  g_rom_picker.kind = kind;
  std::snprintf(g_rom_picker.title, sizeof g_rom_picker.title, "%s",
                title && *title ? title : default_title(kind));
  for (int i = 0; patterns && i < count; ++i)
    if (patterns[i]) g_rom_picker.patterns.emplace_back(patterns[i]);
  if (filter_name) g_rom_picker.filter_name = filter_name;

  std::string folder = starting_point(m, kind);
  // A known file is split: "/games/a.cue" becomes the selection and "/games" the folder.
  if (is_file(folder.c_str())) {
    std::snprintf(g_rom_picker.selected, sizeof g_rom_picker.selected, "%s", folder.c_str());
    folder = fs::path(folder).parent_path().string();
  }
  // HOME is returned unchecked by starting_point, so the folder is tested here.
  if (!is_folder(folder)) folder = working_dir();
  std::snprintf(g_rom_picker.folder, sizeof g_rom_picker.folder, "%s", folder.c_str());
  g_rom_picker.focus_pending = true;
}
