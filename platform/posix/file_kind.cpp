#include "platform/psx_file_kind.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" PlatFileKind plat_file_kind(const char *path) {
  if (!path || !*path) return PLAT_FILE_MISSING;
  struct stat st;
  if (stat(path, &st) != 0) return errno == ENOENT || errno == ENOTDIR ? PLAT_FILE_MISSING : PLAT_FILE_UNKNOWN;
  if (S_ISREG(st.st_mode)) return PLAT_FILE_REGULAR;
  return S_ISDIR(st.st_mode) ? PLAT_FILE_FOLDER : PLAT_FILE_SPECIAL;
}

extern "C" PlatFileKind plat_open_regular_file(const char *path, int *fd) {
  *fd = -1;
  if (!path || !*path) return PLAT_FILE_MISSING;
  const int f = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (f < 0) return errno == ENOENT || errno == ENOTDIR ? PLAT_FILE_MISSING : PLAT_FILE_UNKNOWN;
  struct stat st;
  PlatFileKind kind = PLAT_FILE_UNKNOWN;
  if (fstat(f, &st) == 0) kind = S_ISREG(st.st_mode) ? PLAT_FILE_REGULAR : S_ISDIR(st.st_mode) ? PLAT_FILE_FOLDER : PLAT_FILE_SPECIAL;
  if (kind != PLAT_FILE_REGULAR || fcntl(f, F_SETFL, fcntl(f, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(f);
    return kind == PLAT_FILE_REGULAR ? PLAT_FILE_UNKNOWN : kind;
  }
  *fd = f;
  return PLAT_FILE_REGULAR;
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
