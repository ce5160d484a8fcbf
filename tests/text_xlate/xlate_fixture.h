// Translation tests: tables written into a temporary folder, guest RAM of
// the real memory map, a CPU record with the argument registers and the
// stack pointer, the software renderer's VRAM, and the layer's hooks
// installed in the machine.
#pragma once

#include "core/cpu/cpu.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xlate_test {

// Where the tests put strings, and the stack they call with.
constexpr u32 kStr = 0x80100000u;
constexpr u32 kSp = 0x801FF000u;
constexpr u32 kScratch = kSp - 0x900u;

class XlateTest : public ::testing::Test {
 protected:
  psx_test::TempDir dir;
  CPUState cpu{};

  void SetUp() override;
  void TearDown() override;

  // Writes translations/<name>.
  void table(const std::string &name, const std::string &toml);
  // text_xlate_init over the folder; returns what it printed on stderr.
  std::string load(const char *lang = "en");
  // One guest call with the argument registers a0-a3.
  void call(u32 a0, u32 a1 = 0, u32 a2 = 0, u32 a3 = 0);
  // A call that runs the fixed-address passes (every 512th call does).
  void call_with_fixed_passes();
  static void capture(bool on);

  static void put(u32 addr, const std::vector<u8> &bytes);
  static void put(u32 addr, const std::string &bytes) { put(addr, std::vector<u8>(bytes.begin(), bytes.end())); }
  static std::vector<u8> ram(u32 addr, size_t n);
  static std::string report(const char *sub, int size = 1 << 16);
};

using Bytes = std::vector<u8>;
Bytes operator+(Bytes a, const Bytes &b);

std::string hex(const std::vector<u8> &bytes);
std::string hex(const std::string &bytes);

// Whether the text is one JSON value and nothing else.
bool json_parses(const std::string &text);

} // namespace xlate_test
