// The retail BIOS image handed to the tool: the player's choice, a bios.cfg
// naming an existing file, or (with no choice and no bios.cfg at all) an
// image of the front end's size and CRC-32 found near the project.
#include <cstdio>
#include <unistd.h>

#include "core/checksum/checksum.h"
#include "overlay/codegen_host/codegen_parts.h"
#include "platform/file_kind/file_kind.h"

#ifndef PSX_RETAIL_BIOS_CRC32
#define PSX_RETAIL_BIOS_CRC32 0u
#endif

// Zero makes is_retail_image refuse every file, so the folder search finds nothing.
uint32_t g_cg_retail_bios_crc = PSX_RETAIL_BIOS_CRC32;

namespace {

constexpr long kRetailSize = 524288;
// The empty entry stands for the searched folder itself.
const char *const kFolders[] = {"bios", "", "system", "firmware", "vantrelix/bios", "vantrelix-v4/bios"};
// Spelled out in several cases because file names are case-sensitive on Linux.
const char *const kNames[] = {"SCPH1001.BIN", "scph1001.bin", "SCPH-1001.BIN",
                              "scph-1001.bin", "SCPH1001.bin", "scph1001.BIN"};

bool is_retail_image(const std::string &path) {
  if (g_cg_retail_bios_crc == 0 || !cg_is_file(path)) return false;
  FILE *f = plat_fopen_regular_file(path.c_str(), nullptr);
  if (!f) return false;
  // The spare byte exposes a file that is too long: it reads 524289 bytes and fails the size test.
  std::vector<unsigned char> data(kRetailSize + 1);
  const size_t got = std::fread(data.data(), 1, data.size(), f);
  std::fclose(f);
  return got == (size_t)kRetailSize && crc32_compute(data.data(), got) == g_cg_retail_bios_crc;
}

// In order of preference; the same folder may appear twice, which costs only a second look.
std::vector<std::string> cfg_folders() {
  std::vector<std::string> dirs;
  std::string d;
  if (!g_cg.project_root.empty()) dirs.push_back(g_cg.project_root);
  if (!g_cg.exe_path.empty() && cg_parent(d, kCgPathCap, g_cg.exe_path)) dirs.push_back(d);
  char cwd[kCgPathCap];
  if (getcwd(cwd, sizeof cwd)) dirs.emplace_back(cwd);
  return dirs;
}

// Looks in each root and up to five of its parents. From /home/p/game it tries that folder,
// /home/p, /home and /, then stops because there is no higher parent. The first match wins, so the
// project's surroundings come before the program's.
std::string search_retail() {
  std::vector<std::string> roots;
  std::string d, sub, p, up;
  if (!g_cg.project_root.empty()) roots.push_back(g_cg.project_root);
  if (!g_cg.exe_path.empty() && cg_parent(d, kCgPathCap, g_cg.exe_path)) roots.push_back(d);
  // Taken by value because the climb overwrites it.
  for (std::string dir : roots)
    for (int i = 0; i < 6; ++i) {
      for (const char *folder : kFolders) {
        if (!*folder) sub = dir;
        else if (!cg_join(sub, kCgPathCap, dir, folder)) continue;
        for (const char *name : kNames)
          if (cg_join(p, kCgPathCap, sub, name) && is_retail_image(p) && cg_absolutize_existing_file(d, p))
            return d;
      }
      if (!cg_parent(up, kCgPathCap, dir) || up == dir) break;
      dir = up;
    }
  return {};
}

} // namespace

// Tries the choice already held, then each bios.cfg, then the search. On true, `out` names the
// image; false means that none was settled on.
bool cg_resolve_bios_arg(std::string &out) {
  out.clear();
  if (!g_cg.wizard_bios.empty() && cg_absolutize_existing_file(out, g_cg.wizard_bios)) {
    // Stored back in absolute form, so a later change of working folder cannot make it point
    // elsewhere.
    g_cg.wizard_bios = out;
    return true;
  }
  std::string cfg;
  bool any_cfg = false;
  for (const std::string &dir : cfg_folders()) {
    if (!cg_join(cfg, kCgPathCap, dir, "bios.cfg")) continue;
    // Remembers a bios.cfg even when its line leads nowhere. The search below writes bios.cfg
    // files, so running it would replace what the player had put there.
    any_cfg = any_cfg || cg_is_file(cfg);
    const std::string line = cg_read_first_line(cfg);
    if (!line.empty() && cg_absolutize_existing_file(out, line)) return true;
  }
  // A picked image that has gone missing may still give way to a bios.cfg, but never to a searched
  // one.
  if (g_cg.wizard_bios_explicit || any_cfg) return false;
  out = search_retail();
  if (out.empty()) return false;
  // From here the find is recorded, in memory and as bios.cfg in the project, the working folder
  // and beside the program, which are the places cfg_folders reads. A failed write does not undo
  // the result.
  g_cg.wizard_bios = out;
  std::string p;
  if (!g_cg.project_root.empty() && cg_join(p, kCgSidecarCap, g_cg.project_root, "bios.cfg"))
    cg_write_line_file(p, out);
  char cwd[kCgSidecarCap];
  if (getcwd(cwd, sizeof cwd) && cg_join(p, kCgSidecarCap, cwd, "bios.cfg")) cg_write_line_file(p, out);
  if (!g_cg.exe_path.empty()) cg_write_sidecar_near_exe(g_cg.exe_path, "bios.cfg", out);
  std::fprintf(stderr, "vantrelix-codegen: setup adopted retail BIOS %s\n", out.c_str());
  return true;
}
