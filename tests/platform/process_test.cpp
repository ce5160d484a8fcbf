// Background programs: exit statuses, the shared output pipe, the folder,
// the exact environment, no input, and killing the whole group.
#include "platform/psx_spawn.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct Result {
  int status;
  std::string output;
};

// Runs the script under sh and gathers what it prints. A start that fails gives -2, which no exit
// status from 0 to 255 can match.
Result run(const char *script, const char *cwd = nullptr, const char *const *envp = nullptr) {
  const char *argv[] = {"sh", "-c", script, nullptr};
  PlatProcess p;
  if (plat_process_start(argv, cwd, envp, &p) != 0) return {-2, {}};
  std::string out;
  char block[256];
  ssize_t n;
  while ((n = read(p.output_fd, block, sizeof block)) > 0) out.append(block, (size_t)n);
  close(p.output_fd);
  // The wait comes after the pipe is drained: a script that fills the pipe would block on its
  // write and never exit.
  const int status = plat_process_wait_exit(&p);
  plat_process_release(&p);
  return {status, out};
}

TEST(Process, StatusOutputFolderEnvironmentAndInput) {
  psx_test::TempDir dir;
  const char *const env[] = {"ONLY=1", "PATH=/usr/bin:/bin", nullptr};
  EXPECT_EQ(run("exit 7").status, 7);
  // $$ is the shell's own id, so the shell dies by the signal and the status is 128 + 15 = 143.
  EXPECT_EQ(run("kill -TERM $$").status, 128 + SIGTERM);
  EXPECT_EQ(run("echo out; echo err >&2").output, "out\nerr\n");
  EXPECT_EQ(run("read x || echo none").output, "none\n");
  EXPECT_EQ(run("pwd", dir.path().c_str()).output, dir.path().string() + "\n");
  EXPECT_EQ(run("echo \"$ONLY:${HOME:-unset}\"", nullptr, env).output, "1:unset\n");
  // Fields 5 and 19 of /proc/PID/stat: the process group and the nice value.
  EXPECT_EQ(run("cut -d' ' -f19 /proc/$$/stat").output, "10\n");
  EXPECT_EQ(run("test $(cut -d' ' -f5 /proc/$$/stat) -eq $$ && echo leader").output, "leader\n");
}

TEST(Process, MissingProgramStartsNothing) {
  const char *argv[] = {"no-such-program-here", nullptr};
  PlatProcess p;
  EXPECT_EQ(plat_process_start(argv, nullptr, nullptr, &p), -1);
  // p is not initialised above, so the failed start itself must have written this 0.
  EXPECT_EQ(p.pid, 0);
}

TEST(Process, KillingTheGroupEndsChildrenItStarted) {
  const char *argv[] = {"sh", "-c", "sleep 60 & echo $!; wait", nullptr};
  PlatProcess p;
  ASSERT_EQ(plat_process_start(argv, nullptr, nullptr, &p), 0);
  // The zeros and the one byte held back from the read keep the line terminated for atoi.
  char line[32] = {};
  ASSERT_GT(read(p.output_fd, line, sizeof line - 1), 0);
  const int grandchild = atoi(line);
  plat_process_kill_group(&p);
  char rest[8];
  // The sleep holds the pipe's write end too, so with only the shell dead this read would block
  // for up to a minute.
  EXPECT_EQ(read(p.output_fd, rest, sizeof rest), 0); // every writer is gone
  close(p.output_fd);
  EXPECT_EQ(plat_process_wait_exit(&p), 128 + SIGKILL);
  plat_process_release(&p);
  EXPECT_GT(grandchild, 0);
}

} // namespace

TEST(Process, SpawnAndWaitHandsOnNoOtherOpenFile) {
  const int fd = open("/dev/null", O_RDONLY); // not closed on exec
  // Below 3 the number would name a standard stream, which the child has a right to find open.
  ASSERT_GE(fd, 3);
  const std::string probe = "test ! -e /proc/self/fd/" + std::to_string(fd);
  const char *argv[] = {"/bin/sh", "-c", probe.c_str(), nullptr};
  EXPECT_EQ(plat_spawn_wait(argv), 0);
  close(fd);
}
