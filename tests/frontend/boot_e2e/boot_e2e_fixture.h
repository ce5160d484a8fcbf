// The whole program with the shipped BIOS, run headless in a child process:
// a test disc whose SYSTEM.CNF boots a small program assembled for it, and
// an observer on the machine's own hooks that ends the run after a budget of
// frames (or a frame after the program says it is done) and reports what
// the machine holds then.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/disc_builder.h"

namespace boot_e2e {

namespace fs = std::filesystem;

// The program's results (boot_e2e_exe.s): "DONE" last, the registers it
// was started with, what it got from the file, event and card services,
// the 2,048 bytes it read from the disc, the 256 it read back from the card
// and the card's first directory entry.
constexpr uint32_t kEntry = 0x80010000u, kResults = 0x80100000u, kDone = 0x454E4F44u;
enum ResultWord : uint32_t {
  kMark = 0x00, kSp = 0x04, kA0 = 0x08, kA1 = 0x0C, kGp = 0x10, kRa = 0x14,
  kFd = 0x18, kReadCount = 0x1C, kEvent = 0x20, kFirstWait = 0x24, kSecondWait = 0x28, kStatus = 0x2C,
  kCardCreate = 0x30, kCardWriteFd = 0x34, kCardWritten = 0x38, kCardReadFd = 0x3C, kCardRead = 0x40,
  kCardFirstFile = 0x44, kFileBytes = 0x100, kCardBytes = 0x900, kCardEntry = 0xA00,
};
constexpr uint32_t kStack = 0x801FF000u;
constexpr uint32_t kThreads = 5, kEvents = 12;

// A PS-X EXE of `words` loaded and started at kEntry.
psx_test::Bytes ps_x_exe(const std::vector<uint32_t> &words);
// The test program, assembled once.
const std::vector<uint32_t> &test_program();
// 2,048 bytes the program reads back.
psx_test::Bytes data_file();
// The disc: SYSTEM.CNF (BOOT, TCB, EVENT, STACK), GAME.EXE and DATA.BIN.
psx_test::DiscBuilder test_disc();

// The running machine's guest RAM, little-endian, for the watch hooks.
uint32_t ram_word(uint32_t addr);
uint16_t ram_half(uint32_t addr);

struct RunSpec {
  std::vector<std::string> args; // after the program name
  uint32_t frame_budget = 600;
  // A character port in expansion region 2 that is always ready to send and
  // keeps what it is sent (the console has none; region 2 reads 0 here).
  bool serial_port = false;
  // A frame after the program says it is done the run sends itself
  // SIGTERM instead of ending: the program must then end by itself, with
  // status 0, within a few frames (else the child exits with 93).
  bool sigterm_when_done = false;
  // Further watching, for a test that follows its own program: called on
  // every dispatch and every vertical blank (a true result ends the run at
  // that frame), and for its own report lines. The report is also written
  // when the program stops by itself (a fatal stop exits with 1).
  void (*watch_dispatch)(uint32_t pc) = nullptr;
  bool (*watch_vblank)(uint64_t frame) = nullptr;
  void (*watch_report)(std::ostream &out) = nullptr;
};

// Runs start-up and the boot in this (child) process with `dir` as working
// folder and standard output in dir/stdout.txt; at the end (the budget, or
// the program's own stop) writes dir/report.txt, dir/vram.bin (1024 x 512 half-words), dir/ram.bin (the
// results page) and dir/serial.txt, then exits with 0.
[[noreturn]] void run_program(const fs::path &dir, const RunSpec &run);

struct Report {
  std::map<std::string, uint64_t> values;
  std::vector<uint16_t> vram;
  std::vector<uint8_t> results;
  std::string serial;
  uint64_t operator[](const std::string &key) const;
  uint32_t result(uint32_t offset) const;
  uint16_t pixel(uint32_t x, uint32_t y) const { return vram.at(y * 1024 + x); }
};
// Empty values when the child wrote no report.
Report read_report(const fs::path &dir);

} // namespace boot_e2e
