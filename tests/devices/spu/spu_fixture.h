// A freshly started SPU and audio trace, with helpers for registers, ADPCM
// blocks in sound RAM and rendering.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "devices/spu/spu.h"
#include "devices/spu/audio_trace.h"
#include "devices/spu/cd_audio.h"
#include "devices/spu/spu_state.h"

namespace spu_test {

constexpr u32 kBase = 0x1F801C00u;
constexpr u32 kMainL = 0x1F801D80u;
constexpr u32 kMainR = 0x1F801D82u;
constexpr u32 kKonLo = 0x1F801D88u;
constexpr u32 kKonHi = 0x1F801D8Au;
constexpr u32 kKoffLo = 0x1F801D8Cu;
constexpr u32 kEndxLo = 0x1F801D9Cu;
constexpr u32 kRevBase = 0x1F801DA2u;
constexpr u32 kIrqAddr = 0x1F801DA4u;
constexpr u32 kTransferAddr = 0x1F801DA6u;
constexpr u32 kFifo = 0x1F801DA8u;
constexpr u32 kCtrl = 0x1F801DAAu;
constexpr u32 kStat = 0x1F801DAEu;
constexpr u32 kCdVolL = 0x1F801DB0u;
constexpr u32 kCdVolR = 0x1F801DB2u;
constexpr u32 kCurVol = 0x1F801E00u;

// Voice register address: v's register at byte offset `off` (0, 2, ... 14).
constexpr u32 voice_reg(int v, u32 off) { return kBase + 16u * (u32)v + off; }

class SpuTest : public ::testing::Test {
protected:
  void SetUp() override;

  static void write(u32 addr, u32 v) { spu_write(addr, v); }
  static u32 read(u32 addr) { return spu_read(addr); }
  // One 16-byte ADPCM block at `addr` from header, flags and 28 nibbles.
  static void put_block(u32 addr, u8 header, u8 flags, const std::vector<int> &nibbles);
  // Voice v playing from `addr` at `pitch`, volumes as given, then key-on.
  static void key_on(int v, u32 addr, u16 pitch, u16 adsr_lo, u16 adsr_hi, u16 vol = 0x3FFF);
  static std::vector<s16> render(u32 frames);
  static u64 irq_events();
  static u32 istat_irq9();
};

} // namespace spu_test
