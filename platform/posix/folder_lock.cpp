#include "platform/folder_lock/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

static int open_folder(const char *folder) {
  return folder ? open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
}

extern "C" int plat_folder_hold(const char *folder) {
  const int fd = open_folder(folder);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX) != 0) {
    const int code = errno;
    close(fd);
    errno = code;
    return -1;
  }
  return fd;
}

extern "C" void plat_folder_release(int hold) {
  if (hold >= 0) close(hold);
}

extern "C" int plat_folder_try_hold(const char *folder, int *hold) {
  *hold = -1;
  const int fd = open_folder(folder);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return 0;
  }
  *hold = fd;
  return 1;
}
