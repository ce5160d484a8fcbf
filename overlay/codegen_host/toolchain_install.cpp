// Installing a pack zip: unpacked into the shared cache's staging folder,
// moved in one rename to a folder named after its version, "latest" and the
// project pointed at it, and older installs of this host pruned.
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <strings.h>
#include <unistd.h>

#include "overlay/codegen_host/codegen_parts.h"

namespace fs = std::filesystem;

namespace {

void report(CodegenProgressFn progress, void *user, float f, const char *text) {
  if (progress) progress(user, f, text);
}

// Characters outside letters, digits, dash, dot and underscore become underscores, so 1.4/beta
// gives 1.4_beta and the name cannot reach into another folder. A pack with no usable version is
// named offline, a name cg_resolve_toolchain_bin looks for.
std::string install_folder_name(const std::string &root) {
  std::string v, name;
  cg_read_pack_version(root, v, 64);
  for (char c : v) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_';
    if (name.size() < 79) name += keep ? c : '_';
  }
  // "." and ".." would name the cache or its parent.
  if (name.empty() || name == "latest" || name.find_first_not_of('.') == std::string::npos) return "offline";
  return name;
}

// Only folders this host installed, in a cache it created; never the new one.
void prune(const std::string &cache, const std::string &installed) {
  // A cache without the host's mark is left alone entirely.
  if (!cg_cache_is_host_made(cache)) return;
  for (const std::string &name : cg_subfolders(cache)) {
    const std::string p = cache + "/" + name;
    std::error_code ec;
    // Links are passed over along with latest and the new install, so pruning does not act on
    // whatever a link points to.
    if (strcasecmp(name.c_str(), "latest") == 0 || p == installed || fs::is_symlink(p, ec)) continue;
    cg_remove_host_made(p);
  }
}

bool fail(std::string &message, const std::string &text) {
  message = text;
  return false;
}

} // namespace

// The old installs are pruned last, after the new one has been activated; a failure before that
// leaves the other versions in place. On failure message holds the reason.
bool cg_install_toolchain_from_zip(const std::string &zip, CodegenProgressFn progress, void *user,
                                   std::string &message) {
  std::string cache, staging, root, dest, latest;
  if (!cg_shared_cache(cache)) return fail(message, "Cannot resolve shared toolchain directory.");
  // Has to be asked before the folder is created, because afterwards it would exist in either
  // case. Only a cache made here is marked, and prune works only in a marked one.
  const bool fresh = !cg_is_dir(cache);
  if (!cg_mkdir_p(cache)) return fail(message, "Cannot create the shared toolchain directory " + cache + ".");
  if (fresh) cg_mark_host_made(cache, true);
  if (!cg_join(staging, kCgBinCap, cache, ".staging-host")) return fail(message, "Staging path too long.");
  report(progress, user, 0.45f, "Extracting portable cmake/clang\xE2\x80\xA6");
  if (!cg_is_file(zip)) return fail(message, "Toolchain zip not found: " + zip);
  std::error_code ec;
  // Remains of an interrupted run would otherwise mix with the new files.
  fs::remove_all(staging, ec);
  if (!cg_mkdir_p(staging)) return fail(message, "Bad extract destination.");
  std::string why;
  if (!cg_unpack_zip(zip, staging, why)) return fail(message, "Failed to extract toolchain zip (" + why + ").");
  if (!cg_unwrap_pack_root(staging, root)) {
    // The unwrap above looks in the staging folder and one level below it. This looks one level
    // further, only to choose the message; nothing is installed from there.
    bool deeper = false;
    std::string sub, r;
    for (const std::string &name : cg_subfolders(staging))
      deeper = deeper || (cg_join(sub, kCgBinCap, staging, name) && cg_unwrap_pack_root(sub, r));
    if (!deeper) return fail(message, "Toolchain zip missing bin/cmake.");
    fs::remove_all(staging, ec);
    return fail(message, "Extracted toolchain but cmake was not found.");
  }
  if (!cg_join(dest, kCgBinCap, cache, install_folder_name(root))) {
    fs::remove_all(staging, ec);
    return fail(message, "Install path too long.");
  }
  report(progress, user, 0.70f, "Installing into shared toolchain cache\xE2\x80\xA6");
  // Marked before the rename, so the mark moves along with the folder and a later install of the
  // same version may replace it.
  cg_mark_host_made(root, false);
  // A rename cannot replace a folder that has content, so an earlier install of this version goes
  // first. If it may not be removed, the install stops with that folder kept.
  if (!cg_remove_host_made(dest)) {
    fs::remove_all(staging, ec);
    return fail(message, "Cannot replace " + dest + ": it was not installed here.");
  }
  // The staging folder lies inside the cache, so the move normally stays on one file system and is
  // a single step. root may be the staging folder itself; the removal after it then finds nothing.
  fs::rename(root, dest, ec);
  fs::remove_all(staging, ec);
  // A failed rename shows up here, since dest then has no cmake. Comparing root with dest also
  // makes sure the pack lies directly in dest and not in a subfolder.
  if (!cg_unwrap_pack_root(dest, root) || root != dest)
    return fail(message, "Installed toolchain missing bin/cmake.");
  if (cg_join(latest, kCgBinCap, cache, "latest")) {
    char target[4096];
    const ssize_t n = readlink(latest.c_str(), target, sizeof target - 1);
    // readlink adds no terminator, hence the explicit length. A link that already leads to dest is
    // kept; a missing link, or something that is not a link, gives -1 and goes on to be replaced.
    if (n <= 0 || std::string(target, (size_t)n) != dest) {
      cg_remove_host_made(latest);
      cg_point_link(latest, dest);
    }
  }
  report(progress, user, 0.85f, "Activating toolchain\xE2\x80\xA6");
  // The project's link follows the new install (the prune would leave it
  // dangling); a pack folder of the project's own stays.
  std::string link, own;
  if (!g_cg.project_root.empty() && cg_join(link, kCgBinCap, g_cg.project_root, "toolchain")) {
    // Only a link is removed. If the project has a real folder with a pack in it, the unwrap then
    // succeeds and no link is made.
    if (fs::is_symlink(link, ec)) cg_remove_host_made(link);
    if (!cg_unwrap_pack_root(link, own)) cg_point_link(link, dest);
  }
  cg_write_project_stamp(dest + "/bin");
  // Comes before the prune, so an install that will not run does not cost the player the older
  // ones.
  if (!cg_activate_installed_pack_root(dest) && !cg_activate_installed_pack_root(latest))
    return fail(message, "Extracted toolchain but bin/cmake is missing or will not run (bin/cmake "
                         "--version failed).");
  report(progress, user, 0.92f, "Removing older toolchain installs\xE2\x80\xA6");
  prune(cache, dest);
  return true;
}
