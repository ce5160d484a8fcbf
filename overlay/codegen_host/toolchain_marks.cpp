// What the host may delete: only what it made. A cache folder it created
// and every pack it installed carry a marker file; a real folder is removed
// only when it holds the pack marker and sits in a marked cache, a symbolic
// link only as a link (never followed) and only when it sits in a marked
// cache, leads to a pack the host installed or is the project's "toolchain"
// entry; anything else stays.
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "overlay/codegen_host/codegen_parts.h"

namespace fs = std::filesystem;

namespace {

const char *const kCacheMark = ".vantrelix-host-cache";
const char *const kPackMark = ".vantrelix-host-pack";

bool has_mark(const std::string &dir, const char *mark) {
  struct stat st;
  return lstat((dir + "/" + mark).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_project_link(const std::string &path) {
  std::string link;
  return !g_cg.project_root.empty() && cg_join(link, kCgBinCap, g_cg.project_root, "toolchain") &&
         link == path;
}

// The project's own "toolchain" folder when it holds nothing but the stamp.
bool only_stamp(const std::string &dir) {
  if (!is_project_link(dir)) return false;
  std::error_code ec;
  for (const fs::directory_entry &e : fs::directory_iterator(dir, ec))
    if (e.path().filename() != ".vantrelix-bin") return false;
  return !ec;
}

} // namespace

void cg_mark_host_made(const std::string &dir, bool cache) {
  cg_write_line_file(dir + "/" + (cache ? kCacheMark : kPackMark), "made by the code-generation host");
}

bool cg_cache_is_host_made(const std::string &cache) { return has_mark(cache, kCacheMark); }

bool cg_is_host_made_pack(const std::string &dir) {
  std::string parent;
  return has_mark(dir, kPackMark) && cg_parent(parent, kCgBinCap, dir) && cg_cache_is_host_made(parent);
}

bool cg_remove_host_made(const std::string &path) {
  struct stat st;
  if (path.empty() || lstat(path.c_str(), &st) != 0) return true;
  if (S_ISLNK(st.st_mode)) {
    std::string parent, to;
    const bool in_cache = cg_parent(parent, kCgBinCap, path) && cg_cache_is_host_made(parent);
    char target[4096];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n > 0) to = target[0] == '/' ? std::string(target, (size_t)n) : parent + "/" + std::string(target, (size_t)n);
    const bool ours = in_cache || (!to.empty() && has_mark(to, kPackMark)) || is_project_link(path);
    return ours && unlink(path.c_str()) == 0;
  }
  if (!S_ISDIR(st.st_mode) || !(cg_is_host_made_pack(path) || only_stamp(path))) return false;
  std::error_code ec;
  fs::remove_all(path, ec);
  return !ec;
}

bool cg_point_link(const std::string &link, const std::string &target) {
  std::string root, parent;
  if (!cg_is_dir(target)) return false;
  if (cg_unwrap_pack_root(link, root)) return true;
  if (!cg_remove_host_made(link) || !cg_parent(parent, kCgBinCap, link)) return false;
  cg_mkdir_p(parent);
  return symlink(target.c_str(), link.c_str()) == 0 && cg_is_dir(link);
}
