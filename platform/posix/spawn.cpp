#include "platform/psx_spawn.h"

#include <errno.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

extern "C" int plat_spawn_wait(const char *const *argv) {
  if (!argv || !argv[0]) return -1;
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char *const *>(argv), environ) != 0)
    return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
