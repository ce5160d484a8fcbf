// A freshly started MDEC driven through its ports, as the guest drives it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "devices/mdec/mdec.h"

namespace mdec_test {

constexpr u32 kData = 0x1F801820u;
constexpr u32 kStatus = 0x1F801824u;

// Command word bits 27-28.
enum Depth : u32 { kDepth4 = 0, kDepth8 = 1, kDepth24 = 2, kDepth15 = 3 };
constexpr u32 kSigned = 1u << 26;
constexpr u32 kBit15 = 1u << 25;

// A block that is only a DC half-word with this 10-bit value, then end.
std::vector<u16> dc_block(int dc, u32 q = 0);
// Cr, Cb, Y1-Y4, each a DC-only block.
std::vector<u16> dc_macroblock(int cr, int cb, int y);

class MdecTest : public ::testing::Test {
protected:
  void SetUp() override;

  static u32 status() { return mdec_read(kStatus); }
  // Half-words go out two to a word, low first; an odd count pads with 0.
  static void write_halfwords(const std::vector<u16> &h);
  static void decode(u32 depth_and_flags, const std::vector<u16> &h);
  // Row 0 of the upload (C[0][b]) set to `dc_weight`, everything else 0.
  static void upload_dc_scale(u16 dc_weight);
  static void upload_scale(const std::vector<u16> &h);
  static std::vector<u8> read_output(size_t bytes);
  static std::vector<u8> snapshot();
  static MdecDebugState state();
};

} // namespace mdec_test
