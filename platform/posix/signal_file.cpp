// The in-signal write of a user's file: plain system calls on fixed
// buffers, nothing allocated, nothing followed.
#include "platform/signal_file/signal_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr char kPrefix[] = ".vantrelix-";
constexpr size_t kSuffix = 6;
constexpr size_t kNameRoom = 200;
constexpr size_t kPathCap = 1024;
constexpr int kAttempts = 16;
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// "<folder>/.vantrelix-<name>-" into `tmp`; its length, 0 when it does not fit.
size_t temp_stem(const char *path, char *tmp) {
  const char *slash = strrchr(path, '/');
  const size_t folder = slash ? (size_t)(slash - path) + 1 : 0;
  size_t name = strlen(path + folder);
  if (name > kNameRoom) name = kNameRoom;
  const size_t stem = folder + sizeof kPrefix - 1 + name + 1;
  if (stem + kSuffix + 1 > kPathCap) return 0;
  memcpy(tmp, path, folder);
  memcpy(tmp + folder, kPrefix, sizeof kPrefix - 1);
  memcpy(tmp + folder + sizeof kPrefix - 1, path + folder, name);
  tmp[stem - 1] = '-';
  return stem;
}

// The temporary file, new, locked so no start-up sweep takes it while written.
int open_temp(const char *path, char *tmp) {
  const size_t stem = temp_stem(path, tmp);
  if (!stem) {
    errno = ENAMETOOLONG;
    return -1;
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long bits = (unsigned long)now.tv_nsec ^ ((unsigned long)getpid() << 20) ^ ((unsigned long)attempt << 8);
    for (size_t i = 0; i < kSuffix; ++i, bits /= sizeof kLetters - 1)
      tmp[stem + i] = kLetters[bits % (sizeof kLetters - 1)];
    tmp[stem + kSuffix] = '\0';
    const int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      flock(fd, LOCK_EX);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

int write_all(int fd, const char *p, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    p += n;
    size -= (size_t)n;
  }
  return 0;
}

} // namespace

extern "C" int plat_write_file_in_signal(const char *path, const void *data, size_t size) {
  struct stat st;
  if (lstat(path, &st) != 0) return -1;
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISLNK(st.st_mode) ? ELOOP : EINVAL;
    return -1;
  }
  char tmp[kPathCap];
  const int fd = open_temp(path, tmp);
  if (fd < 0) return -1;
  fchmod(fd, st.st_mode & 07777);
  int code = write_all(fd, static_cast<const char *>(data), size);
  if (!code && fsync(fd) != 0) code = errno;
  if (close(fd) != 0 && !code) code = errno;
  // A link put in the file's place since the check is replaced, never followed.
  if (!code && rename(tmp, path) != 0) code = errno;
  if (code) {
    unlink(tmp);
    errno = code;
    return -1;
  }
  return 0;
}
