// The host's state and its path rules: both separators, fixed capacities,
// one-line side files.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "overlay/codegen_host/codegen_parts.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/file_kind/file_kind.h"

// Defines the host's shared state and the path, side-file and temporary-folder helpers that work
// with it. Path builders fail on a result that is too long instead of cutting it, so callers can
// chain them with && and never use half a path. For the one-line files, empty text and a missing
// file mean the same: writing an empty text deletes the file, and reading a missing one gives an
// empty string.
CgHostState g_cg;

namespace {
bool is_sep(char c) { return c == '/' || c == '\\'; }
} // namespace

// The result is built in a copy first, so `out` may be the same string as `dir` or `name`. An
// empty `dir` gives `name` alone. The capacity counts the terminator: 1024 allows 1023 characters.
bool cg_join(std::string &out, size_t cap, const std::string &dir, const std::string &name) {
  std::string r = dir;
  if (!r.empty() && !is_sep(r.back())) r += '/';
  r += name;
  out.clear();
  if (r.empty() || r.size() >= cap) return false;
  out = r;
  return true;
}

// Drops trailing separators, then the last name, then the separators before it: "/a/b/" becomes
// "/a". "/a" gives "/" and "a" gives ".".
bool cg_parent(std::string &out, size_t cap, const std::string &path) {
  size_t end = path.size();
  while (end > 0 && is_sep(path[end - 1])) --end;
  while (end > 0 && !is_sep(path[end - 1])) --end;
  // Must be noted before the next strip, after which "/a" and "a" both leave an empty string.
  const bool rooted = end > 0;
  while (end > 0 && is_sep(path[end - 1])) --end;
  std::string r = path.substr(0, end);
  if (r.empty()) r.assign(1, rooted ? '/' : '.');
  out.clear();
  if (r.size() >= cap) return false;
  out = r;
  return true;
}

// Trailing separators do not count: "/x/releases/" gives "releases", while "/" gives an empty
// string.
std::string cg_last_component(const std::string &path) {
  size_t end = path.size();
  while (end > 0 && is_sep(path[end - 1])) --end;
  size_t start = end;
  while (start > 0 && !is_sep(path[start - 1])) --start;
  return path.substr(start, end - start);
}

// stat follows links, so a link to a file counts; so does anything else that exists and is not a
// folder.
bool cg_is_file(const std::string &path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool cg_is_dir(const std::string &path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A second character of ':' marks a drive, so "C:x" is not relative; neither is an empty name.
bool cg_is_relative(const std::string &name) {
  return !name.empty() && !is_sep(name[0]) && !(name.size() > 1 && name[1] == ':');
}

void cg_write_line_file(const std::string &path, const std::string &text) {
  if (path.empty()) return;
  if (text.empty()) {
    std::remove(path.c_str());
    return;
  }
  const std::string line = text + "\n";
  plat_write_file_atomic(path.c_str(), line.data(), line.size(), nullptr, 0);
}

void cg_write_sidecar_near_exe(const std::string &exe_path, const char *name, const std::string &text) {
  std::string dir, path;
  if (exe_path.empty() || !name || !*name || !cg_parent(dir, kCgPathCap, exe_path)) return;
  if (!cg_join(path, kCgSidecarCap, dir, name)) return;
  cg_write_line_file(path, text);
}

std::string cg_read_first_line(const std::string &path, size_t max_len) {
  FILE *f = path.empty() ? nullptr : plat_fopen_regular_file(path.c_str(), nullptr);
  if (!f) return {};
  std::string line;
  int c;
  while (line.size() < max_len && (c = std::fgetc(f)) != EOF && c != '\n') line += (char)c;
  std::fclose(f);
  while (!line.empty() && std::strchr(" \t\r\n", line.back())) line.pop_back();
  return line;
}

bool cg_absolutize_existing_file(std::string &out, const std::string &name) {
  out.clear();
  if (name.empty()) return false;
  // The name as given comes first, which for a relative one means the working folder; then the
  // project root, then the program's folder.
  std::vector<std::string> candidates{name};
  std::string c, exe_dir;
  if (cg_is_relative(name)) {
    if (!g_cg.project_root.empty() && cg_join(c, kCgPathCap, g_cg.project_root, name))
      candidates.push_back(c);
    if (!g_cg.exe_path.empty() && cg_parent(exe_dir, kCgPathCap, g_cg.exe_path) &&
        cg_join(c, kCgPathCap, exe_dir, name))
      candidates.push_back(c);
  }
  for (const std::string &p : candidates) {
    if (!cg_is_file(p)) continue;
    char full[PATH_MAX];
    // If the full path cannot be resolved, the candidate is used as found.
    const std::string r = realpath(p.c_str(), full) ? std::string(full) : p;
    if (r.size() >= kCgPathCap) continue;
    out = r;
    return true;
  }
  return false;
}

bool cg_mkdir_p(const std::string &path) {
  if (path.empty() || path.size() >= kCgBinCap) return false;
  return plat_make_folders(path.c_str(), nullptr, 0) == 0;
}

void cg_copy_out(char *buf, size_t size, const std::string &text) {
  // Job callbacks may pass no buffer at all.
  if (!buf || !size) return;
  std::snprintf(buf, size, "%s", text.c_str());
}

const char *cg_cfg_text(const char *value, const char *fallback) {
  return value && *value ? value : fallback;
}

std::string cg_temp_folder() {
  // TMPDIR is the host's, not a switch of ours: read here, where it is used.
  const char *t = std::getenv("TMPDIR");
  std::string dir = t && *t ? t : "/tmp";
  if (dir.back() != '/') dir += '/';
  return dir;
}

bool cg_make_temp_folder(std::string &out, const char *stem) {
  // mkdtemp replaces the six X's in place, so the name is built in a writable string. Stem "t-"
  // and process 42 give "/tmp/t-42-XXXXXX" before the call.
  std::string dir = cg_temp_folder() + stem + std::to_string((long)getpid()) + "-XXXXXX";
  out.clear();
  if (dir.size() >= kCgPathCap || !mkdtemp(dir.data())) return false;
  out = dir;
  return true;
}

std::vector<std::string> cg_subfolders(const std::string &dir) {
  std::vector<std::string> names;
  // A folder that cannot be opened gives an empty list, not an error.
  if (DIR *d = opendir(dir.c_str())) {
    while (const dirent *e = readdir(d))
      if (e->d_name[0] != '.' && cg_is_dir(dir + "/" + e->d_name)) names.emplace_back(e->d_name);
    closedir(d);
  }
  // readdir promises no order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}
