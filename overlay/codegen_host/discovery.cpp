// Finding the game's project: a root named by the environment, else one
// found walking up from the working folder or the program's folder, or kept
// as "src/current" beside a "releases" folder.
#include <strings.h>
#include <unistd.h>

#include "overlay/codegen_host/codegen_parts.h"
#include "platform/paths/paths.h"

namespace {

// Finds the project folder, keeps it in g_cg.project_root and tells whether its translated sources
// are present. Candidates come from the environment, the working folder and the program's folder,
// in that order, and the first that adopt() accepts wins. A candidate needs both the marker file
// and the tool's script. The names searched for come from g_cg.cfg, so that must be set before the
// search for the game's own settings to count.
const char *const kDefaultCli = "vantrelix/vantrelix_cli.py";

bool looks_like_project_root(const std::string &dir) {
  std::string marker, cli;
  const char *name = cg_cfg_text(g_cg.cfg ? g_cg.cfg->project_marker : nullptr, "game.toml");
  return cg_join(marker, kCgPathCap, dir, name) && cg_is_file(marker) && cg_resolve_cli_path(dir, cli);
}

// Writes project_root only after both tests pass, so a failed search leaves the earlier value
// alone.
bool adopt(const std::string &dir) {
  if (dir.size() >= kCgRootCap || !looks_like_project_root(dir)) return false;
  g_cg.project_root = dir;
  return true;
}

bool walk_up_for_project_root(const std::string &start) {
  std::string dir = start, up;
  // Tests the start folder and at most nine parents; a parent equal to its child, as with ".",
  // ends the climb early.
  for (int i = 0; i < 10 && !dir.empty(); ++i) {
    if (adopt(dir)) return true;
    if (!cg_parent(up, kCgRootCap, dir) || up == dir) break;
    dir = up;
  }
  return false;
}

bool try_releases_rule(const std::string &start) {
  std::string dir = start, up, above, candidate;
  for (int i = 0; i < 8 && !dir.empty(); ++i) {
    if (!cg_parent(up, kCgRootCap, dir)) break;
    const std::string *releases = nullptr;
    // Either the folder or its parent may be "releases", in upper or lower case. From
    // "/g/releases/v2" the parent matches, the folder above it is "/g", and "/g/src/current" is
    // tried.
    if (strcasecmp(cg_last_component(dir).c_str(), "releases") == 0) releases = &dir;
    else if (strcasecmp(cg_last_component(up).c_str(), "releases") == 0) releases = &up;
    if (releases && cg_parent(above, kCgRootCap, *releases) &&
        cg_join(candidate, kCgRootCap, above, "src/current") && adopt(candidate))
      return true;
    if (up == dir) break;
    dir = up;
  }
  return false;
}

bool host_exe_dir(std::string &out) {
  char buf[kCgRootCap];
  if (plat_exe_dir(buf, sizeof buf) == 0) return false;
  out = buf;
  return true;
}

} // namespace

bool cg_resolve_cli_path(const std::string &root, std::string &out) {
  const char *rel = cg_cfg_text(g_cg.cfg ? g_cg.cfg->cli_relpath : nullptr, kDefaultCli);
  for (const char *name : {rel, kDefaultCli})
    if (cg_join(out, kCgPathCap, root, name) && cg_is_file(out)) return true;
  // The last joined candidate is still in `out` here and must not pass for a result.
  out.clear();
  return false;
}

bool cg_discover_project_root() {
  const char *env_name =
      cg_cfg_text(g_cg.cfg ? g_cg.cfg->project_root_env : nullptr, "VANTRELIX_PROJECT_ROOT");
  const char *env = cg_env(env_name);
  // A root from the environment is tested as it stands, without climbing; if it fails, the search
  // goes on.
  if (env && *env && adopt(env)) return true;
  char cwd[kCgRootCap];
  if (getcwd(cwd, sizeof cwd) && (walk_up_for_project_root(cwd) || try_releases_rule(cwd)))
    return true;
  std::string exe_dir;
  return host_exe_dir(exe_dir) && (walk_up_for_project_root(exe_dir) || try_releases_rule(exe_dir));
}

extern "C" bool vantrelix_codegen_host_sources_missing(const CodegenHostConfig *config) {
  // False also covers unusable settings and a project that was not found, so it does not prove
  // that the sources exist.
  if (!config || !config->cmake_target || !config->exe_basename) return false;
  if (!g_cg.cfg) g_cg.cfg = config;
  if (g_cg.project_root.empty() && !cg_discover_project_root()) return false;
  std::string p;
  const char *game = cg_cfg_text(config->generated_dispatch, "translated/game/guest_game.h");
  if (!cg_join(p, kCgPathCap, g_cg.project_root, game) || !cg_is_file(p)) return true;
  // One of the two BIOS files is enough.
  for (const char *bios : {"translated/bios/ReduZERE_dispatch.cpp", "translated/bios/bios_dispatch.h"})
    if (cg_join(p, kCgPathCap, g_cg.project_root, bios) && cg_is_file(p)) return false;
  return true;
}

extern "C" void vantrelix_codegen_host_forward_if_built(const CodegenHostConfig *, int, char **) {}
