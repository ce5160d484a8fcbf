/*
 * Runs the whole program under an observer and passes what it saw to the test through files.
 * run_program() fills the static Watch and has the hooks installed; on_dispatch() and on_vblank()
 * then update it until an end condition is met. write_report() saves the counters, VRAM, result
 * area and serial text in the run's directory, from which read_report() rebuilds a Report in the
 * test's own process. The other functions build the disc, its program and its data file.
 */
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/diag/crash_trace.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "devices/spu/spu.h"
#include "frontend/boot/boot.h"
#include "frontend/boot/host_boot.h"
#include "gpu/gpu.h"
#include "tests/config/config_test_util.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

namespace boot_e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Frames a run may go on after it sent itself SIGTERM.
constexpr uint64_t kSigtermFrames = 30;

// What the observer keeps while the machine runs.
struct Watch {
  RunSpec run;
  fs::path dir;
  Clock::time_point reset_at;
  bool started = false, entered = false;
  // A done_frame of 0 means the program has not finished. Frames are counted before they are
  // stored there, so a real value is at least 1.
  uint64_t entry_cycles = 0, entry_ms = 0, frames = 0, done_frame = 0;
  uint64_t display_on_frames = 0, sound_frames = 0;
  std::string serial;
  MmioDevices ports{};
};
Watch s_watch;

uint32_t serial_read(uint32_t P) { return P == 0x1F802000u ? 0x08u : 0u; }
void serial_write(uint32_t P, uint32_t v) {
  if (P == 0x1F802002u) s_watch.serial.push_back((char)(v & 0xFF));
}

uint32_t ram_word(uint32_t addr) {
  const uint8_t *ram = memory_get_ram_ptr();
  const uint32_t o = addr & 0x1FFFFCu;
  return ram[o] | ram[o + 1] << 8 | ram[o + 2] << 16 | (uint32_t)ram[o + 3] << 24;
}

void write_bytes(const fs::path &p, const void *data, size_t bytes) {
  const uint8_t *from = static_cast<const uint8_t *>(data);
  psx_test::write_bytes(p, psx_test::Bytes(from, from + bytes));
}

// Once, at the budget or at the program's own exit.
void write_report() {
  Watch &w = s_watch;
  static bool written = false;
  // finish(), the exit handler and run_program() can all get here in one run; the first call
  // writes and the rest return.
  if (written || w.dir.empty()) return;
  written = true;
  std::ofstream out(w.dir / "report.txt");
  auto put = [&](const char *key, uint64_t v) { out << key << ' ' << v << '\n'; };
  put("frames", w.frames);
  put("entered", w.entered);
  put("entry_cycles", w.entry_cycles);
  put("entry_ms", w.entry_ms);
  put("done_frame", w.done_frame);
  put("display_on_frames", w.display_on_frames);
  put("sound_frames", w.sound_frames);
  GpuDisplayInfo shown{};
  gpu_get_display_info(&shown);
  put("display_on", shown.disabled == 0);
  put("display_x", (uint32_t)shown.display_x);
  put("display_y", (uint32_t)shown.display_y);
  put("display_width", (uint32_t)shown.width);
  put("display_height", (uint32_t)shown.height);
  put("unknown_dispatches", crash_trace_unknown_seq_get());
  put("cfg_threads", ram_word(0xAE88u));
  put("cfg_events", ram_word(0xAE8Cu));
  put("cfg_stack", ram_word(0xAE90u));
  // Extra lines must also be a key and an unsigned number, because read_report() stops at the
  // first pair it cannot parse.
  if (w.run.watch_report) w.run.watch_report(out);
  out.close();
  write_bytes(w.dir / "vram.bin", gpu_get_vram(), 1024 * 512 * 2);
  // The mask turns the guest address into an offset within the 2 MiB of RAM.
  write_bytes(w.dir / "ram.bin", memory_get_ram_ptr() + (kResults & 0x1FFFFFu), 0x1000);
  psx_test::write_file(w.dir / "serial.txt", w.serial);
}

[[noreturn]] void finish() {
  write_report();
  std::fflush(stdout);
  std::exit(0); // the exit handlers write the memory cards back
}

void on_dispatch(uint32_t pc) {
  Watch &w = s_watch;
  if (!w.started) {
    w.started = true;
    w.reset_at = Clock::now();
    if (w.run.serial_port) {
      // Starts from a copy of the installed table, so that only the two expansion handlers change
      // and the other devices keep working.
      w.ports = *g_mmio_devices;
      w.ports.exp2_read = serial_read;
      w.ports.exp2_write = serial_write;
      mmio_devices_install(&w.ports);
    }
    // Registered after start-up's own exit handlers, so it runs before them.
    std::atexit(write_report);
  }
  if (w.run.watch_dispatch) w.run.watch_dispatch(pc);
  // Only the first arrival at kEntry is timed; later dispatches to the same address leave the
  // figures alone.
  if (!w.entered && pc == kEntry) {
    w.entered = true;
    w.entry_cycles = psx_get_cycle_count();
    w.entry_ms = (uint64_t)std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - w.reset_at).count();
  }
}

void on_vblank() {
  Watch &w = s_watch;
  ++w.frames;
  GpuDisplayInfo shown{};
  gpu_get_display_info(&shown);
  w.display_on_frames += shown.disabled == 0;
  // A frame's samples, pulled as the audio output pulls them in a windowed run.
  static int16_t samples[2 * 735];
  // The count is in left and right pairs, which is why the buffer holds twice as many values.
  spu_render(samples, 735);
  bool sound = false;
  for (int16_t s : samples) sound = sound || s != 0;
  w.sound_frames += sound;
  if (!w.done_frame && ram_word(kResults + kMark) == kDone) w.done_frame = w.frames;
  const bool watched_end = w.run.watch_vblank && w.run.watch_vblank(w.frames);
  // The signal is sent once, on the frame after the program finished, and the run then has until
  // kSigtermFrames to end by itself. With done_frame 100 it goes out at frame 101, and frame 131
  // gives status 93. The early return keeps finish() from ending the run with status 0 in the
  // meantime.
  if (w.run.sigterm_when_done && w.done_frame) {
    if (w.frames == w.done_frame + 1) kill(getpid(), SIGTERM);
    if (w.frames > w.done_frame + kSigtermFrames) std::_Exit(93); // the request was not taken
    return;
  }
  // A finished program gets one more frame: done at frame 100, the run ends at 101. The budget
  // also ends a run whose program never finishes.
  if (watched_end || w.frames >= w.run.frame_budget || (w.done_frame && w.frames > w.done_frame)) finish();
}

int no_patch(uint32_t, int, uint8_t *, int) { return 0; }
int no_margin() { return 0; }
const ModRuntimeHooks kObserver = {on_dispatch, on_vblank, no_patch, no_margin};

} // namespace

psx_test::Bytes ps_x_exe(const std::vector<uint32_t> &words) {
  config_test::ExeSpec spec;
  spec.load = spec.pc = kEntry;
  // Rounds the code up to whole 2048-byte sectors: 5 words are 20 bytes and give 2048, 513 words
  // are 2052 bytes and give 4096.
  spec.size = (uint32_t)(words.size() * 4 + 2047) / 2048 * 2048;
  spec.stack_base = 0; // SYSTEM.CNF names the stack
  psx_test::Bytes exe = config_test::make_exe(spec);
  // The code follows the 2048-byte header, and since load address and start address are equal, the
  // first word is the first instruction run.
  for (size_t i = 0; i < words.size(); ++i) config_test::put32(exe, 2048 + 4 * i, words[i]);
  return exe;
}

const std::vector<uint32_t> &test_program() {
  static const psx_test::MipsProgram s_program =
      psx_test::assemble_mips(psx_test::source_dir(__FILE__) / "boot_e2e_exe.s", kEntry);
  // A failed assembly is only printed here; the words are returned regardless.
  if (!s_program.error.empty()) std::fprintf(stderr, "test program: %s\n", s_program.error.c_str());
  return s_program.words;
}

psx_test::Bytes data_file() {
  psx_test::Bytes b(2048);
  // The i >> 8 term keeps the 256-byte blocks from being identical: byte 0 is 0, byte 256 is 1.
  for (size_t i = 0; i < b.size(); ++i) b[i] = (uint8_t)(i * 7 + (i >> 8));
  return b;
}

psx_test::DiscBuilder test_disc() {
  psx_test::DiscBuilder disc;
  char cnf[160];
  // The thread, event and stack values are written as hexadecimal without a prefix.
  std::snprintf(cnf, sizeof cnf, "BOOT = cdrom:\\GAME.EXE;1\r\nTCB = %X\r\nEVENT = %X\r\nSTACK = %08X\r\n", kThreads,
                kEvents, kStack);
  // 64 sectors at least: chdman cannot read back the CHD it makes of a
  // disc much smaller than that.
  disc.text_file("SYSTEM.CNF", cnf).file("GAME.EXE", ps_x_exe(test_program())).file("DATA.BIN", data_file());
  disc.min_sectors(64);
  return disc;
}

uint32_t ram_word(uint32_t addr) {
  const uint8_t *ram = memory_get_ram_ptr();
  const uint32_t o = addr & 0x1FFFFCu;
  return ram[o] | ram[o + 1] << 8 | ram[o + 2] << 16 | (uint32_t)ram[o + 3] << 24;
}

uint16_t ram_half(uint32_t addr) {
  const uint8_t *ram = memory_get_ram_ptr();
  const uint32_t o = addr & 0x1FFFFEu;
  return (uint16_t)(ram[o] | ram[o + 1] << 8);
}

// Never returns, so it has to be called in a child process, as EXPECT_EXIT does. The watch is
// filled before main starts because the hooks read it from their first call.
void run_program(const fs::path &dir, const RunSpec &run) {
  s_watch.run = run;
  s_watch.dir = dir;
  const int code = fe_test::run_main_in(dir, run.args, bios_registry_compiled(),
                                        [] { mod_runtime_hooks_install(&kObserver); });
  write_report(); // play ended by itself: what the machine holds now
  std::fflush(stdout);
  // A clean return from main becomes 92, so a test that expects status 0 fails if play stopped
  // before the observer ended it. Other codes pass through unchanged.
  std::_Exit(code == 0 ? 92 : code); // play ended without the observer
}

uint64_t Report::operator[](const std::string &key) const {
  auto it = values.find(key);
  // A missing key reads as all ones, so a check against a small expected value, 0 included, fails
  // instead of passing by accident.
  return it == values.end() ? ~0ull : it->second;
}

uint32_t Report::result(uint32_t offset) const {
  // With the 0x1000 bytes that write_report() saves, 0xFFC is the last offset that yields a real
  // word.
  if (offset + 4 > results.size()) return 0xDEADDEADu;
  return results[offset] | results[offset + 1] << 8 | results[offset + 2] << 16 | (uint32_t)results[offset + 3] << 24;
}

Report read_report(const fs::path &dir) {
  Report r;
  std::ifstream in(dir / "report.txt");
  std::string key;
  uint64_t v = 0;
  while (in >> key >> v) r.values[key] = v;
  // A file that was not written reads as empty, so a run that died early still gives a Report, one
  // whose lookups return the fallback values.
  auto read = [&](const char *name) { return fs::exists(dir / name) ? psx_test::read_file(dir / name) : ""; };
  const std::string vram = read("vram.bin");
  r.vram.resize(vram.size() / 2);
  // Joins two bytes, low one first: E0 03 becomes 0x03E0. Without the casts a signed char of 0x80
  // or more would spill ones into the high byte.
  for (size_t i = 0; i < r.vram.size(); ++i) r.vram[i] = (uint8_t)vram[2 * i] | (uint8_t)vram[2 * i + 1] << 8;
  const std::string ram = read("ram.bin");
  r.results.assign(ram.begin(), ram.end());
  r.serial = read("serial.txt");
  return r;
}

} // namespace boot_e2e
