/*
 * Captures another thread's backtrace on request and turns addresses into symbol names. The thread
 * to be walked must register first; a walker then raises a request number, signals that thread and
 * waits on a semaphore, while the handler fills a shared buffer and echoes the number. A mutex
 * admits one walker at a time, since buffer, counters and semaphore are shared. Symbol lookup
 * stands apart and touches none of that state.
 */
#include "platform/stack_walk/stack_walk.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <errno.h>
#include <execinfo.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <atomic>
#include <mutex>

namespace {

pthread_t s_target;
std::atomic<bool> s_has_target{false};
sem_t s_done;
std::mutex s_walk_lock;
void *s_frames[PLAT_STACK_WALK_MAX];
std::atomic<int> s_frame_count{0};
// The walk the handler answers; a late answer to a timed-out walk is told apart by it.
std::atomic<unsigned> s_request{0}, s_answered{0};

int walk_signal() { return SIGRTMIN + 3; }

void on_walk_signal(int, siginfo_t *, void *) {
  // The interrupted code may be about to read errno, so the handler puts it back.
  const int saved = errno;
  s_frame_count.store(backtrace(s_frames, PLAT_STACK_WALK_MAX), std::memory_order_relaxed);
  // Release order publishes the frames and their count: a walker that acquires this number sees
  // both.
  s_answered.store(s_request.load(std::memory_order_acquire), std::memory_order_release);
  sem_post(&s_done);
  errno = saved;
}

} // namespace

int plat_stack_walk_target_self(void) {
  static std::once_flag once;
  static int result = 0;
  std::call_once(once, [] {
    void *warm[4];
    backtrace(warm, 4); // loads the unwinder now, not inside the handler
    sem_init(&s_done, 0, 0);
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = on_walk_signal;
    sa.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&sa.sa_mask);
    result = sigaction(walk_signal(), &sa, nullptr) == 0 ? 0 : -1;
  });
  if (result != 0) return -1;
  s_target = pthread_self();
  // Set after s_target, so a thread that sees the flag also sees the target written.
  s_has_target.store(true, std::memory_order_release);
  return 0;
}

int plat_stack_walk_has_target(void) { return s_has_target.load(std::memory_order_acquire) ? 1 : 0; }

int plat_stack_walk_is_target(void) { return plat_stack_walk_has_target() && pthread_equal(s_target, pthread_self()); }

int plat_stack_walk(void **frames, int max, int timeout_ms) {
  if (!plat_stack_walk_has_target() || plat_stack_walk_is_target() || max <= 0) return -1;
  std::lock_guard<std::mutex> hold(s_walk_lock);
  while (sem_trywait(&s_done) == 0) {
  } // answers of earlier timed-out walks
  const unsigned request = s_request.fetch_add(1, std::memory_order_acq_rel) + 1;
  if (pthread_kill(s_target, walk_signal()) != 0) return -1;
  struct timespec until;
  clock_gettime(CLOCK_REALTIME, &until);
  until.tv_sec += timeout_ms / 1000;
  // sem_timedwait takes an absolute time: at 10.7 s, 1500 ms gives 11 s and 1200000000 ns, carried
  // below to 12 s and 200000000 ns.
  until.tv_nsec += (long)(timeout_ms % 1000) * 1000000L;
  if (until.tv_nsec >= 1000000000L) {
    until.tv_sec += 1;
    until.tv_nsec -= 1000000000L;
  }
  for (;;) {
    if (sem_timedwait(&s_done, &until) != 0) {
      // The deadline is absolute, so a retry does not lengthen the wait.
      if (errno == EINTR) continue;
      return -1;
    }
    if (s_answered.load(std::memory_order_acquire) == request) break;
  }
  int n = s_frame_count.load(std::memory_order_relaxed);
  if (n > max) n = max;
  for (int i = 0; i < n; ++i) frames[i] = s_frames[i];
  return n;
}

int plat_symbol_of(uintptr_t addr, char *name, size_t size, uintptr_t *displacement, const char **module,
                   uintptr_t *base) {
  if (size) name[0] = 0;
  if (displacement) *displacement = 0;
  if (module) *module = nullptr;
  if (base) *base = 0;
  Dl_info info;
  if (!dladdr(reinterpret_cast<void *>(addr), &info)) return 0;
  if (module) *module = info.dli_fname;
  if (base) *base = reinterpret_cast<uintptr_t>(info.dli_fbase);
  // Module and base stay filled here although no symbol covers addr.
  if (!info.dli_sname || !info.dli_saddr) return 0;
  int status = 0;
  char *plain = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
  const char *shown = status == 0 && plain ? plain : info.dli_sname;
  // At size 0, size - 1 would wrap, so name is left alone.
  if (size) {
    strncpy(name, shown, size - 1);
    name[size - 1] = 0;
  }
  free(plain);
  if (displacement) *displacement = addr - reinterpret_cast<uintptr_t>(info.dli_saddr);
  return 1;
}
