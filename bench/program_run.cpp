/*
 * Each run forks, and the child sends one Figures struct back through a pipe. The parent closes
 * its write end, reads the struct, then reaps the child and combines both outcomes into one
 * status. Inside the child, hooks installed before play share a single static record: one opens
 * the window, the vertical-blank hook refreshes the running totals, and whichever point ends the
 * window writes them and leaves the process. Repeated runs are then reduced to the one with the
 * least CPU time.
 */
#include "bench/program_run.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "translated/bios/bios_dispatch.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/test_env.h"

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench_run {

namespace {

constexpr double kConsoleHz = 33868800.0;

double clock_seconds(clockid_t id) {
  timespec ts;
  clock_gettime(id, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}
double process_cpu_seconds() { return clock_seconds(CLOCK_PROCESS_CPUTIME_ID); }
// The observer runs on the emulation thread.
double thread_cpu_seconds() { return clock_seconds(CLOCK_THREAD_CPUTIME_ID); }
double wall_seconds() { return clock_seconds(CLOCK_MONOTONIC); }

// Filled in only after the fork, in the child's copy. The parent's copy keeps its defaults, so
// every repetition starts with a closed window and zero frames.
struct Watch {
  Window window;
  int pipe_out = -1;
  bool open = false;
  double cpu0 = 0, wall0 = 0, thread0 = 0;
  u64 cycles0 = 0;
  Figures last; // at the last vertical blank of the window so far
  ModRuntimeHooks hooks{};
};
Watch s_watch;

int no_patch(u32, int, u8 *, int) { return 0; }
int no_margin() { return 0; }

// Leaves through _Exit, so no exit handlers or static destructors run in the forked copy. A short
// write becomes status 93.
[[noreturn]] void send_and_exit(const Figures &f) {
  const bool sent = write(s_watch.pipe_out, &f, sizeof f) == (ssize_t)sizeof f;
  std::_Exit(sent ? 0 : 93);
}

void open_window() {
  Watch &w = s_watch;
  w.open = true;
  w.cpu0 = process_cpu_seconds();
  w.wall0 = wall_seconds();
  w.thread0 = thread_cpu_seconds();
  w.cycles0 = psx_get_cycle_count();
}

void on_vblank() {
  Watch &w = s_watch;
  // The blank that opens the window is not counted: with frames = 2 and no from_pc, the figures go
  // out at the third blank. With from_pc set, blanks are ignored until on_dispatch opens the
  // window.
  if (!w.open) {
    if (!w.window.from_pc) open_window();
    return;
  }
  // The right-hand side is built before the assignment, so last.frames + 1 still reads the
  // previous count.
  w.last = {process_cpu_seconds() - w.cpu0, wall_seconds() - w.wall0, thread_cpu_seconds() - w.thread0,
            w.last.frames + 1, psx_get_cycle_count() - w.cycles0};
  if (w.window.frames && w.last.frames >= w.window.frames) send_and_exit(w.last);
}

// Until its address is reached; then the program's own hook is back.
void (*s_own_dispatch)(u32) = nullptr;
void on_dispatch(u32 pc) {
  // The mask drops the top three address bits, so segment mirrors match: 0x80010000 and 0x00010000
  // differ only by 0x80000000, which masks to 0.
  if (((pc ^ s_watch.window.from_pc) & 0x1FFFFFFFu) != 0) return;
  open_window();
  s_watch.hooks.on_dispatch = s_own_dispatch;
  mod_runtime_hooks_install(&s_watch.hooks);
}

void install_observer() {
  Watch &w = s_watch;
  // Saved before the install below, because on_dispatch later puts this hook back.
  s_own_dispatch = g_mod_runtime_dispatch;
  w.hooks = {w.window.from_pc ? on_dispatch : s_own_dispatch, on_vblank, no_patch, no_margin};
  mod_runtime_hooks_install(&w.hooks);
}

[[noreturn]] void child(const psx_test::TempDir &dir, int pipe_out, const Window &window) {
  s_watch.window = window;
  s_watch.pipe_out = pipe_out;
  // The program's messages stay out of the benchmark's table.
  if (!std::freopen((dir / "stderr.txt").c_str(), "w", stderr)) std::_Exit(94);
  std::vector<std::string> args = {"--memcard-dir", (dir / "cards").string()};
  if (window.paced) {
    // Straight into play, drawn by the software rasteriser as headless
    // runs draw, and presented through SDL's renderer.
    setenv("PSX_VSYNC", "0", 1);
    args.insert(args.end(), {"--no-launcher", "--renderer", "software"});
  } else {
    args.insert(args.begin(), "--headless");
  }
  args.insert(args.end(), window.args.begin(), window.args.end());
  const int code = fe_test::run_main_in(dir.path(), args, bios_registry_compiled(), install_observer);
  // Play ended by itself: the window's figures up to its last frame.
  if (!window.frames && s_watch.last.frames) send_and_exit(s_watch.last);
  // A clean finish without figures must not look like success, so 0 turns into 92.
  std::_Exit(code == 0 ? 92 : code);
}

} // namespace

int run_window(const Window &w, Figures *out) {
  psx_test::TempDir dir;
  int fds[2];
  if (pipe(fds) != 0) return -1;
  // Buffered output would otherwise be copied into the child and could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    child(dir, fds[1], w);
  }
  // While the parent held this end open, read would never see end of file from a child that died
  // without writing.
  close(fds[1]);
  const bool got = pid > 0 && read(fds[0], out, sizeof *out) == (ssize_t)sizeof *out;
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  if (pid <= 0 || !WIFEXITED(status)) return -1;
  // Without a full struct the result is at least 1, even if the child exited with 0.
  return got ? WEXITSTATUS(status) : std::max(WEXITSTATUS(status), 1);
}

void measure(benchmark::State &state, const Window &w) {
  Figures best{};
  for (auto _ : state) {
    Figures f;
    if (const int status = run_window(w, &f)) {
      const std::string why = "the run did not reach the end of its window (exit status " + std::to_string(status) + ")";
      state.SkipWithError(why.c_str());
      return;
    }
    // Manual times count only for benchmarks registered with UseManualTime.
    state.SetIterationTime(w.paced ? f.wall_s : f.cpu_s);
    if (best.cpu_s == 0 || f.cpu_s < best.cpu_s) best = f;
  }
  char label[128];
  if (w.paced) {
    const double thread_share = best.thread_cpu_s / best.wall_s, process_share = best.cpu_s / best.wall_s;
    state.counters["thread_core_share"] = thread_share;
    state.counters["process_core_share"] = process_share;
    std::snprintf(label, sizeof label, "%.1f %% of a core on the emulation thread, %.1f %% for the process, %llu frames",
                  100 * thread_share, 100 * process_share, (unsigned long long)best.frames);
    state.SetLabel(label);
    return;
  }
  // For example, 67,737,600 cycles in 0.5 CPU seconds give 135,475,200 per second, shown as 4.0x.
  const double cycles_per_s = (double)best.cycles / best.cpu_s;
  state.counters["guest_frames"] = (double)best.frames;
  // With callgrind's count of the window: host instructions per guest cycle.
  state.counters["guest_cycles"] = (double)best.cycles;
  state.counters["guest_cycles_per_cpu_s"] = cycles_per_s;
  // The counters round; the window's exact guest time and frames show
  // whether a change moved what the guest saw.
  std::snprintf(label, sizeof label, "%.1fx the console, %llu cycles, %llu frames", cycles_per_s / kConsoleHz,
                (unsigned long long)best.cycles, (unsigned long long)best.frames);
  state.SetLabel(label);
}

} // namespace bench_run
