#include "platform/file_kind/file_kind.h"
#include "platform/posix/trusted_path.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static PlatFileKind kind_of(const struct stat &st) {
  if (S_ISREG(st.st_mode)) return PLAT_FILE_REGULAR;
  return S_ISDIR(st.st_mode) ? PLAT_FILE_FOLDER : PLAT_FILE_SPECIAL;
}

static PlatFileKind kind_of_failure(void) {
  return errno == ENOENT || errno == ENOTDIR ? PLAT_FILE_MISSING : PLAT_FILE_UNKNOWN;
}

extern "C" PlatFileKind plat_file_kind(const char *path) {
  if (!path || !*path) return PLAT_FILE_MISSING;
  struct stat st;
  return stat(path, &st) == 0 ? kind_of(st) : kind_of_failure();
}

extern "C" PlatFileKind plat_open_regular_file(const char *path, int *fd) {
  *fd = -1;
  if (!path || !*path) return PLAT_FILE_MISSING;
  const int f = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (f < 0) return kind_of_failure();
  struct stat st;
  const PlatFileKind kind = fstat(f, &st) == 0 ? kind_of(st) : PLAT_FILE_UNKNOWN;
  if (kind != PLAT_FILE_REGULAR || fcntl(f, F_SETFL, fcntl(f, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(f);
    return kind == PLAT_FILE_REGULAR ? PLAT_FILE_UNKNOWN : kind;
  }
  *fd = f;
  return PLAT_FILE_REGULAR;
}

extern "C" FILE *plat_fopen_regular_file(const char *path, PlatFileKind *kind) {
  int fd = -1;
  PlatFileKind found = plat_open_regular_file(path, &fd);
  FILE *f = fd >= 0 ? fdopen(fd, "rb") : nullptr;
  if (fd >= 0 && !f) {
    close(fd);
    found = PLAT_FILE_UNKNOWN;
  }
  if (kind) *kind = found;
  return f;
}

extern "C" int plat_file_is_own(const char *path) {
  TrustedPath walked;
  if (plat_trust_walk(path, kTrustReadFile, &walked) != 0 || walked.foreign_link) return 0;
  struct stat st;
  return lstat(walked.path, &st) == 0 && plat_trust_file(&st);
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
