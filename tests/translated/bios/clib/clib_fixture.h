// The BIOS C library under test: the shipped image with the library's guest
// code as listings, byte and text helpers for guest RAM.
#pragma once
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"
#include <string>
#include <vector>

namespace clib_test {

using psx_test::RunMode;
using psx_test::StubCall;

// Routines of the library.
constexpr u32 kUpper = 0xBFC05858u, kLower = 0xBFC05878u, kMemChr = 0xBFC05894u;
constexpr u32 kCat = 0xBFC058C8u, kCopy = 0xBFC0590Cu, kCopyN = 0xBFC05930u;
constexpr u32 kChr = 0xBFC0596Cu, kRChr = 0xBFC0599Cu, kLen = 0xBFC059CCu;
constexpr u32 kCatN = 0xBFC059F4u, kCmp = 0xBFC05A44u, kCmpN = 0xBFC05A68u;
constexpr u32 kStr = 0xBFC05AA4u, kDigit = 0xBFC05E74u, kAbs = 0xBFC05EC4u;
constexpr u32 kDecimal = 0xBFC05ED4u, kPBrk = 0xBFC05F08u, kRunIn = 0xBFC05F48u;
constexpr u32 kRunOut = 0xBFC05FA8u, kToken = 0xBFC06008u, kBlockCopy = 0xBFC0604Cu;
constexpr u32 kBlockClear = 0xBFC06084u, kBlockCompare = 0xBFC060C4u;
constexpr u32 kRandom = 0xBFC060E4u, kSeed = 0xBFC06110u;
constexpr u32 kByteCopy = 0xBFC085D8u, kByteMove = 0xBFC08604u;
constexpr u32 kByteCompare = 0xBFC08674u, kByteFill = 0xBFC086C4u, kEngine = 0xBFC086E8u;

// Guest RAM the tests use, and the stack.
constexpr u32 kA = 0x80040000u, kB = 0x80041000u, kResult = 0x80042000u;
constexpr u32 kStackTop = 0x801FFF00u;

class ClibTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override;
  void put_bytes(u32 address, const std::vector<u8> &bytes);
  std::vector<u8> bytes_at(u32 address, u32 count);
  // A NUL-terminated text (embedded bytes as given, NUL appended).
  void put_text(u32 address, const std::string &text);
  std::string text_at(u32 address);
  // The loads and stores the last run made in guest RAM outside the stack.
  std::vector<psx_test::Access> data_loads() const;
  std::vector<psx_test::Access> data_stores() const;
  static psx_test::RomImageBuilder &rom();
};

} // namespace clib_test
