#include "platform/psx_paths.h"

#include <cstring>
#include <unistd.h>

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
