// Is a working toolchain active? Broken "latest" entries of the caches and
// broken packs the host installed are taken away (never anything the host
// did not make) so that the next search finds a sound one or none.
#include <cstdio>
#include <filesystem>

#include "overlay/codegen_host/codegen_parts.h"

namespace {

const char *const kBrokenCache = "Removed a broken portable toolchain cache (compiler/linker failed a "
                                 "smoke test). Download the latest pack to continue.";
const char *const kBrokenPack = "Portable toolchain is installed but cannot compile/link (path or "
                                "library error). Redownload the latest pack.";

bool is_latest_leaf(const std::string &path) {
  const std::string last = cg_last_component(path);
  if (last == "latest") return true;
  std::string parent;
  return last == "bin" && cg_parent(parent, kCgBinCap, path) && cg_last_component(parent) == "latest";
}

// A broken pack the host installed moves aside (or goes, in a "latest"
// entry); one it did not install stays where it is.
void discard_pack(const std::string &bin) {
  std::string root;
  if (!cg_parent(root, kCgBinCap, bin)) return;
  if (is_latest_leaf(root) || is_latest_leaf(bin)) {
    cg_remove_host_made(root);
  } else if (cg_is_host_made_pack(root) && root.size() + 7 < 1500) {
    const std::string broken = root + ".broken";
    std::error_code ec;
    if (cg_remove_host_made(broken)) std::filesystem::rename(root, broken, ec);
    if (ec) cg_remove_host_made(root);
  }
  cg_delete_project_stamp();
  cg_clear_toolchain_fields();
  if (g_cg.tc_repair_note.empty()) g_cg.tc_repair_note = kBrokenPack;
}

} // namespace

void cg_clear_toolchain_fields() {
  g_cg.toolchain_bin.clear();
  g_cg.cli_toolchain_bin.clear();
  g_cg.cmake.clear();
  g_cg.system_toolchain = false;
}

void cg_delete_project_stamp() {
  std::string p;
  if (!g_cg.project_root.empty() && cg_join(p, kCgPathCap, g_cg.project_root, "toolchain/.vantrelix-bin"))
    std::remove(p.c_str());
}

void cg_write_project_stamp(const std::string &bin) {
  std::string dir, p;
  if (g_cg.project_root.empty() || bin.empty() || !cg_join(dir, kCgSidecarCap, g_cg.project_root, "toolchain") ||
      !cg_join(p, kCgSidecarCap, dir, ".vantrelix-bin"))
    return;
  cg_mkdir_p(dir);
  cg_write_line_file(p, bin);
}

void cg_heal_broken_pointers() {
  bool broken = false;
  std::string latest, root, bin;
  for (const std::string &base : cg_cache_bases()) {
    if (!cg_join(latest, kCgBinCap, base, "latest")) continue;
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(latest, ec).type();
    if (ec || type == std::filesystem::file_type::not_found) continue;
    const bool sound = cg_unwrap_pack_root(latest, root) && cg_join(bin, kCgBinCap, root, "bin") &&
                       cg_bin_is_healthy(bin);
    if (sound) continue;
    cg_remove_host_made(latest);
    broken = true;
  }
  if (!broken) return;
  cg_delete_project_stamp();
  cg_clear_toolchain_fields();
  g_cg.tc_repair_note = kBrokenCache;
}

bool cg_activate_installed_pack_root(const std::string &dir) {
  std::string root, bin;
  if (!cg_unwrap_pack_root(dir, root) || !cg_join(bin, kCgBinCap, root, "bin")) return false;
  g_cg.cli_toolchain_bin = bin;
  cg_env_set("DUNMORO_TOOLCHAIN_DIR", root);
  cg_env_set("VANTRELIX_TOOLCHAIN_DIR", root);
  cg_write_project_stamp(bin);
  cg_activate_toolchain_path();
  if (!cg_find_cmake() || !cg_is_file(g_cg.cmake)) return false;
  if (cg_run({g_cg.cmake, "--version"}, "", nullptr, nullptr) != 0) return false;
  return cg_bin_is_healthy(bin);
}

extern "C" int host_toolchain_is_ready(void) {
  if (g_cg.project_root.empty()) return 0;
  g_cg.tc_repair_note.clear();
  cg_heal_broken_pointers();
  for (int attempt = 0; attempt < 3; ++attempt) {
    cg_activate_toolchain_path();
    if (cg_portable_cmake_ready()) return 1;
    if (g_cg.toolchain_bin.empty()) break;
    if (cg_bin_is_healthy(g_cg.toolchain_bin)) continue;
    if (g_cg.system_toolchain) break;
    discard_pack(g_cg.toolchain_bin);
  }
  return 0;
}

extern "C" const char *host_toolchain_repair_note(void) {
  return g_cg.tc_repair_note.empty() ? nullptr : g_cg.tc_repair_note.c_str();
}
