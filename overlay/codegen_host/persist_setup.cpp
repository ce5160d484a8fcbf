// The player's BIOS and disc choices, written as bios.cfg and disc.cfg into
// every folder the program or the tool may start from.
#include <unistd.h>

#include "overlay/codegen_host/codegen_parts.h"

namespace {

void write_everywhere(const char *name, const std::string &text) {
  std::string p;
  if (!g_cg.project_root.empty() && cg_join(p, kCgSidecarCap, g_cg.project_root, name))
    cg_write_line_file(p, text);
  char cwd[kCgSidecarCap];
  if (getcwd(cwd, sizeof cwd) && cg_join(p, kCgSidecarCap, cwd, name)) cg_write_line_file(p, text);
  if (!g_cg.exe_path.empty()) cg_write_sidecar_near_exe(g_cg.exe_path, name, text);
  if (!g_cg.build_dir.empty() && cg_join(p, kCgSidecarCap, g_cg.build_dir, name))
    cg_write_line_file(p, text);
}

} // namespace

extern "C" void host_persist_setup(void *, const char *disc_path, const char *bios_path) {
  if (bios_path) {
    g_cg.wizard_bios_explicit = true;
    std::string abs;
    g_cg.wizard_bios = *bios_path && cg_absolutize_existing_file(abs, bios_path) ? abs : std::string();
    write_everywhere("bios.cfg", g_cg.wizard_bios);
  }
  if (!disc_path || !*disc_path) return;
  write_everywhere("disc.cfg", disc_path);
}
