/*
 * Finds the program's files and keeps remembered paths in small text files beside it. A relative
 * name is tried in the program's folder first and in the working folder second; the folder itself
 * comes from the platform, else from the environment or argv[0]. Lookups report failure as an
 * empty path instead of throwing, so callers test for empty. Disc paths get a further step that
 * may replace a cue sheet by its single track file.
 */
#include "frontend/runtime_paths/runtime_paths.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "config/file_read.h"
#include "disc/image/cue_sheet.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/env/env.h"
#include "platform/file_kind/file_kind.h"
#include "platform/paths/paths.h"

namespace fs = std::filesystem;

// Null, empty and unresolvable names all give an empty path, which lets exe_dir_pick move on to
// its next source.
static fs::path parent_of_absolute(const char *file) {
  if (!file || !*file) return {};
  std::error_code ec;
  fs::path abs = fs::absolute(file, ec);
  return ec ? fs::path() : abs.parent_path();
}

// Takes the first source that gives a folder, and falls back to "." so that the result is never
// empty.
fs::path exe_dir_pick(const fs::path &module_dir, const char *appimage, const char *argv0) {
  if (!module_dir.empty()) return module_dir;
  fs::path dir = parent_of_absolute(appimage);
  if (dir.empty()) dir = parent_of_absolute(argv0);
  return dir.empty() ? fs::path(".") : dir;
}

fs::path exe_dir_from_argv(const char *argv0) {
  char buf[4096];
  fs::path module_dir;
  if (plat_exe_dir(buf, sizeof buf) > 0) module_dir = buf;
  return exe_dir_pick(module_dir, psx_env_value("APPIMAGE"), argv0);
}

// The error_code form does not throw; a path that cannot be examined counts as absent.
bool path_exists_quietly(const fs::path &p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

fs::path path_absolute_or_same(const fs::path &p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (ec) return p;
  // Without "." and "..", where that names the same file (a link in the
  // path may make it another).
  const fs::path normal = abs.lexically_normal();
  // Dropping "a/.." is a change of text only, and is wrong when a is a link to another folder. A
  // path that does not exist cannot be compared, so it keeps its dots.
  return normal == abs || fs::equivalent(normal, abs, ec) ? normal : abs;
}

// Returns the folder that holds rel, not the joined path: with rel "x.cfg" found as /a/x.cfg, a
// start of /a/b/c gives /a. A start that is not a folder is replaced by its parent.
fs::path find_upward(const fs::path &start, const fs::path &rel) {
  std::error_code ec;
  fs::path dir = fs::absolute(start, ec);
  if (ec) dir = fs::current_path(ec);
  if (!fs::is_directory(dir, ec)) dir = dir.parent_path();
  for (;;) {
    if (path_exists_quietly(dir / rel)) return dir;
    fs::path up = dir.parent_path();
    // The root is its own parent, which ends the climb.
    if (up.empty() || up == dir) return {};
    dir = up;
  }
}

static bool is_sep(char c) { return c == '/' || c == '\\'; }

// Knows slash, double-separator and drive forms on every platform. "C:\x" is absolute, but "C:x"
// is not, for want of a separator after the colon.
bool runtime_path_is_absolute(const std::string &name) {
  if (!name.empty() && name[0] == '/') return true;
  if (name.size() >= 2 && is_sep(name[0]) && is_sep(name[1])) return true;
  return name.size() >= 3 && std::isalpha((unsigned char)name[0]) && name[1] == ':' &&
         is_sep(name[2]);
}

static bool same_bytes(const fs::path &a, const fs::path &b) {
  FILE *fa = plat_fopen_regular_file(a.c_str(), nullptr);
  FILE *fb = plat_fopen_regular_file(b.c_str(), nullptr);
  bool same = fa && fb;
  for (char ba[65536], bb[sizeof ba]; same;) {
    const size_t na = std::fread(ba, 1, sizeof ba, fa), nb = std::fread(bb, 1, sizeof bb, fb);
    same = na == nb && std::equal(ba, ba + na, bb);
    // Equal short reads mean that both files ended together, or that a read failed; the ferror
    // tests below tell these apart. A file that cannot be opened counts as different.
    if (na < sizeof ba) break;
  }
  same = same && !std::ferror(fa) && !std::ferror(fb);
  if (fa) std::fclose(fa);
  if (fb) std::fclose(fb);
  return same;
}

// The program's own copy wins, but a different one in the working folder
// may be what the player meant: say which was taken.
static void warn_if_shadowing(const fs::path &chosen, const fs::path &other) {
  std::error_code ec;
  // Folders and missing files are passed over, and the byte comparison runs only when the two
  // paths are not the same file.
  if (!fs::is_regular_file(chosen, ec) || !fs::is_regular_file(other, ec)) return;
  if (fs::equivalent(chosen, other, ec) || same_bytes(chosen, other)) return;
  std::fprintf(stderr,
               "vantrelix: WARNING: using %s beside the program; %s in the working folder differs "
               "and is not used\n",
               chosen.string().c_str(), path_absolute_or_same(other).string().c_str());
}

// An absolute name is returned as given and is not looked for anywhere else. Empty means that
// nothing was found.
fs::path resolve_runtime_path_in(const char *name, const fs::path &exe_dir) {
  if (!name || !*name) return {};
  if (runtime_path_is_absolute(name)) return path_exists_quietly(name) ? fs::path(name) : fs::path();
  const fs::path beside = exe_dir / name;
  if (path_exists_quietly(beside)) {
    const fs::path chosen = path_absolute_or_same(beside);
    // The bare relative name stands for the file in the working folder.
    warn_if_shadowing(chosen, name);
    return chosen;
  }
  return path_exists_quietly(name) ? path_absolute_or_same(name) : fs::path();
}

fs::path resolve_existing_runtime_path(const char *name, const char *argv0) {
  return resolve_runtime_path_in(name, exe_dir_from_argv(argv0));
}

fs::path sidecar_cfg_path(const char *argv0, const char *name) {
  return exe_dir_from_argv(argv0) / name;
}

fs::path read_path_file(const fs::path &file) {
  // One path and a line break; anything much longer is no such file.
  constexpr uint64_t kPathFileLimit = 64 * 1024;
  std::string text;
  const VantrelixV4::FileRead read = VantrelixV4::read_whole_file(file, kPathFileLimit, text);
  if (!read.ok()) {
    // A missing file just means no path was saved, so it is passed over silently; other failures
    // are reported.
    if (read.kind != PLAT_FILE_MISSING)
      std::fprintf(stderr, "vantrelix: %s %s; it was not read\n", file.string().c_str(),
                   VantrelixV4::file_read_problem(read, kPathFileLimit).c_str());
    return {};
  }
  // Without a line break, find gives npos and the whole text is taken. Trailing carriage returns
  // are dropped below, so files with CRLF line ends work too.
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && line.back() == '\r') line.pop_back();
  return fs::path(line);
}

bool write_path_file(const fs::path &file, const fs::path &path) {
  const std::string text = path.string() + "\n";
  char err[512];
  if (plat_write_file_atomic(file.string().c_str(), text.data(), text.size(), err, sizeof err) == 0)
    return true;
  std::fprintf(stderr, "vantrelix: cannot save %s: %s\n", file.string().c_str(), err);
  return false;
}

fs::path read_cached_path(const char *argv0, const char *name) {
  return read_path_file(sidecar_cfg_path(argv0, name));
}

bool write_cached_path(const char *argv0, const char *name, const fs::path &path) {
  return write_path_file(sidecar_cfg_path(argv0, name), path);
}

fs::path normalize_disc_path_for_launch(const fs::path &path) {
  const fs::path abs = path_absolute_or_same(path);
  std::string ext = abs.extension().string();
  for (char &c : ext) c = (char)std::toupper((unsigned char)c);
  if (ext != ".CUE") return abs;
  // A sheet of several tracks is the only record of their layout, and one
  // with none is the problem to report: keep both.
  if (VantrelixV4::parse_cue_sheet(abs).tracks.size() != 1) return abs;
  // Both spellings are tried because file systems may be case-sensitive.
  for (const char *track : {".bin", ".BIN"}) {
    fs::path candidate = abs;
    candidate.replace_extension(track);
    if (path_exists_quietly(candidate)) return path_absolute_or_same(candidate);
  }
  return abs;
}

namespace VantrelixV4 {

// Trims white space and lowers the case, so " Disc " and "disc" compare equal; blank text gives an
// empty string. The unsigned char casts matter, as these functions are undefined for negative
// values other than EOF.
std::string normalize_launcher_device(const std::string &text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace((unsigned char)text[b])) ++b;
  while (e > b && std::isspace((unsigned char)text[e - 1])) --e;
  std::string out = text.substr(b, e - b);
  for (char &c : out) c = (char)std::tolower((unsigned char)c);
  return out;
}

} // namespace VantrelixV4
