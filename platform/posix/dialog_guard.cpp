#include "platform/dialog_guard/dialog_guard.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/posix/posix.h"
#include "platform/exit_request/exit_request.h"

namespace {

constexpr int kPollMs = 50;

std::atomic<bool> s_active{false};
pid_t s_parent;
int s_pids[2] = {-1, -1}; // the children write their ids here
std::thread s_watcher;

// In a child forked while a dialog is guarded: only async-signal-safe calls.
// A dialog asked for once the exit was requested (the toolkit trying again
// another way) never shows.
void after_fork_in_child(void) {
  if (!s_active.load(std::memory_order_relaxed)) return;
  s_active.store(false, std::memory_order_relaxed); // its own children are its business
  if (plat_child_dies_with(s_parent) != 0 || plat_exit_requested()) _exit(1);
  const pid_t me = getpid();
  if (write(s_pids[1], &me, sizeof me) != sizeof me) _exit(1);
}

// Still a child of ours, not yet collected: an id the toolkit already
// collected may name some other process by now.
bool ours(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, (id_t)pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

// Learns the dialog children's ids and, once an exit is asked for, kills
// every one of them, those the toolkit starts after the first included.
void watch(void) {
  std::vector<pid_t> children;
  size_t killed = 0;
  while (s_active.load()) {
    pollfd p{s_pids[0], POLLIN, 0};
    if (poll(&p, 1, kPollMs) > 0) {
      pid_t pid;
      while (read(s_pids[0], &pid, sizeof pid) == sizeof pid) children.push_back(pid);
    }
    if (!plat_exit_requested()) continue;
    for (; killed < children.size(); ++killed)
      if (ours(children[killed])) kill(children[killed], SIGKILL);
  }
}

} // namespace

extern "C" void plat_dialog_guard_begin(void) {
  static const int s_registered = pthread_atfork(nullptr, nullptr, after_fork_in_child);
  (void)s_registered;
  if (s_active.load() || pipe2(s_pids, O_CLOEXEC | O_NONBLOCK) != 0) return;
  s_parent = getpid();
  s_active.store(true);
  try {
    s_watcher = std::thread(watch);
  } catch (...) {
    // Without the watcher the child still dies with this process.
  }
}

extern "C" void plat_dialog_guard_end(void) {
  if (!s_active.exchange(false)) return;
  if (s_watcher.joinable()) s_watcher.join();
  close(s_pids[0]);
  close(s_pids[1]);
  s_pids[0] = s_pids[1] = -1;
}
