// Translated code, dispatch and the interpreter against their targets, in
// one run. Every pair is measured side by side, round after round, and the
// median of the rounds is printed, so a noisy machine moves both sides.
//
//   build/bench/bench/psx_xlate_ratios [rounds]
//
// `psx_xlate_ratios --run <workload> <times>` runs one workload alone (reg,
// plain-reg, mem, plain-mem, sine, calls, calls-large, calls-bios, interp),
// for a profiler.
//
// Build it in Release (-O3, no sanitizers) for figures that mean anything:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release
//     -DPSX_SANITIZE=OFF -DPSX_BUILD_TESTS=ON -DPSX_BUILD_BENCH=ON
//   cmake --build build/bench --target psx_xlate_ratios
#include "bench/xlate_bench.h"

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/cpu/le.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/dispatch_game.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/irq/irq.h"
#include "translated/bios/bios_dispatch.h"
#include "translated/kit/xl_tables.h"
#include "core/hle/hle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

extern "C" void func_8013A000(CPUState *cpu);
extern "C" void func_8013A040(CPUState *cpu);
extern "C" void func_8010AEC8(CPUState *cpu);

namespace {

using namespace xlate_bench;

constexpr double kConsoleHz = 33868800.0;
constexpr u32 kBuf = 0x80120000u, kWords = 4096;
constexpr u32 kInterpLoop = 0x80180040u; // a dirty page: the interpreter runs it
// Both go into routines that decrement before they test for zero, so a count must be at least 1: a
// 0 would wrap and run 2^32 turns.
constexpr u32 kLoopTurns = 4096, kCalls = 1024;

CPUState s_cpu;
u32 s_host_words[kWords];
// 1025 entries and not 1024, because plain_sine reads entry 1024, the peak, for the angles 1024
// and 3072.
s16 s_quarter[1025];

// No device event: the catch-up costs only its 16,384-cycle horizon.
u32 no_event() { return 0xFFFFFFFFu; }
void no_advance(u32) {}
const PsxDeviceClock k_quiet_clock[] = {{no_event, no_advance, nullptr}};

// The dispatch setters are given pointers into these vectors, so they are filled once and not
// resized afterwards.
struct Tables {
  std::vector<PsxGameDispatchEntry> game, game_large;
  std::vector<PsxCodeRange> ranges;
  std::vector<PsxBiosDispatchEntry> bios;
  std::vector<u8> image;
};

Tables &tables() {
  static Tables t = [] {
    Tables t;
    XlSink s;
    add_rows(s);
    std::vector<XlGameRow> rows = s.game;
    xl_game_rows_build(rows, t.game, t.ranges);
    t.game_large = t.game;
    // Filler functions elsewhere in the text window, as many as the game has.
    for (u32 i = 0; i < 11855; ++i) t.game_large.push_back({0x800E0000u + 8 * i, 0, 0, 1, nullptr});
    // The benchmark's own rows were put in first but have the highest addresses, so the list needs
    // sorting: the last filler is at 0x800F7270, the first routine at 0x8013A000. The mask drops
    // the segment bits, so the order is by physical address.
    std::sort(t.game_large.begin(), t.game_large.end(), [](const auto &a, const auto &b) {
      return (a.address & 0x1FFFFFFFu) < (b.address & 0x1FFFFFFFu);
    });
    t.bios = s.bios;
    for (u32 i = 0; i < 3989; ++i) t.bios.push_back({0x1FC00000u + 16 * i, nullptr});
    std::sort(t.bios.begin(), t.bios.end(), [](const auto &a, const auto &b) { return a.key < b.key; });
    t.image.assign(kCodeBytes, 0);
    return t;
  }();
  return t;
}

void put_word(u32 addr, u32 v) { psx_le_put32(memory_get_ram_ptr() + (addr & PSX_RAM_MASK), v); }

// Resets come first, then guest data and code are written, and the dispatch tables go in near the
// end. The RAM writes here go straight to the array and not through guest stores.
void set_up() {
  psx_device_clocks_install(k_quiet_clock, 1);
  psx_cycles_reset_for_boot();
  psx_cpu_reset(&s_cpu);
  psx_icache_reset();
  interrupts_init();
  dirty_ram_reset_for_boot();
  for (u32 i = 0; i < kWords; ++i) {
    s_host_words[i] = i * 0x9E3779B9u;
    put_word(kBuf + 4 * i, s_host_words[i]);
  }
  for (u32 i = 0; i <= 1024; ++i) {
    // A full turn is 4096 steps and 1.0 is 4096, so entry 512 is 2896 and entry 1024 is 4096.
    s_quarter[i] = (s16)std::lround(4096.0 * std::sin(i * M_PI / 2048.0));
    const u32 a = 0x8013416Cu + 2 * i;
    memory_get_ram_ptr()[a & PSX_RAM_MASK] = (u8)s_quarter[i];
    memory_get_ram_ptr()[(a + 1) & PSX_RAM_MASK] = (u8)((u16)s_quarter[i] >> 8);
  }
  const std::vector<u32> words = mem_loop_words();
  // The loop's only branch is PC-relative, so the same words also work at this address.
  for (u32 i = 0; i < words.size(); ++i) put_word(kInterpLoop + 4 * i, words[i]);
  Tables &t = tables();
  // The registered image is all zeros: the routines there exist as host code, and set_up writes no
  // MIPS words at kCodeLo.
  dirty_ram_register_text_image(kCodeLo & PSX_RAM_MASK, t.image.data(), kCodeBytes);
  psx_bios_activate(&ReduZERE_psx_bios_backend);
  ReduZERE_dispatch_table_set(t.bios.data(), (u32)t.bios.size());
  psx_game_dispatch_tables_set(t.game.data(), (u32)t.game.size(), t.ranges.data(), (u32)t.ranges.size());
  psx_devices_service_to_now();
}

// Host seconds per unit of work (the fastest of many short samples, so that
// a busy machine shows less), and guest cycles charged per unit.
struct Sample {
  double seconds, guest_cycles;
};

// f must do the same units_per_call of work on each call. Batches of eight calls run until 30 ms
// have passed, with at least one batch; the time comes from the fastest batch, while guest cycles
// are the mean over all the calls.
Sample measure(const std::function<void()> &f, double units_per_call) {
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  const u64 c0 = psx_get_cycle_count();
  double best = 1e30, calls = 0;
  do {
    const auto t0 = clock::now();
    for (int i = 0; i < 8; ++i) f();
    best = std::min(best, std::chrono::duration<double>(clock::now() - t0).count() / 8);
    calls += 8;
  } while (clock::now() - start < std::chrono::milliseconds(30));
  return {best / units_per_call, (double)(psx_get_cycle_count() - c0) / (calls * units_per_call)};
}

// Takes a copy because it sorts; v must not be empty. Nine rounds give element 4, the middle one;
// four give element 2, the upper of the two middle ones.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Every result goes here, so that no side is optimised away.
volatile u32 s_sink;
void keep(u32 v) { s_sink = s_sink + v; }

// Calls the host function directly, without dispatch. gpr 4 is a0, 31 is ra and 2 is v0; a0 must
// be loaded each time because the loop counts it down to zero.
void translated_reg_loop() {
  s_cpu.gpr[4] = kLoopTurns;
  s_cpu.gpr[31] = 0;
  s_cpu.pc = 0;
  func_8013A000(&s_cpu);
  keep(s_cpu.gpr[2]);
}

void translated_mem_loop() {
  s_cpu.gpr[4] = kBuf;
  s_cpu.gpr[5] = kWords;
  s_cpu.gpr[31] = 0;
  s_cpu.pc = 0;
  func_8013A040(&s_cpu);
  keep(s_cpu.gpr[2]);
}

// Goes through psx_dispatch, so one body serves both kMemLoop and kInterpLoop, and the two samples
// differ only in the address entered.
void dispatched_mem_loop(u32 at) {
  s_cpu.gpr[4] = kBuf;
  s_cpu.gpr[5] = kWords;
  s_cpu.gpr[31] = 0;
  psx_dispatch(&s_cpu, at);
  keep(s_cpu.gpr[2]);
}

// 4096 / 16 = 256 angles over one full turn, the 256 units that main passes to measure.
void translated_sines() {
  for (u32 a = 0; a < 4096; a += 16) {
    s_cpu.gpr[4] = a;
    s_cpu.gpr[31] = 0;
    s_cpu.pc = 0;
    func_8010AEC8(&s_cpu);
    keep(s_cpu.gpr[2]);
  }
}

void plain_sines() {
  for (u32 a = 0; a < 4096; a += 16) keep((u32)plain_sine(s_quarter, a));
}

// The caller routine never clears v0, so the callee's 1024 increments go on top of whatever v0
// held before; the sum is only fed to keep.
void calls(u32 caller) {
  s_cpu.gpr[4] = kCalls;
  s_cpu.gpr[31] = 0;
  psx_dispatch(&s_cpu, caller);
  keep(s_cpu.gpr[2]);
}

void use_game_table(bool large) {
  Tables &t = tables();
  const auto &rows = large ? t.game_large : t.game;
  psx_game_dispatch_tables_set(rows.data(), (u32)rows.size(), t.ranges.data(), (u32)t.ranges.size());
}

// value is already scaled to unit for printing. met is decided where the row is made, and rows
// with no target pass true.
struct Row {
  std::string what;
  double value;
  const char *unit;
  const char *target;
  bool met;
};

void print(const std::vector<Row> &rows) {
  std::printf("%-46s %12s   %s\n", "", "measured", "target");
  for (const Row &r : rows)
    std::printf("%-46s %9.2f %-4s  %-28s %s\n", r.what.c_str(), r.value, r.unit, r.target, r.met ? "met" : "NOT MET");
}

} // namespace

// Returns the process exit code: 0 once the workload has run, 2 for an unknown name. A times of
// zero or less, or text that atol reads as 0, runs nothing and still gives 0.
int run_alone(const std::string &name, long times) {
  struct Workload {
    const char *name;
    void (*run)();
  };
  static const Workload k_workloads[] = {
      {"reg", translated_reg_loop},
      {"plain-reg", [] { keep(plain_reg_loop(kLoopTurns)); }},
      {"mem", translated_mem_loop},
      {"plain-mem", [] { keep(plain_mem_loop(s_host_words, kWords)); }},
      {"sine", translated_sines},
      {"calls", [] { calls(kCaller); }},
      {"calls-large", [] { use_game_table(true); calls(kCaller); }},
      {"calls-bios", [] { calls(kBiosCaller); }},
      {"interp", [] { dispatched_mem_loop(kInterpLoop); }},
  };
  for (const Workload &w : k_workloads) {
    if (name != w.name) continue;
    for (long i = 0; i < times; ++i) w.run();
    return 0;
  }
  std::fprintf(stderr, "psx_xlate_ratios: no workload \"%s\"\n", name.c_str());
  return 2;
}

int main(int argc, char **argv) {
  set_up();
  // Needs exactly two arguments after --run; with any other count the option text goes to atoi as
  // the number of rounds, gives 0 and is raised to 1.
  if (argc == 4 && std::string(argv[1]) == "--run") return run_alone(argv[2], std::atol(argv[3]));
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::vector<double> reg, mem, sine, game_small, game_large, bios, interp, reg_hz, mem_hz, interp_hz;
  double mem_cyc = 0, interp_cyc = 0;
  for (int r = 0; r < rounds; ++r) {
    const Sample tr = measure(translated_reg_loop, kLoopTurns);
    const Sample pr = measure([] { keep(plain_reg_loop(kLoopTurns)); }, kLoopTurns);
    reg.push_back(tr.seconds / pr.seconds);
    // Both figures are per turn, so the quotient is guest cycles per host second: 6 cycles in 2 ns
    // would be 3e9.
    reg_hz.push_back(tr.guest_cycles / tr.seconds);

    const Sample tm = measure(translated_mem_loop, kWords);
    const Sample pm = measure([] { keep(plain_mem_loop(s_host_words, kWords)); }, kWords);
    mem.push_back(tm.seconds / pm.seconds);
    mem_hz.push_back(tm.guest_cycles / tm.seconds);

    const Sample ts = measure(translated_sines, 256);
    const Sample ps = measure(plain_sines, 256);
    sine.push_back(ts.seconds / ps.seconds);

    use_game_table(false);
    game_small.push_back(measure([] { calls(kCaller); }, kCalls).seconds * 1e9);
    use_game_table(true);
    game_large.push_back(measure([] { calls(kCaller); }, kCalls).seconds * 1e9);
    bios.push_back(measure([] { calls(kBiosCaller); }, kCalls).seconds * 1e9);
    // The small table goes back in before kMemLoop is dispatched, so the interpreter ratio does
    // not include a lookup in the large one.
    use_game_table(false);

    const Sample dt = measure([] { dispatched_mem_loop(kMemLoop); }, kWords);
    const Sample di = measure([] { dispatched_mem_loop(kInterpLoop); }, kWords);
    interp.push_back(di.seconds / dt.seconds);
    interp_hz.push_back(di.guest_cycles / di.seconds);
    mem_cyc = dt.guest_cycles;
    interp_cyc = di.guest_cycles;
  }
  std::printf("psx_xlate_ratios: median of %d rounds, each pair side by side\n", rounds);
  std::printf("guest cycles per loop turn: translated %.2f, interpreted %.2f%s\n\n", mem_cyc, interp_cyc,
              std::fabs(mem_cyc - interp_cyc) < 0.01 ? "" : " (they should be equal)");
  const double r = median(reg), m = median(mem), s = median(sine), gs = median(game_small), gl = median(game_large),
               b = median(bios), i = median(interp), rh = median(reg_hz), mh = median(mem_hz), ih = median(interp_hz);
  Tables &t = tables();
  const std::string small = "call + return, game table of " + std::to_string(t.game.size()) + " rows",
                    large = "call + return, game table of " + std::to_string(t.game_large.size()) + " rows",
                    rom = "call + return, BIOS table of " + std::to_string(t.bios.size()) + " rows";
  // Targets are tested on the unscaled medians and not on the rounded text. Five times the console
  // clock is 169,344,000, so the last row passes slightly before the 170 M row does.
  print({
      {"translated register loop / plain C++", r, "x", "<= 5x (goal 3x)", r <= 5},
      {"translated memory loop / plain C++", m, "x", "<= 5x (goal 3x)", m <= 5},
      {"sine leaf 0x8010AEC8 / plain C++", s, "x", "(no target)", true},
      {small, gs, "ns", "< 40 ns (goal 20 ns)", gs < 40},
      {large, gl, "ns", "< 40 ns (goal 20 ns)", gl < 40},
      {rom, b, "ns", "< 40 ns (goal 20 ns)", b < 40},
      {"interpreter / translated, memory loop", i, "x", "(same guest cycles)", true},
      {"guest cycles per host s, register loop", rh / 1e9, "G", ">= 1.5 G", rh >= 1.5e9},
      {"guest cycles per host s, memory loop", mh / 1e9, "G", ">= 1.5 G", mh >= 1.5e9},
      {"interpreter guest cycles per host s", ih / 1e6, "M", ">= 170 M (goal 340 M)", ih >= 170e6},
      {"interpreter / console clock", ih / kConsoleHz, "x", ">= 5x (goal 10x)", ih >= 5 * kConsoleHz},
  });
  // Zero even when a row says NOT MET: the targets are reported and not enforced.
  return 0;
}
