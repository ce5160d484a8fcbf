// The bus fixture plus a dispatcher: a fixture BIOS back end driving the real
// dispatch loop, empty tables that a test fills with its own rows, and a
// registered game text image equal to the cleared RAM.
#pragma once

#include "core/dispatch/dispatch.h"
#include "core/dispatch/dispatch_game.h"
#include "tests/core/bus/bus_fixture.h"

#include <string>

namespace core_test {

// The game text window as registered: zero bytes, as RAM is after SetUp.
#define FIXTURE_TEXT_LO 0xDF000u
#define FIXTURE_TEXT_SIZE 0x5C800u

class DispatchTest : public BusTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Rows must outlive the test: keep them in static storage.
  static void set_bios_rows(const PsxBiosDispatchEntry *rows, u32 count);
  static void set_game_rows(const PsxGameDispatchEntry *rows, u32 count, const PsxCodeRange *ranges,
                            u32 range_count);
  // Kernel words at 0x108/0x110/0x114: a process block and `slots` thread blocks.
  void set_up_kernel_threads(u32 slots);
  static u32 tcb_address(u32 slot);
  void put_word(u32 addr, u32 v) { cpu.write_word(addr, v); }
  u32 word(u32 addr) { return cpu.read_word(addr); }
};

extern const PsxBiosImage kFixtureImage;
extern const PsxBiosBackend kFixtureBackend;

// Result of running something that must end the process.
struct Halt {
  int exit_code; // -1 if it returned or died otherwise
  std::string err;        // what it wrote on standard error
  std::string crash_file; // psx_crash.txt, "" when absent
};

// Runs `body` in a forked child whose working directory is a fresh folder.
Halt run_to_halt(void (*body)(CPUState *cpu), CPUState *cpu);

} // namespace core_test
