#include "platform/psx_file_kind.h"

#include <cerrno>
#include <sys/stat.h>

extern "C" PlatFileKind plat_file_kind(const char *path) {
  if (!path || !*path) return PLAT_FILE_MISSING;
  struct stat st;
  if (stat(path, &st) != 0) return errno == ENOENT || errno == ENOTDIR ? PLAT_FILE_MISSING : PLAT_FILE_UNKNOWN;
  if (S_ISREG(st.st_mode)) return PLAT_FILE_REGULAR;
  return S_ISDIR(st.st_mode) ? PLAT_FILE_FOLDER : PLAT_FILE_SPECIAL;
}

extern "C" const char *plat_file_kind_text(PlatFileKind kind) {
  switch (kind) {
    case PLAT_FILE_MISSING: return "missing";
    case PLAT_FILE_REGULAR: return "a file";
    case PLAT_FILE_FOLDER: return "a folder, not a file";
    case PLAT_FILE_SPECIAL: return "a pipe, socket or device, not a file";
    default: return "not readable (its folder cannot be searched)";
  }
}
