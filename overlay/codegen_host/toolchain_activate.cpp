// Making a pack the active one (for the host's children only), the Python
// interpreter, pack versions and the health probe: a pack counts only when
// its cmake and clang run and clang compiles and links a probe program.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "overlay/codegen_host/codegen_parts.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/spawn/spawn.h"
#include "platform/file_kind/file_kind.h"

namespace {

// out doubles as scratch space for the candidates, so it is cleared on failure and the caller
// never sees a path that was only tried.
bool python_under(const std::string &dir, std::string &out) {
  if (!cg_is_dir(dir)) return false;
  for (const char *name : {"bin/python3", "bin/python"})
    if (cg_join(out, kCgProgramCap, dir, name) && cg_is_file(out)) return true;
  out.clear();
  return false;
}

// Starting the program catches what a file check cannot, such as a binary for another machine or
// one whose libraries are missing.
bool runs_version(const std::string &program) {
  return cg_run({program, "--version"}, "", nullptr, nullptr) == 0;
}

// Compares dotted decimal versions; a leading "v" before a digit is skipped.
int compare_from(const char *a, const char *b) {
  const auto skip_v = [](const char *&s) {
    // The v goes only when a digit follows, so v1.2 equals 1.2 while a word such as version is
    // left alone.
    if ((*s == 'v' || *s == 'V') && s[1] >= '0' && s[1] <= '9') ++s;
  };
  skip_v(a);
  skip_v(b);
  for (;;) {
    const bool ha = *a >= '0' && *a <= '9', hb = *b >= '0' && *b <= '9';
    // The comparison ends as soon as one side has no number left, and the side that still has one
    // is greater: 1.2 is below 1.2.1, and 1.2.0 is above 1.2. With no number on either side they
    // are equal, so 1.2-rc equals 1.2.
    if (!ha || !hb) return ha ? 1 : hb ? -1 : 0;
    unsigned long long na = 0, nb = 0;
    while (*a >= '0' && *a <= '9') na = na * 10 + (unsigned)(*a++ - '0');
    while (*b >= '0' && *b <= '9') nb = nb * 10 + (unsigned)(*b++ - '0');
    // Parts compare as numbers, not as text, so 1.10 is above 1.9.
    if (na != nb) return na < nb ? -1 : 1;
    if (*a == '.') ++a;
    if (*b == '.') ++b;
  }
}

} // namespace

int cg_compare_versions(const char *a, const char *b) { return compare_from(a ? a : "", b ? b : ""); }

// The order is the two variables, the active pack's own interpreter, then python3 on the search
// path. A variable that names no file, or a path too long for the cap, is passed over.
bool cg_find_python() {
  for (const char *var : {"DUNMORO_PYTHON", "PYTHON"})
    if (const char *v = cg_env(var); v && *v && cg_is_file(v) && std::string(v).size() < kCgProgramCap) {
      g_cg.python = v;
      return true;
    }
  std::string bin, root, dir, py;
  // The pack keeps its interpreter in a python folder beside bin, so the search goes up from bin
  // to the pack's root first.
  if (cg_resolve_toolchain_bin(bin) && cg_parent(root, kCgBinCap, bin) && cg_join(dir, kCgBinCap, root, "python") &&
      python_under(dir, py)) {
    g_cg.python = py;
    return true;
  }
  char found[kCgProgramCap];
  if (!plat_find_program("python3", found, sizeof found)) return false;
  g_cg.python = found;
  return true;
}

// Resolves the pack anew at each call and publishes it in g_cg and in the variables. When nothing
// is found, toolchain_bin stays empty, which other methods read as no active pack.
void cg_activate_toolchain_path() {
  g_cg.toolchain_bin.clear();
  bool system = false;
  std::string bin, root, pydir, py;
  if (!cg_resolve_toolchain_bin(bin, &system) || !cg_parent(root, kCgBinCap, bin)) return;
  g_cg.toolchain_bin = bin;
  g_cg.system_toolchain = system;
  if (system) return; // already on the search path; nothing of the system's is pinned
  const bool has_python = cg_join(pydir, kCgBinCap, root, "python") && python_under(pydir, py);
  const char *old = cg_env("PATH");
  // For a pack at /p with its own Python the result is /p/python/bin:/p/bin followed by the old
  // PATH, so the pack's tools are found before others of the same name.
  std::string path = (has_python ? pydir + "/bin:" : std::string()) + bin;
  if (old && *old) path += std::string(":") + old;
  // A PATH of 8192 characters or more is not set; the variables below are set all the same.
  if (path.size() < 8192) cg_env_set("PATH", path);
  if (has_python) cg_env_set("DUNMORO_PYTHON", py);
  cg_env_set("DUNMORO_TOOLCHAIN_DIR", root);
  cg_env_set("ZLIB_ROOT", root);
  const char *prefix = cg_env("CMAKE_PREFIX_PATH");
  if (!prefix || !*prefix) cg_env_set("CMAKE_PREFIX_PATH", root);
  else if (std::string(prefix).find(root) == std::string::npos) cg_env_set("CMAKE_PREFIX_PATH", root + ":" + prefix);
}

// Takes the quoted string that follows the version key, so "version": "1.4.0" gives 1.4.0. Only
// the first 4095 bytes are searched, and the result is cut to cap - 1 characters.
bool cg_read_pack_version(const std::string &root, std::string &out, size_t cap) {
  out.clear();
  std::string p;
  if (cap <= 1 || root.empty() || !cg_join(p, kCgBinCap, root, "dunmoro-toolchain.json")) return false;
  FILE *f = plat_fopen_regular_file(p.c_str(), nullptr);
  if (!f) return false;
  char buf[4096];
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  const std::string text(buf, n);
  size_t at = text.find("\"version\"");
  if (at == std::string::npos || (at = text.find('"', at + 9)) == std::string::npos) return false;
  const size_t end = text.find('"', at + 1);
  if (end == std::string::npos) return false;
  out = text.substr(at + 1, std::min(end - at - 1, cap - 1));
  return !out.empty();
}

// Without a minimum every pack passes, even one with no version file. With one set, a pack whose
// version cannot be read fails.
bool cg_pack_meets_min_version(const std::string &root) {
  const char *min = cg_env("DUNMORO_TOOLCHAIN_MIN_VERSION");
  if (!min || !*min) return true;
  std::string v;
  return cg_read_pack_version(root, v, 64) && cg_compare_versions(v.c_str(), min) >= 0;
}

// The file checks come first because they are cheap; programs are started only for a folder that
// has the expected files. The last step compiles and links a real program.
bool cg_bin_is_healthy(const std::string &bin) {
  std::string cmake, clang, lld;
  if (bin.empty() || !cg_join(cmake, kCgBinCap, bin, "cmake") || !cg_is_file(cmake) || !runs_version(cmake))
    return false;
  if (!cg_join(clang, kCgBinCap, bin, "clang") || !cg_is_file(clang)) return false;
  // Either linker name is enough, and only its presence is checked here.
  if (!(cg_join(lld, kCgBinCap, bin, "ld.lld") && cg_is_file(lld)) &&
      !(cg_join(lld, kCgBinCap, bin, "lld") && cg_is_file(lld)))
    return false;
  if (!runs_version(clang)) return false;
  std::string dir;
  if (!cg_make_temp_folder(dir, "vantrelix-tc-probe-")) return false;
  const std::string source = dir + "/probe.c", program = dir + "/probe";
  FILE *f = plat_fopen_for_write(source.c_str(), 0);
  if (!f) {
    rmdir(dir.c_str());
    return false;
  }
  std::fputs("int main(void){return 0;}\n", f);
  std::fclose(f);
  const char *old = cg_env("PATH");
  // The search path goes to the probe's child alone, so a folder can be tested without being made
  // active.
  const std::string path = "PATH=" + bin + (old && *old ? std::string(":") + old : std::string());
  const int code = cg_run({clang, source, "-o", program}, "", nullptr, nullptr, {path});
  // rmdir removes only an empty folder, so both files have to go first. The program may not exist
  // after a failed compile, which does no harm.
  std::remove(source.c_str());
  std::remove(program.c_str());
  rmdir(dir.c_str());
  return code == 0;
}

// Apart from answering, this stores the cmake it found in g_cg and may activate a pack. The answer
// is yes only when that cmake runs and the active pack meets the minimum version and passes the
// probe.
bool cg_portable_cmake_ready() {
  if (!cg_find_cmake() || !cg_is_file(g_cg.cmake) || !runs_version(g_cg.cmake)) return false;
  // Reached without an active pack when, for instance, the CMAKE variable alone supplied the
  // program; a pack is still required.
  if (g_cg.toolchain_bin.empty()) cg_activate_toolchain_path();
  std::string root;
  return !g_cg.toolchain_bin.empty() && cg_parent(root, kCgBinCap, g_cg.toolchain_bin) &&
         cg_pack_meets_min_version(root) && cg_bin_is_healthy(g_cg.toolchain_bin);
}
