// A reset drive with a synthetic disc mounted, a reset clock and I_STAT, and
// the guest's side of the four ports.
#pragma once

#include "core/types/types.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace cdrom_test {

using Bytes = std::vector<u8>;

// A one-track data disc whose SYSTEM.CNF boots `serial` (e.g. "SLES_123.45").
std::filesystem::path write_data_disc(const psx_test::TempDir &dir, const std::string &serial);
// Track 1 data (`data_sectors` long), tracks 2 and 3 audio, as a cue sheet.
std::filesystem::path write_mixed_disc(const psx_test::TempDir &dir, u32 data_sectors, u32 audio_sectors);

class CdromTest : public ::testing::Test {
 protected:
  psx_test::TempDir dir;

  void SetUp() override;

 public:
  // No disc: reset with a null path after unmounting.
  static void mount(const std::filesystem::path &image);
  static void unmount();

  static void port(u32 offset, u8 index, u8 value);
  static u8 read_port(u32 offset, u8 index);
  // Parameters, then the command byte.
  static void command(u8 cmd, std::initializer_list<u8> params = {});
  static void ack(u8 bits = 0x1F);
  static u8 irq_flag() { return read_port(3, 1) & 7; }
  // Every byte the response FIFO holds.
  static Bytes response();
  // Runs the drive to absolute cycle `target` the way the scheduler does:
  // steps end on the drive's events.
  static void run_until(u64 target);
  static void run_for(u64 cycles);
  // Runs until an interrupt is latched (at most `limit` cycles); returns the
  // cycle it was latched at, or 0 when none came.
  static u64 run_until_irq(u64 limit);
  static bool i_stat_cd();
};

} // namespace cdrom_test
