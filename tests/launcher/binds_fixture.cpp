/*
 * Gives the binding tests whole-file helpers and a forked child that runs a store operation
 * without root rights and sends its standard error back through a pipe.
 */
#include "tests/launcher/binds_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/test_env.h"

namespace launcher_test {

std::string slurp(const std::string &path) {
  if (!std::filesystem::exists(path)) return "<missing>";
  return psx_test::read_file(path);
}

void put(const std::string &path, const std::string &text) { psx_test::write_file(path, text); }

int run_as_nobody(const std::function<void()> &body, std::string *err) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  // Buffered output would otherwise be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 2);
    // The group must go first, since after setuid the process may no longer change it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    body();
    std::fflush(nullptr);
    _exit(0);
  }
  // While the parent holds a write end, read would never report the end.
  close(fds[1]);
  char buf[512];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0)
    if (err) err->append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool has_line(const std::string &text, const std::string &line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

} // namespace launcher_test
