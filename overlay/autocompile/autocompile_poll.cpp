// The emulation thread's side of a run: one prepared module committed per
// frame, the evaluation when the run ended, failure back-off, and shutdown.
#include "overlay/autocompile/autocompile_parts.h"

#include "overlay/capture/overlay_clock.h"
#include "overlay/dispatch/dispatch.h"
#include "overlay/modules/modules.h"

#include <cstdio>

void autocompile_end_run_threads(void);

namespace {
// Hands one module to the loader without holding the lock, so the watch thread can go on taking
// output. commit_active stands for the module between leaving the queue and the end of the commit;
// the prepare thread waits for it, and publish_discard_all refuses meanwhile.
void commit_one(AutocompileRun &run) {
  OverlayPrepared *prepared;
  {
    std::lock_guard<std::mutex> lock(run.lock);
    if (run.ready.empty()) return;
    prepared = run.ready.front();
    run.ready.pop_front();
    run.commit_active++;
  }
  const int loaded = overlay_loader_commit_published(prepared);
  std::lock_guard<std::mutex> lock(run.lock);
  if (loaded <= 0) run.load_fail_run++;
  run.commit_active--;
  run.rescans++;
  run.cv.notify_all();
}

bool run_finished(AutocompileRun &run) {
  if (run.state.load() != AUTOCOMPILE_DONE) return false;
  std::lock_guard<std::mutex> lock(run.lock);
  return run.raw.empty() && run.ready.empty() && !run.preparing && !run.commit_active;
}

void finish_run(AutocompileRun &run) {
  // Joined first, so that no run thread can still change the counters judged below or the ones
  // written without the lock.
  autocompile_end_run_threads();
  bool seen;
  {
    std::lock_guard<std::mutex> lock(run.lock);
    seen = run.shard_result_seen;
  }
  // A run with no result line seen so far gets a second look in the kept output tail before it is
  // judged.
  if (!seen) seen = shard_result_from_tail(run);
  bool failed;
  {
    std::lock_guard<std::mutex> lock(run.lock);
    if (seen) run.shard_fail_total += run.shard_fail;
    // Exit code 0 is not enough: a run also fails without a result line, or with a single failed
    // shard, drop, parse failure or module that did not load.
    failed = run.exit_code.load() != 0 || !seen || run.shard_fail || run.drops_run || run.load_fail_run ||
             run.parse_fail_run;
  }
  run.state.store(AUTOCOMPILE_IDLE);
  overlay_loader_rescan();
  run.rescans++;
  if (failed) {
    autocompile_note_failure();
  } else {
    run.consecutive_fails = 0;
    run.retry_not_before_ms = 0;
  }
}

void warn_broken(AutocompileRun &run) {
  std::string tail;
  {
    std::lock_guard<std::mutex> lock(run.lock);
    const size_t n = run.out_len < 8191 ? run.out_len : 8191;
    tail.assign(run.out + run.out_len - n, n);
  }
  const int code = run.exit_code.load();
  autocompile_set_degraded("overlay autocompile failed %u consecutive runs (last exit %d); nothing is being compiled "
                           "to native code, so overlay execution stays in the interpreter. Check [runtime] "
                           "overlay_autocompile_cmd in game.toml: every path in it must resolve from the process "
                           "working directory.",
                           run.consecutive_fails, code);
  printf("vantrelix: WARNING: overlay autocompile has failed %u consecutive runs (last exit %d).\n"
         "  Nothing is being compiled to native code, so overlay execution stays in the interpreter and\n"
         "  frame times will be far worse than this build is capable of.\n"
         "  Check [runtime] overlay_autocompile_cmd in game.toml: every path in it must resolve from the\n"
         "  process working directory, and the didediiler and tools/compile_overlays.py it names must exist.\n"
         "  Last compiler output:\n%s%s",
         run.consecutive_fails, code, tail.empty() ? "    (no output captured)\n" : tail.c_str(),
         !tail.empty() && tail.back() != '\n' ? "\n" : "");
  fflush(stdout);
}
} // namespace

void autocompile_note_failure(void) {
  AutocompileRun &run = autocompile_run();
  run.fails++;
  if (run.consecutive_fails <= 30) run.consecutive_fails++;
  // The delay doubles from 1 s: failure 1 waits 1 s, failure 3 waits 4 s, failure 9 waits 256 s,
  // and from failure 10 the 300 s limit holds. Capping the doublings at 18 keeps the shift well
  // inside 64 bits.
  const u32 doublings = run.consecutive_fails - 1 < 18 ? run.consecutive_fails - 1 : 18;
  const u64 delay = 1000ull << doublings;
  run.retry_not_before_ms = overlay_now_ms() + (delay < 300000 ? delay : 300000);
  // The warning is given once per process, since even a good run does not reset reported_broken.
  if (run.consecutive_fails >= 3 && !run.reported_broken) {
    run.reported_broken = true;
    warn_broken(run);
  }
}

void autocompile_poll_main(void) {
  if (!autocompile_ready()) return;
  AutocompileRun &run = autocompile_run();
  commit_one(run);
  if (run_finished(run)) finish_run(run);
}

void autocompile_shutdown(void) {
  if (!autocompile_ready()) return;
  AutocompileRun &run = autocompile_run();
  {
    std::lock_guard<std::mutex> lock(run.lock);
    // Set before the join, because the prepare thread may be waiting for a commit that will no
    // longer come.
    run.stop = true;
    run.cv.notify_all();
  }
  autocompile_end_run_threads();
  {
    std::lock_guard<std::mutex> lock(run.lock);
    // publish_discard_all refuses while either count is nonzero, and with the threads gone nothing
    // else would lower them.
    run.preparing = 0;
    run.commit_active = 0;
  }
  publish_discard_all(run);
  run.state.store(AUTOCOMPILE_IDLE);
}
