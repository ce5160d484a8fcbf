// Background programs: exit statuses, the shared output pipe, the folder,
// the exact environment, no input, and killing the whole group.
#include "platform/exit_request/exit_request.h"
#include "platform/spawn/spawn.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <csignal>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <optional>
#include <string>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct Result {
  int status;
  std::string output;
};

// Reads to the end of the output, which comes only when every holder of the pipe's write end has
// closed it, so a background child left by the script would hold this up.
Result run(const char *script, const char *cwd = nullptr, const char *const *envp = nullptr) {
  const char *argv[] = {"sh", "-c", script, nullptr};
  PlatProcess p;
  if (plat_process_start(argv, cwd, envp, &p) != 0) return {-2, {}};
  std::string out;
  char block[256];
  ssize_t n;
  while ((n = read(p.output_fd, block, sizeof block)) > 0) out.append(block, (size_t)n);
  close(p.output_fd);
  const int status = plat_process_wait_exit(&p);
  plat_process_release(&p);
  return {status, out};
}

TEST(Process, ADisplayIsPresentWhenEitherVariableHoldsAName) {
  struct Case {
    // nullopt stands for an unset variable and "" for one set to nothing; neither counts as a
    // display.
    std::optional<std::string> x11, wayland;
    int present;
  } const cases[] = {
      {std::nullopt, std::nullopt, 0}, {"", "", 0},          {":0", std::nullopt, 1},
      {std::nullopt, "wayland-0", 1},  {"", "wayland-0", 1}, {":1", "", 1},
  };
  for (const Case &c : cases) {
    // Both variables are given in each round, so the desktop the tests run on cannot decide the
    // result.
    psx_test::ScopedEnv x("DISPLAY", c.x11), w("WAYLAND_DISPLAY", c.wayland);
    EXPECT_EQ(plat_display_present(), c.present) << c.x11.value_or("(unset)") << " / " << c.wayland.value_or("(unset)");
  }
}

TEST(Process, StatusOutputFolderEnvironmentAndInput) {
  psx_test::TempDir dir;
  const char *const env[] = {"ONLY=1", "PATH=/usr/bin:/bin", nullptr};
  EXPECT_EQ(run("exit 7").status, 7);
  EXPECT_EQ(run("kill -TERM $$").status, 128 + SIGTERM);
  EXPECT_EQ(run("echo out; echo err >&2").output, "out\nerr\n");
  // read fails at once at the end of input, which runs the echo; an open terminal would leave it
  // waiting.
  EXPECT_EQ(run("read x || echo none").output, "none\n");
  EXPECT_EQ(run("pwd", dir.path().c_str()).output, dir.path().string() + "\n");
  // The given list replaces the environment instead of adding to it, so HOME is unset in the
  // script.
  EXPECT_EQ(run("echo \"$ONLY:${HOME:-unset}\"", nullptr, env).output, "1:unset\n");
  // Fields 5 and 19 of /proc/PID/stat: the process group and the nice value.
  EXPECT_EQ(run("cut -d' ' -f19 /proc/$$/stat").output, "10\n");
  // A group id equal to the shell's own id means it leads a new group, so a group kill reaches its
  // children but not the test.
  EXPECT_EQ(run("test $(cut -d' ' -f5 /proc/$$/stat) -eq $$ && echo leader").output, "leader\n");
}

TEST(Process, MissingProgramStartsNothing) {
  const char *argv[] = {"no-such-program-here", nullptr};
  PlatProcess p;
  EXPECT_EQ(plat_process_start(argv, nullptr, nullptr, &p), -1);
  EXPECT_EQ(p.pid, 0);
}

TEST(Process, KillingTheGroupEndsChildrenItStarted) {
  const char *argv[] = {"sh", "-c", "sleep 60 & echo $!; wait", nullptr};
  PlatProcess p;
  ASSERT_EQ(plat_process_start(argv, nullptr, nullptr, &p), 0);
  char line[32] = {};
  ASSERT_GT(read(p.output_fd, line, sizeof line - 1), 0);
  const int grandchild = atoi(line);
  plat_process_kill_group(&p);
  char rest[8];
  EXPECT_EQ(read(p.output_fd, rest, sizeof rest), 0); // every writer is gone
  close(p.output_fd);
  EXPECT_EQ(plat_process_wait_exit(&p), 128 + SIGKILL);
  plat_process_release(&p);
  EXPECT_GT(grandchild, 0);
}

} // namespace

TEST(Process, SpawnAndWaitHandsOnNoOtherOpenFile) {
  const int fd = open("/dev/null", O_RDONLY); // not closed on exec
  ASSERT_GE(fd, 3);
  // For descriptor 5 the probe is "test ! -e /proc/self/fd/5", which exits 0 only when the shell
  // did not inherit it.
  const std::string probe = "test ! -e /proc/self/fd/" + std::to_string(fd);
  const char *argv[] = {"/bin/sh", "-c", probe.c_str(), nullptr};
  EXPECT_EQ(plat_spawn_wait(argv), 0);
  close(fd);
}

namespace {

// A dialog program that writes its id to $1's file and waits.
const char *const kDialogScript = "echo $$ > \"$1\"; exec sleep 60";

// The second "sh" becomes $0, which makes the file $1. exec keeps the process id, so the id
// written is also that of the sleep.
std::string capture_dialog(const std::string &pid_file) {
  const char *argv[] = {"sh", "-c", kDialogScript, "sh", pid_file.c_str(), nullptr};
  char out[64];
  return plat_spawn_capture(argv, out, sizeof out) == -1 ? "ended" : "answered";
}

// 30 differs from the 0, 2, 11 and 12 that the signal test's own paths exit with.
int too_late(int) { return 30; }

// pause returns after each handled signal, so the loop keeps the thread alive to take another.
void busy_wait() {
  for (;;) pause();
}

// However the program dies, its dialog dies with it.
TEST(Process, ADialogProgramDiesWithTheProgramEvenKilled) {
  psx_test::TempDir dir;
  const std::string pid_file = (dir / "dialog.pid").string();
  // The body runs in a process of its own, so the subreaper setting and the kill never touch the
  // test runner. It exits with 11 when no dialog id appears within the wait and 12 when the dialog
  // outlives the program.
  EXPECT_EXIT(
      {
        prctl(PR_SET_CHILD_SUBREAPER, 1); // orphans come here, so their end shows
        const pid_t program = fork();
        if (program == 0) {
          capture_dialog(pid_file);
          _exit(0);
        }
        const int dialog = psx_test::wait_pid_file(pid_file, 10);
        if (!dialog) _exit(11);
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
        _exit(psx_test::wait_ended(dialog, 5) != -1 ? 0 : 12);
      },
      testing::ExitedWithCode(0), "");
}

// An exit signal ends the dialog and the wait for it, also when it reaches
// another thread than the waiting one.
TEST(Process, AnExitSignalEndsTheDialogWhicheverThreadItReaches) {
  psx_test::TempDir dir;
  const std::string pid_file = (dir / "dialog.pid").string();
  EXPECT_EXIT(
      {
        const pid_t program = fork();
        if (program == 0) {
          plat_exit_signals_install();
          plat_exit_now_install(too_late);
          // The thread must start before SIGTERM is blocked below: a new thread inherits its
          // creator's mask, and with both blocking it the signal would stay pending and the dialog
          // would run on.
          std::thread other([] { busy_wait(); });
          other.detach();
          sigset_t exits;
          sigemptyset(&exits);
          sigaddset(&exits, SIGTERM);
          pthread_sigmask(SIG_BLOCK, &exits, nullptr); // the signal goes to the other thread
          const std::string how = capture_dialog(pid_file);
          // 2 means the dialog call did not return -1 or the recorded signal was not SIGTERM.
          _exit(how == "ended" && plat_exit_requested() == SIGTERM ? 0 : 2);
        }
        const int dialog = psx_test::wait_pid_file(pid_file, 10);
        if (!dialog) _exit(11);
        kill(program, SIGTERM);
        const int status = psx_test::wait_ended(program, 10);
        _exit(status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : 12);
      },
      testing::ExitedWithCode(0), "");
}

} // namespace
