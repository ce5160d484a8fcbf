#include "platform/paths/paths.h"
#include "platform/atomic_file/atomic_file.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

// Empty: the working directory.
static char s_diag_dir[4096];

extern "C" size_t plat_exe_dir(char *out, size_t cap) {
  if (!out || cap == 0) return 0;
  out[0] = '\0';
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return 0;
  buf[n] = '\0';
  char *slash = std::strrchr(buf, '/');
  if (!slash) return 0;
  size_t len = (slash == buf) ? 1 : (size_t)(slash - buf); // keep "/" for the root
  if (len + 1 > cap) return 0;
  std::memcpy(out, buf, len);
  out[len] = '\0';
  return len;
}

extern "C" int plat_is_bare_file_name(const char *name) {
  if (!name || !*name || !std::strcmp(name, ".") || !std::strcmp(name, "..")) return 0;
  return std::strpbrk(name, "/\\:") == nullptr;
}

extern "C" int plat_diag_dir_set(const char *dir) {
  const size_t n = dir ? std::strlen(dir) : 0;
  if (n >= sizeof s_diag_dir) return -1;
  std::memcpy(s_diag_dir, dir ? dir : "", n + 1);
  return 0;
}

extern "C" const char *plat_diag_dir(void) { return s_diag_dir; }

extern "C" size_t plat_diag_path(const char *name, char *out, size_t cap) {
  if (!out || cap == 0) return 0;
  out[0] = '\0';
  if (!plat_is_bare_file_name(name)) return 0;
  // A folder that cannot be made shows when the file cannot be written.
  if (s_diag_dir[0]) plat_make_folders(s_diag_dir, nullptr, 0);
  const int n = s_diag_dir[0] ? std::snprintf(out, cap, "%s/%s", s_diag_dir, name) : std::snprintf(out, cap, "%s", name);
  if (n < 0 || (size_t)n >= cap) {
    out[0] = '\0';
    return 0;
  }
  return (size_t)n;
}
