#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/model/model.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/paths/paths.h"

void lm_write_sidecar_in_dir(const char *dir, const char *name, const char *text) {
  if (!name || !*name) return;
  std::string path = dir ? dir : "";
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  path += name;
  if (path.size() >= 1100) return;
  if (!text || !*text) {
    std::remove(path.c_str());
    return;
  }
  const std::string line = std::string(text) + "\n";
  // A side file that cannot be written is skipped; the next write retries.
  plat_write_file_atomic(path.c_str(), line.data(), line.size(), nullptr, 0);
}

static void write_set(const char *dir, const char *disc, const char *bios) {
  lm_write_sidecar_in_dir(dir, "rom.cfg", disc);
  lm_write_sidecar_in_dir(dir, "disc.cfg", disc);
  lm_write_sidecar_in_dir(dir, "bios.cfg", bios);
}

void lm_persist_setup_sidecars(const LauncherModel *m) {
  if (!m) return;
  const char *disc = m->rom_path;
  const char *bios = m->host.bios_select_offered ? m->settings.bios_path : "";
  write_set("", disc, bios);
  char exe_dir[1024];
  if (plat_exe_dir(exe_dir, sizeof exe_dir)) write_set(exe_dir, disc, bios);
  if (m->relaunch_exe[0]) {
    const char *cut = nullptr;
    for (const char *p = m->relaunch_exe; *p; ++p)
      if (*p == '/' || *p == '\\') cut = p;
    if (cut && cut - m->relaunch_exe < 1024) {
      const std::string dir(m->relaunch_exe, (size_t)(cut - m->relaunch_exe));
      write_set(dir.empty() ? "/" : dir.c_str(), disc, bios);
    }
  }
  if (m->host.persist_setup) m->host.persist_setup(m->host.persist_user, disc, bios);
}
