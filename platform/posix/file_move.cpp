#include "platform/psx_file_move.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// renameat2 refuses to replace atomically; file systems without it get a
// hard link, which refuses the same way, and then the old name goes.
extern "C" int plat_move_file_noreplace(const char *from, const char *to) {
  if (!from || !to) {
    errno = EINVAL;
    return -1;
  }
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
  if (link(from, to) != 0) return -1;
  if (unlink(from) != 0) {
    const int code = errno;
    unlink(to);
    errno = code;
    return -1;
  }
  return 0;
}
