// Background programs: own process group, one output pipe, lower priority,
// gone when this process dies.
#include "platform/spawn/spawn.h"

#include "platform/posix/posix.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
// Between fork and exec only async-signal-safe calls.
[[noreturn]] void run_child(const char *program, const char *const *argv, const char *cwd,
                            const char *const *envp, int out_fd, pid_t parent) {
  if (plat_child_dies_with(parent) != 0) _exit(127);
  setpgid(0, 0);
  setpriority(PRIO_PROCESS, 0, 10);
  const int null_fd = open("/dev/null", O_RDONLY);
  if (null_fd < 0 || dup2(null_fd, 0) < 0 || dup2(out_fd, 1) < 0 || dup2(out_fd, 2) < 0) _exit(127);
  if (cwd && *cwd && chdir(cwd) != 0) _exit(127);
  execve(program, const_cast<char *const *>(argv), const_cast<char *const *>(envp));
  _exit(127);
}
} // namespace

extern "C" int plat_display_present(void) {
  // The display variables are the host's, not switches of ours: read here, where they are used.
  const char *x = getenv("DISPLAY"), *w = getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

extern "C" int plat_find_program(const char *name, char *out, size_t size) {
  if (!name || !*name || !out || !size) return 0;
  std::string found;
  if (strchr(name, '/')) {
    if (access(name, X_OK) == 0) found = name;
  } else {
    // PATH is the host's, not a switch of ours: read here, where it is used.
    const char *path = getenv("PATH");
    const std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    for (size_t start = 0; found.empty() && start <= dirs.size();) {
      size_t end = dirs.find(':', start);
      if (end == std::string::npos) end = dirs.size();
      const std::string full = (end == start ? std::string(".") : dirs.substr(start, end - start)) + "/" + name;
      if (access(full.c_str(), X_OK) == 0) found = full;
      start = end + 1;
    }
  }
  if (found.empty()) return 0;
  snprintf(out, size, "%s", found.c_str());
  return 1;
}

extern "C" int plat_process_start(const char *const *argv, const char *cwd, const char *const *envp,
                                  PlatProcess *out) {
  if (!argv || !argv[0] || !out) return -1;
  out->pid = 0;
  out->output_fd = -1;
  char program[4096];
  if (!plat_find_program(argv[0], program, sizeof program)) return -1;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return -1;
  }
  if (pid == 0) run_child(program, argv, cwd, envp ? envp : environ, fds[1], parent);
  setpgid(pid, pid); // also here, so a kill right after the start finds the group
  close(fds[1]);
  out->pid = pid;
  out->output_fd = fds[0];
  return 0;
}

extern "C" int plat_process_wait_exit(const PlatProcess *p) {
  if (!p || p->pid <= 0) return -1;
  siginfo_t info;
  memset(&info, 0, sizeof info);
  while (waitid(P_PID, (id_t)p->pid, &info, WEXITED | WNOWAIT) != 0)
    if (errno != EINTR) return -1;
  return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
}

extern "C" void plat_process_kill_group(const PlatProcess *p) {
  if (p && p->pid > 0) kill(-p->pid, SIGKILL);
}

extern "C" void plat_process_release(PlatProcess *p) {
  if (!p || p->pid <= 0) return;
  int status;
  while (waitpid(p->pid, &status, 0) < 0 && errno == EINTR) {
  }
  p->pid = 0;
}
