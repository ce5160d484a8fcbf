// SIGINT, SIGTERM, SIGHUP (the terminal closed) and SIGQUIT only raise the
// request; a one-shot timer ends the process when the program does not take
// it in time.
#include "platform/exit_request/exit_request.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<int> s_exit_signal{0};
std::atomic<PlatExitNow> s_exit_now{nullptr};
timer_t s_deadline;
std::atomic<bool> s_have_deadline{false};

// A real-time signal of its own, so no alarm() of anyone else is taken
// (SIGRTMIN + 3 walks the main thread's stack).
int deadline_signal(void) { return SIGRTMIN + 4; }

[[noreturn]] void end_now(int why) {
  const PlatExitNow hook = s_exit_now.load();
  _exit(hook ? hook(why) : 0);
}

void arm(unsigned seconds) {
  if (!s_have_deadline.load()) return;
  itimerspec when{};
  when.it_value.tv_sec = (time_t)seconds;
  timer_settime(s_deadline, 0, &when, nullptr);
}

void on_exit_signal(int signo) {
  int expected = 0;
  if (!s_exit_signal.compare_exchange_strong(expected, signo)) end_now(PLAT_EXIT_SECOND_SIGNAL);
  arm(PLAT_EXIT_DEADLINE_SECONDS);
}

void on_deadline(int) {
  if (s_exit_signal.load() > 0) end_now(PLAT_EXIT_LATE);
}

} // namespace

extern "C" void plat_exit_now_install(PlatExitNow hook) { s_exit_now.store(hook); }

extern "C" int plat_exit_signals_install(void) {
  struct sigaction soft{};
  soft.sa_handler = on_exit_signal;
  sigemptyset(&soft.sa_mask);
  int rc = 0;
  for (int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) rc |= sigaction(signo, &soft, nullptr);
  if (!s_have_deadline.load()) {
    struct sigaction late{};
    late.sa_handler = on_deadline;
    sigemptyset(&late.sa_mask);
    sigevent ev{};
    ev.sigev_notify = SIGEV_SIGNAL;
    ev.sigev_signo = deadline_signal();
    if (sigaction(deadline_signal(), &late, nullptr) == 0 && timer_create(CLOCK_MONOTONIC, &ev, &s_deadline) == 0)
      s_have_deadline.store(true);
  }
  return rc == 0 ? 0 : -1;
}

extern "C" int plat_exit_requested(void) { return s_exit_signal.load(std::memory_order_relaxed); }

extern "C" void plat_exit_request(void) {
  int expected = 0;
  s_exit_signal.compare_exchange_strong(expected, -1);
}

extern "C" void plat_exit_deadline_extend(unsigned seconds) {
  if (s_exit_signal.load() > 0) arm(seconds);
}
