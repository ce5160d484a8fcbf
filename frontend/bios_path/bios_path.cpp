/*
 * Looks for a BIOS path in ever wider places and returns the first hit, so one valid from the
 * current folder wins over one near the executable. The result may still not exist, because
 * unmatched text comes back as given; callers must check.
 */
#include "frontend/bios_path/bios_path.h"

#include "config/bios_rom.h"
#include "frontend/runtime_paths/runtime_paths.h"

namespace fs = std::filesystem;

fs::path resolve_bios_path(const char *text, const char *argv0) {
  if (!text || !*text) return {};
  const fs::path p(text);
  if (path_exists_quietly(p)) return path_absolute_or_same(p);
  const fs::path r = VantrelixV4::resolve_bios_rom(p);
  if (r != p) return path_absolute_or_same(r);
  if (runtime_path_is_absolute(text)) return p;
  const fs::path exe = exe_dir_from_argv(argv0);
  const fs::path d = find_upward(exe, p);
  if (!d.empty()) return d / p;
  for (fs::path f = path_absolute_or_same(exe);;) {
    const fs::path c = VantrelixV4::resolve_bios_rom(f / p);
    if (c != f / p && path_exists_quietly(c)) return c;
    const fs::path up = f.parent_path();
    // A root folder is its own parent, which ends the climb.
    if (up.empty() || up == f) break;
    f = up;
  }
  const fs::path v = find_upward(exe, fs::path("vantrelix-v4") / p);
  return v.empty() ? p : v / "vantrelix-v4" / p;
}
