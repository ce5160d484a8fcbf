#include "platform/spawn/spawn.h"

#include "platform/atomic_file/atomic_file.h"
#include "platform/posix/posix.h"
#include "platform/exit_request/exit_request.h"

#include <errno.h>
#include <signal.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// How often a wait for a dialog looks for an exit request.
static constexpr int kExitPollMs = 50;

static int wait_exit(pid_t pid, int *signal = nullptr) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (signal) *signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

extern "C" int plat_spawn_wait_signal(const char *const *argv, int *signal) {
  if (signal) *signal = 0;
  if (!argv || !argv[0]) return -1;
  // The child gets standard input, output and error, none of our files.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = 0;
  const int started =
      posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char *const *>(argv), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started ? wait_exit(pid, signal) : -1;
}

extern "C" int plat_spawn_wait(const char *const *argv) { return plat_spawn_wait_signal(argv, nullptr); }

extern "C" int plat_process_id(void) { return static_cast<int>(getpid()); }

// A dialog program's child side: its standard output into the pipe; it dies
// with this process. Async-signal-safe calls only.
[[noreturn]] static void run_dialog(const char *program, const char *const *argv, int out_fd, pid_t parent) {
  if (plat_child_dies_with(parent) != 0 || dup2(out_fd, 1) < 0) _exit(127);
  syscall(SYS_close_range, 3u, ~0u, 0u); // no other open file of ours
  execve(program, const_cast<char *const *>(argv), environ);
  _exit(127);
}

extern "C" int plat_spawn_capture(const char *const *argv, char *out, size_t size) {
  if (!argv || !argv[0] || !out || !size) return -1;
  out[0] = 0;
  char program[4096];
  if (!plat_find_program(argv[0], program, sizeof program)) return -1;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) run_dialog(program, argv, fds[1], parent);
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return -1;
  }
  // Read to the end so the child never blocks on a full pipe; keep what fits.
  // An exit asked for meanwhile (SIGINT, SIGTERM), whichever thread the
  // signal reached, ends the program, so the wait ends too.
  size_t used = 0;
  char chunk[512];
  for (;;) {
    if (plat_exit_requested()) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, kExitPollMs) <= 0) continue;
    const ssize_t n = read(fds[0], chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n && used + 1 < size; ++i) out[used++] = chunk[i];
  }
  out[used] = 0;
  close(fds[0]);
  return wait_exit(pid);
}

extern "C" int plat_spawn_detached(const char *const *argv, const char *cwd, const char *const *envp,
                                   const char *log_path) {
  if (!argv || !argv[0]) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The log is opened here, under the rule every write follows.
  const int log = log_path ? plat_open_for_write(log_path, 1, nullptr, 0) : -1;
  if (log_path && log < 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  if (log >= 0) {
    posix_spawn_file_actions_adddup2(&actions, log, 1);
    posix_spawn_file_actions_adddup2(&actions, log, 2);
  }
  if (cwd && *cwd) posix_spawn_file_actions_addchdir_np(&actions, cwd);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, &attr, const_cast<char *const *>(argv),
                              envp ? const_cast<char *const *>(envp) : environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (log >= 0) close(log);
  return rc == 0 ? 0 : -1;
}
