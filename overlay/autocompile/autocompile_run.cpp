// One compiler run: the child in its own process group, the thread that
// reads its output and the thread that prepares each module it publishes.
#include "overlay/autocompile/autocompile_parts.h"

#include "overlay/capture/overlay_clock.h"
#include "overlay/modules/modules.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

extern char **environ;

namespace {
AutocompileRun s_run;

// This process's environment with the three values the compiler reads; the
// process's own environment is never changed.
std::vector<std::string> child_environment() {
  const AutocompileCommand &cmd = autocompile_command();
  std::vector<std::pair<std::string, std::string>> set;
  // An empty path is left out, so a value inherited from the environment passes through unchanged.
  if (!cmd.cache_dir.empty()) set.emplace_back("PSX_OVERLAY_CACHE_DIR", cmd.cache_dir);
  if (!cmd.captures.empty()) set.emplace_back("PSX_OVERLAY_CAPTURES", cmd.captures);
  set.emplace_back("PSX_OVERLAY_LIVE_AUTOCOMPILE", "1");
  std::vector<std::string> env;
  for (char **e = environ; e && *e; e++) {
    bool replaced = false;
    // The "=" must follow the name directly, so PSX_OVERLAY_CAPTURES_OLD would be kept. The
    // inherited entry has to go because with two entries of one name the child could read the old
    // value.
    for (const auto &kv : set)
      replaced = replaced || (strncmp(*e, kv.first.c_str(), kv.first.size()) == 0 && (*e)[kv.first.size()] == '=');
    if (!replaced) env.emplace_back(*e);
  }
  for (const auto &kv : set) env.push_back(kv.first + "=" + kv.second);
  return env;
}

// Owns fd and closes it. Reads until the output ends or fails with anything but EINTR, and only
// then waits for the exit code, without holding the lock during either wait.
void watch_main(int fd) {
  char block[1024];
  for (;;) {
    const ssize_t n = read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    std::lock_guard<std::mutex> lock(s_run.lock);
    autocompile_take_output(s_run, block, (size_t)n);
  }
  close(fd);
  PlatProcess proc;
  {
    std::lock_guard<std::mutex> lock(s_run.lock);
    proc = s_run.proc;
  }
  const int code = plat_process_wait_exit(&proc);
  std::lock_guard<std::mutex> lock(s_run.lock);
  // Output that ends inside a line counts as a parse failure, which makes finish_run judge the run
  // failed even with exit code 0.
  if (s_run.line_len || s_run.line_overflow) s_run.parse_fail_run++;
  s_run.line_len = 0;
  s_run.line_overflow = false;
  s_run.proc_exited = true;
  s_run.exit_code.store(code);
  // Set under the same lock as the exit code: it lets prepare_main report AUTOCOMPILE_DONE, after
  // which finish_run reads that code.
  s_run.input_done = true;
  s_run.cv.notify_all();
}

u64 micros_now() {
  return (u64)std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Takes one published path at a time and leaves the prepared module for commit_one.
// AUTOCOMPILE_DONE is set only when input has ended, the queue is empty and the last module is
// committed; a stop returns without it and leaves the state to whoever asked for the stop.
void prepare_main() {
  std::unique_lock<std::mutex> lock(s_run.lock);
  for (;;) {
    s_run.cv.wait(lock, [] { return !s_run.raw.empty() || s_run.stop || s_run.input_done; });
    // One module in flight at a time.
    s_run.cv.wait(lock, [] { return s_run.stop || (s_run.ready.empty() && !s_run.commit_active); });
    if (s_run.stop) return;
    if (s_run.raw.empty()) {
      if (!s_run.input_done) continue;
      s_run.state.store(AUTOCOMPILE_DONE);
      return;
    }
    const std::string path = s_run.raw.front();
    s_run.raw.pop_front();
    // Counted before the lock is released, so the module stays visible to run_finished and
    // publish_discard_all while it is in neither queue.
    s_run.preparing++;
    lock.unlock();
    u64 started = micros_now();
    OverlayPrepared *prepared = overlay_loader_prepare_published(path.c_str());
    // Up to three tries in all, 100 ms apart. The clock restarts for each, so the recorded time
    // covers the last try without the waits.
    for (int retry = 0; !prepared && retry < 2; retry++) {
      {
        std::lock_guard<std::mutex> relock(s_run.lock);
        if (s_run.stop) break;
        s_run.prepare_retry++;
      }
      usleep(100 * 1000);
      started = micros_now();
      prepared = overlay_loader_prepare_published(path.c_str());
    }
    const u64 took = micros_now() - started;
    lock.lock();
    s_run.preparing--;
    s_run.prepare_total_us += took;
    s_run.prepare_last_us = took;
    if (took > s_run.prepare_max_us) s_run.prepare_max_us = took;
    if (!prepared) {
      s_run.prepare_fail++;
      s_run.prepare_giveup++;
      s_run.load_fail_run++;
      s_run.cv.notify_all();
      continue;
    }
    s_run.prepare_count++;
    if (s_run.stop) {
      overlay_loader_discard_prepared(prepared);
      s_run.cv.notify_all();
      return;
    }
    s_run.ready.push_back(prepared);
    if (s_run.ready.size() > s_run.ready_highwater) s_run.ready_highwater = (u32)s_run.ready.size();
  }
}

// The caller holds the lock. Lifetime totals and the failure back-off are left alone, and so are
// the two queues, which publish_discard_all has emptied before.
void reset_run_locked() {
  s_run.drops_run = s_run.parse_fail_run = s_run.load_fail_run = 0;
  s_run.ready_highwater = s_run.prepare_count = s_run.prepare_fail = 0;
  s_run.prepare_retry = s_run.prepare_giveup = 0;
  s_run.prepare_total_us = s_run.prepare_max_us = s_run.prepare_last_us = 0;
  s_run.commit_active = 0;
  s_run.input_done = s_run.stop = false;
  s_run.line_len = 0;
  s_run.line_overflow = false;
  s_run.out_len = 0;
  s_run.exit_code.store(-1);
  s_run.shard_ok = s_run.shard_fail = s_run.shard_skipped = 0;
  s_run.shard_result_seen = false;
  s_run.proc_exited = false;
}

void stop_and_join_prepare() {
  {
    std::lock_guard<std::mutex> lock(s_run.lock);
    s_run.stop = true;
    s_run.cv.notify_all();
  }
  if (s_run.prepare_thread) {
    s_run.prepare_thread->join();
    delete s_run.prepare_thread;
    s_run.prepare_thread = nullptr;
  }
}
} // namespace

AutocompileRun &autocompile_run(void) { return s_run; }

int publish_discard_all(AutocompileRun &run) {
  std::lock_guard<std::mutex> lock(run.lock);
  if (run.preparing || run.commit_active) return 0;
  run.raw.clear();
  for (OverlayPrepared *p : run.ready) overlay_loader_discard_prepared(p);
  run.ready.clear();
  run.cv.notify_all();
  return 1;
}

// Returns 1 once both threads run. A 0 from the first three checks costs nothing, while a failed
// start counts as a failed run and lengthens the back-off.
int autocompile_request(void) {
  const AutocompileCommand &cmd = autocompile_command();
  if (cmd.argv.empty() || s_run.state.load() != AUTOCOMPILE_IDLE) return 0;
  if (s_run.retry_not_before_ms && overlay_now_ms() < s_run.retry_not_before_ms) return 0;
  if (!publish_discard_all(s_run)) return 0;
  {
    std::lock_guard<std::mutex> lock(s_run.lock);
    reset_run_locked();
  }
  const std::vector<std::string> env = child_environment();
  // These arrays only point into env and cmd.argv, so both must stay unchanged until the child is
  // started.
  std::vector<const char *> envp, argv;
  for (const std::string &e : env) envp.push_back(e.c_str());
  envp.push_back(nullptr);
  for (const std::string &a : cmd.argv) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  PlatProcess proc;
  if (plat_process_start(argv.data(), cmd.cwd.empty() ? nullptr : cmd.cwd.c_str(), envp.data(), &proc) != 0) {
    autocompile_note_failure();
    return 0;
  }
  {
    std::lock_guard<std::mutex> lock(s_run.lock);
    s_run.proc = proc;
  }
  // Set before the threads start, or a run that ends at once could have its AUTOCOMPILE_DONE
  // overwritten.
  s_run.state.store(AUTOCOMPILE_RUNNING);
  s_run.runs++;
  try {
    s_run.prepare_thread = new std::thread(prepare_main);
    s_run.watch_thread = new std::thread(watch_main, proc.output_fd);
  } catch (...) {
    plat_process_kill_group(&proc);
    // watch_main would close this, but it is not running here: its thread is the last one created.
    close(proc.output_fd);
    plat_process_release(&proc);
    s_run.proc = PlatProcess{0, -1};
    stop_and_join_prepare();
    s_run.state.store(AUTOCOMPILE_IDLE);
    autocompile_note_failure();
    return 0;
  }
  return 1;
}

// Joins both threads and collects the child; its whole group is killed first,
// which ends anything the command left running.
void autocompile_end_run_threads(void) {
  PlatProcess proc;
  {
    std::lock_guard<std::mutex> lock(s_run.lock);
    proc = s_run.proc;
  }
  // Comes before the join: a process still holding the output open would keep watch_main in read,
  // and the join would wait for it.
  plat_process_kill_group(&proc);
  for (std::thread **t : {&s_run.prepare_thread, &s_run.watch_thread}) {
    if (!*t) continue;
    (*t)->join();
    delete *t;
    *t = nullptr;
  }
  std::lock_guard<std::mutex> lock(s_run.lock);
  plat_process_release(&s_run.proc);
  s_run.proc = PlatProcess{0, -1};
}

// Also true in AUTOCOMPILE_DONE, until finish_run has judged the run and set it idle.
int autocompile_busy(void) { return s_run.state.load() != AUTOCOMPILE_IDLE; }
