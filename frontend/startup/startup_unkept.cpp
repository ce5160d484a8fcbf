// What a run cannot keep when a folder it writes its files to cannot be
// written: said on the terminal, on the launcher's dashboard and once in
// the game's window, so a player never plays on believing it is kept.
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/host_osd/host_osd.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup_steps.h"
#include "platform/atomic_file/atomic_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOsdMs = 10000;

enum Kept { kCards, kSettings, kSlots, kKinds };
const char *const kLong[kKinds] = {"the memory cards", "the settings", "the save-state slots"};
const char *const kShort[kKinds] = {"cards", "settings", "slots"};

struct Folder {
  fs::path path;
  bool what[kKinds] = {};
};

// "a", "a and b", "a, b and c" of the kinds set.
std::string listed(const bool (&what)[kKinds], const char *const (&names)[kKinds], const char *last) {
  std::vector<const char *> items;
  for (int k = 0; k < kKinds; ++k)
    if (what[k]) items.push_back(names[k]);
  std::string text;
  for (size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? last : ", ") + std::string(items[i]);
  return text;
}

void add(std::vector<Folder> &folders, const fs::path &path, Kept kind) {
  const fs::path folder = path_absolute_or_same(path.empty() ? fs::path(".") : path).lexically_normal();
  for (Folder &f : folders)
    if (f.path == folder) {
      f.what[kind] = true;
      return;
    }
  folders.push_back({folder, {}});
  folders.back().what[kind] = true;
}

} // namespace

UnkeptFiles startup_unkept_files(const StartupState &st, const fs::path &exe_dir) {
  std::vector<Folder> folders;
  add(folders, exe_dir, kSettings);
  add(folders, st.memcard_dir, kSlots);
  for (int i = 0; i < 2; ++i)
    if (st.card_enabled[i])
      add(folders, st.card_path[i].empty() ? st.memcard_dir : path_absolute_or_same(st.card_path[i]).parent_path(),
          kCards);
  UnkeptFiles out;
  bool any[kKinds] = {};
  for (const Folder &f : folders) {
    if (plat_folder_writable(f.path.c_str())) continue;
    out.line += (out.line.empty() ? "" : "; ") + f.path.string() + " cannot be written: " +
                listed(f.what, kLong, " and ") + " will not be kept";
    for (int k = 0; k < kKinds; ++k) any[k] = any[k] || f.what[k];
  }
  if (!out.line.empty()) out.osd = "Folder read-only: " + listed(any, kShort, ", ") + " not kept";
  return out;
}

void startup_note_unkept(StartupState &st, const fs::path &exe_dir) {
  st.unkept = startup_unkept_files(st, exe_dir).line;
  if (!st.unkept.empty()) std::fprintf(stderr, "vantrelix: %s\n", st.unkept.c_str());
}

void startup_show_unkept_once(const StartupState &st, const fs::path &exe_dir) {
  static bool shown = false;
  if (shown) return;
  const UnkeptFiles unkept = startup_unkept_files(st, exe_dir);
  if (unkept.osd.empty()) return;
  host_osd_push(unkept.osd.c_str(), kOsdMs);
  shown = true;
}
