// Programs of our own run from RAM on the shipped BIOS, as the public
// hardware test programs run: a disc whose SYSTEM.CNF boots the program,
// the whole program headless in a child process, and an observer on the
// vertical blank that times the frames between the program's start mark
// and its done mark. Guest cycles per CPU second of the process in that
// window, and the rate against the console's clock.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

namespace {

constexpr double kConsoleHz = 33868800.0;
constexpr u32 kStart = 0x54525453u; // "STRT"

double process_cpu_seconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

u32 results_mark() {
  u32 v;
  std::memcpy(&v, memory_get_ram_ptr() + (boot_e2e::kResults & PSX_RAM_MASK), 4);
  return v;
}

// The child's window: from the first vertical blank that finds the start
// mark to the first that finds the done mark.
struct Window {
  double cpu0 = 0, cpu_s = 0;
  u64 cycles0 = 0, cycles = 0;
  bool open = false;
};
Window s_window;

bool on_frame(uint64_t) {
  Window &w = s_window;
  const u32 mark = results_mark();
  if (!w.open && mark == kStart) {
    w.open = true;
    w.cpu0 = process_cpu_seconds();
    w.cycles0 = psx_get_cycle_count();
  }
  if (w.open && mark == boot_e2e::kDone) {
    w.cpu_s = process_cpu_seconds() - w.cpu0;
    w.cycles = psx_get_cycle_count() - w.cycles0;
    return true;
  }
  return false;
}

void report(std::ostream &out) {
  out << "window_ns " << (u64)(s_window.cpu_s * 1e9) << '\n' << "window_cycles " << s_window.cycles << '\n';
}

// One run of the program in a child; false when it did not reach its done
// mark within the frame budget.
bool run_once(const std::vector<u32> &program, double *cpu_s, u64 *cycles) {
  psx_test::TempDir dir;
  psx_test::DiscBuilder disc;
  disc.system_cnf("cdrom:\\GAME.EXE;1").file("GAME.EXE", boot_e2e::ps_x_exe(program)).min_sectors(64);
  psx_test::write_bytes(dir / "game.iso", disc.cooked());
  boot_e2e::RunSpec run;
  run.args = {"--headless", "--memcard-dir", (dir / "cards").string(), "--disc", (dir / "game.iso").string()};
  run.frame_budget = 3000;
  run.watch_vblank = on_frame;
  run.watch_report = report;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) boot_e2e::run_program(dir.path(), run);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  const boot_e2e::Report r = boot_e2e::read_report(dir.path());
  if (r["window_cycles"] == ~0ull || r["window_cycles"] == 0) return false;
  *cpu_s = (double)r["window_ns"] * 1e-9;
  *cycles = r["window_cycles"];
  return true;
}

// The best of the repetitions on a shared machine.
void run_program_bench(benchmark::State &state, const char *source) {
  const psx_test::MipsProgram p =
      psx_test::assemble_mips(psx_test::source_dir(__FILE__) / "asm" / source, boot_e2e::kEntry);
  if (!p.error.empty()) {
    state.SkipWithError(p.error.c_str());
    return;
  }
  double best_s = 0;
  u64 best_cycles = 0;
  for (auto _ : state) {
    double s = 0;
    u64 cycles = 0;
    if (!run_once(p.words, &s, &cycles)) {
      state.SkipWithError("the program did not reach its done mark");
      return;
    }
    state.SetIterationTime(s);
    if (best_s == 0 || s < best_s) best_s = s, best_cycles = cycles;
  }
  const double rate = (double)best_cycles / best_s;
  state.counters["guest_cycles_per_cpu_s"] = rate;
  state.counters["x_console"] = rate / kConsoleHz;
  char label[64];
  std::snprintf(label, sizeof label, "%.1fx the console", rate / kConsoleHz);
  state.SetLabel(label);
}

void BM_InterpComputeProgram(benchmark::State &state) { run_program_bench(state, "compute.s"); }
void BM_InterpPollingProgram(benchmark::State &state) { run_program_bench(state, "poll.s"); }
BENCHMARK(BM_InterpComputeProgram)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InterpPollingProgram)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
