// A dialog in a child the toolkit forks: it ends with the program, however
// the program ends, and an exit signal ends the wait for it.
#include "platform/crash_signals/crash_signals.h"
#include "platform/dialog_guard/dialog_guard.h"
#include "tests/support/test_env.h"

#include <errno.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using psx_test::wait_ended;

// The toolkit's way: fork, the child shows the box (here: waits for ever).
pid_t fork_dialog() {
  const pid_t dialog = fork();
  if (dialog == 0)
    for (;;) pause();
  return dialog;
}

TEST(DialogGuard, TheDialogEndsWithItsParentEvenKilled) {
  EXPECT_EXIT(
      {
        // Orphans come to this process, so it can see how the dialog ends.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        int ids[2];
        if (pipe(ids) != 0) _exit(10);
        const pid_t program = fork();
        if (program == 0) {
          plat_dialog_guard_begin();
          const pid_t dialog = fork_dialog();
          if (write(ids[1], &dialog, sizeof dialog) != sizeof dialog) _exit(1);
          for (;;) pause();
        }
        pid_t dialog = 0;
        if (read(ids[0], &dialog, sizeof dialog) != sizeof dialog) _exit(11);
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
        // Killed with its parent, or, had the parent died before the child
        // was set up, gone by itself.
        _exit(wait_ended(dialog, 30) != -1 ? 0 : 12);
      },
      testing::ExitedWithCode(0), "");
}

void no_report(int, const PlatFault *) {}
// The status of a program that did not take the exit in time.
int too_late(int) { return 30; }

// Also when the toolkit tries again another way once its first dialog was
// killed: the second one ends as well, so the wait for the dialog ends.
TEST(DialogGuard, AnExitSignalEndsTheDialogAndTheWaitForIt) {
  for (int attempts : {1, 2}) {
    SCOPED_TRACE(attempts == 1 ? "one dialog" : "the toolkit trying again");
    EXPECT_EXIT(
        {
          int ready[2];
          if (pipe(ready) != 0) _exit(10);
          const pid_t program = fork();
          if (program == 0) {
            plat_crash_signals_install(no_report);
            plat_exit_now_install(too_late);
            plat_dialog_guard_begin();
            int status = 0;
            for (int attempt = 0; attempt < attempts; ++attempt) {
              const pid_t dialog = fork_dialog();
              if (attempt == 0 && write(ready[1], "r", 1) != 1) _exit(1);
              while (waitpid(dialog, &status, 0) < 0 && errno == EINTR) {
              }
            }
            plat_dialog_guard_end();
            _exit(plat_exit_requested() == SIGTERM && (attempts > 1 || WIFSIGNALED(status)) ? 0 : 2);
          }
          char c;
          if (read(ready[0], &c, 1) != 1) _exit(11);
          kill(program, SIGTERM);
          const int status = wait_ended(program, 30);
          _exit(status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : 12);
        },
        testing::ExitedWithCode(0), "");
  }
}

} // namespace
