// The orderly exit a signal asks for: taken in time, or the process ends at
// once through the late hook; a second signal ends it at once.
#include "platform/exit_request/exit_request.h"

#include <signal.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

double now_s() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

// The hook's status tells how the process ended.
int late_status(int why) { return 10 + why; }

// Sleeps `seconds` in small steps, signals or not.
void busy_for(double seconds) {
  const double end = now_s() + seconds;
  while (now_s() < end) usleep(10000);
}

TEST(ExitRequest, ASignalNotTakenWithinASecondEndsTheProcessThroughTheLateHook) {
  EXPECT_EXIT(
      {
        plat_exit_signals_install();
        plat_exit_now_install(late_status);
        const double t0 = now_s();
        raise(SIGTERM);
        if (plat_exit_requested() != SIGTERM) _exit(2);
        busy_for(10); // the guest spins, no turn takes the request
        _exit(now_s() - t0 < 0.9 ? 3 : 4);
      },
      testing::ExitedWithCode(10 + PLAT_EXIT_LATE), "");
}

TEST(ExitRequest, TheDeadlineMovesOnWhileTheProgramWorksTowardsTheExit) {
  EXPECT_EXIT(
      {
        plat_exit_signals_install();
        plat_exit_now_install(late_status);
        raise(SIGINT);
        for (int step = 0; step < 5; ++step) {
          plat_exit_deadline_extend(PLAT_EXIT_DEADLINE_SECONDS);
          busy_for(0.5);
        }
        _exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(ExitRequest, ASecondSignalEndsTheProcessAtOnce) {
  EXPECT_EXIT(
      {
        plat_exit_signals_install();
        plat_exit_now_install(late_status);
        raise(SIGTERM);
        raise(SIGINT);
        _exit(1);
      },
      testing::ExitedWithCode(10 + PLAT_EXIT_SECOND_SIGNAL), "");
}

// Closing the terminal (SIGHUP) and its quit key (SIGQUIT) take the road of
// SIGINT and SIGTERM, the second-signal rule included, whichever comes second.
TEST(ExitRequest, EachExitSignalAsksForTheOrderlyExitAndAnyOtherEndsItAtOnce) {
  const int signals[] = {SIGHUP, SIGQUIT, SIGINT, SIGTERM};
  for (size_t i = 0; i < 4; ++i) {
    const int first = signals[i], second = signals[(i + 1) % 4];
    SCOPED_TRACE(strsignal(first));
    EXPECT_EXIT(
        {
          plat_exit_signals_install();
          plat_exit_now_install(late_status);
          raise(first);
          if (plat_exit_requested() != first) _exit(2);
          raise(second);
          _exit(1);
        },
        testing::ExitedWithCode(10 + PLAT_EXIT_SECOND_SIGNAL), "");
  }
}

TEST(ExitRequest, AnExitAskedForInsideTheProgramHasNoDeadline) {
  EXPECT_EXIT(
      {
        plat_exit_signals_install();
        plat_exit_now_install(late_status);
        plat_exit_request();
        plat_exit_deadline_extend(1); // no signal asked: nothing to move
        busy_for(1.5);
        _exit(plat_exit_requested() == -1 ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

} // namespace
