// The whole program: main's start-up and boot of the shipped BIOS without a
// disc, headless, for a fixed number of frames. An observer on the machine's
// vertical-blank hook (as the boot end-to-end tests use) counts the frames
// and stops the run; guest frames and cycles per CPU second of the process,
// and the frame rate against the console's 60. The run is a child process:
// the boot takes the process over and play ends by leaving it.
#include "core/cpu/cycles.h"
#include "core/hooks/mod_runtime.h"
#include "generated/bios/bios_dispatch.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/test_env.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr double kConsoleFps = 60.0;

struct Figures {
  double cpu_s = 0;
  u64 frames = 0, cycles = 0;
};

struct Watch {
  int pipe_out = -1;
  u64 budget = 0, frames = 0, cycles0 = 0;
  double cpu0 = 0;
};
Watch s_watch;

double process_cpu_seconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void no_dispatch_work(u32) {}
int no_patch(u32, int, u8 *, int) { return 0; }
int no_margin() { return 0; }

// The first frame starts the clock, so the figures are the run's, not the
// start-up's file work.
void on_vblank() {
  Watch &w = s_watch;
  if (w.frames++ == 0) {
    w.cpu0 = process_cpu_seconds();
    w.cycles0 = psx_get_cycle_count();
    return;
  }
  if (w.frames <= w.budget) return;
  const Figures f{process_cpu_seconds() - w.cpu0, w.budget, psx_get_cycle_count() - w.cycles0};
  const bool sent = write(w.pipe_out, &f, sizeof f) == (ssize_t)sizeof f;
  std::_Exit(sent ? 0 : 93);
}
const ModRuntimeHooks kObserver = {no_dispatch_work, on_vblank, no_patch, no_margin};

[[noreturn]] void child(const psx_test::TempDir &dir, int pipe_out, u64 frames) {
  s_watch.pipe_out = pipe_out;
  s_watch.budget = frames;
  const int code = fe_test::run_main_in(dir.path(), {"--headless", "--memcard-dir", (dir / "cards").string()},
                                        bios_registry_compiled(), [] { mod_runtime_hooks_install(&kObserver); });
  std::_Exit(code == 0 ? 92 : code); // play ended before the budget
}

// The child's exit status (-1 when it could not be started or was killed);
// 0 with the figures read.
int run_once(u64 frames, Figures *out) {
  psx_test::TempDir dir;
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    child(dir, fds[1], frames);
  }
  close(fds[1]);
  const bool got = pid > 0 && read(fds[0], out, sizeof *out) == (ssize_t)sizeof *out;
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  if (pid <= 0 || !WIFEXITED(status)) return -1;
  return got ? WEXITSTATUS(status) : std::max(WEXITSTATUS(status), 1);
}

// The no-disc shell for a number of frames: 1,200 (the intro and the
// shell's menu after it), and 120 for a run under a profiler. Best of the
// repetitions on a shared machine.
void BM_WholeProgramShellHeadless(benchmark::State &state) {
  const u64 frames = (u64)state.range(0);
  Figures best{};
  for (auto _ : state) {
    Figures f;
    if (const int status = run_once(frames, &f)) {
      const std::string why = "the run did not reach its frame budget (exit status " + std::to_string(status) + ")";
      state.SkipWithError(why.c_str());
      return;
    }
    state.SetIterationTime(f.cpu_s);
    if (best.cpu_s == 0 || f.cpu_s < best.cpu_s) best = f;
  }
  const double fps = (double)best.frames / best.cpu_s;
  state.counters["guest_frames_per_cpu_s"] = fps;
  state.counters["guest_cycles_per_cpu_s"] = (double)best.cycles / best.cpu_s;
  char label[64];
  std::snprintf(label, sizeof label, "%.1fx the console", fps / kConsoleFps);
  state.SetLabel(label);
}
BENCHMARK(BM_WholeProgramShellHeadless)->Arg(1200)->Arg(120)->ArgName("frames")->UseManualTime()->Iterations(3)
    ->Unit(benchmark::kSecond);

} // namespace
