// Where a cmake/clang toolchain pack may be: the folder the tool reported,
// the toolchain variables, the project's stamp and link, the shared caches,
// and last the system's own cmake and clang.
#include <algorithm>

#include "overlay/codegen_host/codegen_parts.h"
#include "platform/spawn/spawn.h"

namespace {

bool bin_has_cmake(const std::string &bin) {
  std::string p;
  return cg_join(p, kCgBinCap, bin, "cmake") && cg_is_file(p);
}

// Accepts dir/bin or the bin of a direct subfolder, so a pack wrapped in one extra folder is found
// too. out is scratch space on the way and is cleared when nothing fits.
bool bin_under(const std::string &dir, std::string &out) {
  std::string sub;
  if (!cg_is_dir(dir)) return false;
  if (cg_join(out, kCgBinCap, dir, "bin") && bin_has_cmake(out)) return true;
  for (const std::string &name : cg_subfolders(dir))
    if (cg_join(sub, kCgBinCap, dir, name) && cg_join(out, kCgBinCap, sub, "bin") && bin_has_cmake(out))
      return true;
  out.clear();
  return false;
}

bool system_bin(std::string &out) {
  char cmake[kCgBinCap];
  std::string dir, clang;
  // cmake and clang must be in the same folder, because one bin path stands for the whole
  // toolchain.
  if (!plat_find_program("cmake", cmake, sizeof cmake) || !cg_parent(dir, kCgBinCap, cmake)) return false;
  if (!cg_join(clang, kCgBinCap, dir, "clang") || !cg_is_file(clang)) return false;
  out = dir;
  return true;
}

} // namespace

// The order is the order of preference. Equal paths are kept once: with HOME at /home/u and
// XDG_DATA_HOME at /home/u/.local/share, the two HOME entries add nothing new.
std::vector<std::string> cg_cache_bases() {
  std::vector<std::string> bases;
  const auto add = [&bases](const char *var, const char *rel) {
    const char *v = cg_env(var);
    std::string p;
    if (!v || !*v) return;
    if (!rel) p = std::string(v).substr(0, kCgBinCap - 1);
    else if (!cg_join(p, kCgBinCap, v, rel)) return;
    if (bases.size() < 12 && std::find(bases.begin(), bases.end(), p) == bases.end()) bases.push_back(p);
  };
  add("DUNMORO_TOOLCHAIN_CACHE", nullptr);
  add("DUNMORO_DATA_HOME", "toolchains/cmake-clang-v1");
  add("XDG_DATA_HOME", "dunmoro/toolchains/cmake-clang-v1");
  add("XDG_DATA_HOME", "vantrelix/toolchains/cmake-clang-v1");
  add("HOME", ".local/share/dunmoro/toolchains/cmake-clang-v1");
  add("HOME", ".local/share/vantrelix/toolchains/cmake-clang-v1");
  return bases;
}

// Picks the one cache that installs go to: the first base with dunmoro anywhere in its path, or
// else the first base. It fails only when no variable yields a base.
bool cg_shared_cache(std::string &out) {
  const std::vector<std::string> bases = cg_cache_bases();
  if (bases.empty()) return false;
  out = bases[0];
  for (const std::string &b : bases)
    if (b.find("dunmoro") != std::string::npos) {
      out = b;
      break;
    }
  return true;
}

bool cg_pack_root_has_cmake(const std::string &root) {
  std::string bin;
  return cg_join(bin, kCgBinCap, root, "bin") && bin_has_cmake(bin);
}

// Gives the folder that holds bin: dir itself, or the direct subfolder a zip may wrap its pack in,
// as when dir/pack/bin/cmake gives dir/pack.
bool cg_unwrap_pack_root(const std::string &dir, std::string &out) {
  std::string bin;
  if (cg_pack_root_has_cmake(dir)) {
    out = dir;
    return true;
  }
  return bin_under(dir, bin) && cg_parent(out, kCgBinCap, bin) && cg_pack_root_has_cmake(out);
}

// The first place with a cmake wins. Only the file's presence is checked here; whether the pack
// works is left to cg_bin_is_healthy. system becomes true only for the last resort, which
// cg_activate_toolchain_path uses to leave the variables alone.
bool cg_resolve_toolchain_bin(std::string &out, bool *system) {
  if (system) *system = false;
  if (!g_cg.cli_toolchain_bin.empty() && cg_is_dir(g_cg.cli_toolchain_bin) &&
      bin_has_cmake(g_cg.cli_toolchain_bin)) {
    out = g_cg.cli_toolchain_bin;
    return true;
  }
  for (const char *var : {"DUNMORO_TOOLCHAIN_DIR", "VANTRELIX_TOOLCHAIN_DIR", "TOOLCHAIN_DIR", "QZD_TOOLCHAIN_DIR"})
    if (const char *v = cg_env(var); v && *v && bin_under(v, out)) return true;
  std::string p;
  if (!g_cg.project_root.empty()) {
    if (cg_join(p, kCgBinCap, g_cg.project_root, "toolchain/.vantrelix-bin")) {
      // The line names the bin folder itself, not the pack's root, so it is checked directly. A
      // line that leads nowhere is ignored and the search goes on to the project's own folder.
      const std::string line = cg_read_first_line(p, kCgBinCap - 1);
      if (!line.empty() && cg_is_dir(line) && bin_has_cmake(line)) {
        out = line;
        return true;
      }
    }
    if (cg_join(p, kCgBinCap, g_cg.project_root, "toolchain") && bin_under(p, out)) return true;
  }
  for (const std::string &base : cg_cache_bases()) {
    // The fixed names come before the general search, so that with several versions installed the
    // latest link decides and not the order of the folder listing.
    for (const char *leaf : {"latest", "offline"})
      if (cg_join(p, kCgBinCap, base, leaf) && bin_under(p, out)) return true;
    if (bin_under(base, out)) return true;
  }
  if (!system_bin(out)) return false;
  if (system) *system = true;
  return true;
}

// The order is the CMAKE variable, the active pack, then the search path. g_cg.cmake changes only
// on success.
bool cg_find_cmake() {
  const char *env = cg_env("CMAKE");
  std::string p;
  if (env && cg_is_file(env)) p = env;
  else if (!g_cg.toolchain_bin.empty() && cg_join(p, kCgPathCap, g_cg.toolchain_bin, "cmake") && cg_is_file(p)) {
  } else {
    char found[kCgProgramCap];
    if (!plat_find_program("cmake", found, sizeof found)) return false;
    // The bare name is stored and not the path found, so the program is looked up again when it is
    // run.
    p = "cmake";
  }
  if (p.size() >= kCgProgramCap) return false;
  g_cg.cmake = p;
  return true;
}
