// The BIOS start-up against the shipped ROM layout: fakes for every routine
// it calls that lies outside it (kernel table calls included), a log of
// those calls with the POST and interrupt register stores between them,
// and a boot configuration file the fake file calls serve.
#pragma once

#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace startup_test {

constexpr u32 kEntrySp = 0x801FFED0u;            // as the main routine calls the boot entry
constexpr u32 kSequenceSp = kEntrySp - 0xB8u - 0x70u;
constexpr u32 kFatal = 0xBFC06A10u;
constexpr u32 kStart = 0xBFC06C54u;
constexpr u32 kShell = 0x80030000u;
constexpr char kVersionBytes[] = "ver 1.07"; // the 8 bytes the version line copies

class StartupTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override;

  // Host view of guest RAM or ROM at a guest address (fakes only).
  static u8 *host(u32 address);
  static std::string text_at(u32 address, u32 limit = 0x200);

  // Runs the boot entry with the main routine's stack until the executable
  // starts (or, with program_returns_, until the fatal error after it) or a
  // fatal error stops it; in every mode, from a machine with stale bytes
  // where the start-up writes and markers where it must not.
  void boot(const std::function<void()> &check);

  // The log of one run: fakes by name, POST codes and the interrupt
  // register stores in between.
  void note(const std::string &what);
  const std::vector<std::string> &log() const { return log_; }
  void clear_log();
  static std::string hex(u32 v);

  // The boot configuration file: absent (open fails) unless set; the read
  // returns its bytes, or `read_count` when set.
  std::optional<std::string> cfg_file_;
  std::optional<s32> read_count_;
  // The checkpoint's answer at each call (numbered from 1), 0 otherwise:
  // a long jump back with that value.
  std::map<u32, u32> checkpoint_answers_;
  u32 load_result_ = 1;
  bool program_returns_ = false;
  // Filled by the fakes during a run.
  std::vector<u8> version_line_;
  u32 first_sr_ = 0;

  static psx_test::RomImageBuilder s_rom;

 private:
  void install_fakes();
  void stale_machine();
  std::vector<std::string> log_;
  size_t seen_stores_ = 0;
};

} // namespace startup_test
