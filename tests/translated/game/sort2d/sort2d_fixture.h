// A machine for the 3D library's 2D sorters: an ordering-table header and
// its table in guest memory, the primitive buffer, and the linker standing
// at its guest address as a stub that links as the guest's does.
#pragma once

#include "translated/game/graphics/guest_game_graphics.h"
#include "tests/support/guest_harness.h"

namespace sort2d_test {

using psx_test::RunMode;

constexpr u32 kLink = 0x80111D0Cu;
constexpr u32 kHeader = 0x80120000u;  // first_entry at +4, depth_base at +8
constexpr u32 kTable = 0x80121000u;
constexpr u32 kDepthBase = 0x1000u;
constexpr u32 kBuffer = 0x80130000u;

class Sort2dTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    put_word(kHeader + 4, kTable);
    put_word(kHeader + 8, kDepthBase);
    fresh_buffer();
    stub(kLink, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      const u32 packet = in.gpr[4], length = in.gpr[7] & 0xFFu;
      const u32 entry = word(in.gpr[5] + 4) + 4 * ((in.gpr[6] & 0xFFFFu) - word(in.gpr[5] + 8));
      put_word(packet, (word(entry) & 0xFFFFFFu) | (length << 24));
      put_word(entry, packet & 0xFFFFFFu);
      c.gpr[2] = packet + 4 + 4 * length;
    });
  }
  // An empty primitive buffer and a cleared table, before each case.
  void fresh_buffer() {
    for (u32 k = 0; k < 0x400; ++k) put_word(kTable + 4 * k, 0x00A00000u + k);
    for (u32 k = 0; k < 16; ++k) put_word(kBuffer + 4 * k, 0);
    put_word(guest_next_primitive, kBuffer);
  }
  void put_byte(u32 addr, u8 v) { cpu.write_byte(addr, v); }
  u32 byte(u32 addr) { return cpu.read_byte(addr) & 0xFFu; }
  u32 entry(u32 depth) { return kTable + 4 * (depth - kDepthBase); }
  // The one link call the sorter made.
  const psx_test::StubCall &link() {
    EXPECT_EQ(stub_calls(kLink).size(), 1u);
    return stub_calls(kLink).front();
  }
};

} // namespace sort2d_test
