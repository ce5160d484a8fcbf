// The reverb unit over its work area.
#include "tests/devices/spu/spu_fixture.h"

#include <cstring>
#include <vector>

namespace spu_test {
namespace {

using SpuReverb = SpuTest;

// The unit's 32 halfword registers follow one another from here, so index 26 lands at 0x1F801DC0 +
// 52 = 0x1F801DF4.
constexpr u32 kRevReg = 0x1F801DC0u;
void rev(int index, u16 v) { spu_write(kRevReg + 2u * (u32)index, v); }

// A small configuration with distinct taps inside a work area at 0x70000.
void configure() {
  // The base register counts in units of 8 bytes, so 0x70000 is written as 0xE000. The write also
  // moves rev_cur to the new base, which the tests rely on.
  spu_write(kRevBase, 0x70000 / 8);
  const u16 regs[32] = {0x0010, 0x0008, 0x7000, 0x4000, 0x3000, 0x2000, 0x1000, 0x6000,
                        0x5000, 0x4000, 0x0100, 0x0110, 0x0040, 0x0044, 0x0048, 0x004C,
                        0x00F0, 0x00F4, 0x0120, 0x0130, 0x0050, 0x0054, 0x0058, 0x005C,
                        0x00E0, 0x00E4, 0x0140, 0x0150, 0x0160, 0x0170, 0x7FFF, 0x7FFF};
  for (int i = 0; i < 32; ++i)
    rev(i, regs[i]);
  spu_write(0x1F801D84u, 0x7FFF);
  spu_write(0x1F801D86u, 0x7FFF);
  // Non-zero history in the area so that every tap contributes.
  for (u32 a = 0x70000; a < 0x72000; a += 2)
    spu_ram_write16(a, (s16)((a * 37u) & 0x3FFF) - 0x2000);
}

TEST_F(SpuReverb, WriteDisabledReadsButLeavesTheAreaAlone) {
  configure();
  // All of sound RAM is copied, so a stray store outside the work area fails the comparison as
  // well.
  std::vector<u8> before(spu_get_ram_ptr(), spu_get_ram_ptr() + SPU_RAM_BYTES);
  reverb_step(10000, -10000, 0);
  EXPECT_EQ(std::memcmp(before.data(), spu_get_ram_ptr(), SPU_RAM_BYTES), 0);
  EXPECT_TRUE(g_spu.rev_out_l != 0 || g_spu.rev_out_r != 0) << "output follows the area";
  EXPECT_EQ(g_spu.rev_cur, 0x70002u);

  // Back to the same starting word, so the second step differs from the first in its write
  // argument.
  g_spu.rev_cur = 0x70000;
  reverb_step(10000, -10000, 1);
  EXPECT_NE(std::memcmp(before.data(), spu_get_ram_ptr(), SPU_RAM_BYTES), 0);
}

TEST_F(SpuReverb, AllRegistersZeroFallOnTheCurrentWord) {
  spu_write(kRevBase, 0x1000);
  // A non-zero seed: the zero read back below must have been stored by the step.
  spu_ram_write16(0x8000, 0x1234);
  spu_ram_write16(0x7FFFE, 0x0777); // the word before rev_cur, wrapped
  reverb_step(20000, 20000, 1);
  EXPECT_EQ(g_spu.rev_out_l, 0);
  EXPECT_EQ(g_spu.rev_out_r, 0);
  EXPECT_EQ(spu_ram_read16(0x8000), 0);
}

TEST_F(SpuReverb, CurrentAddressWraps) {
  struct Case {
    u16 base_units;
    u32 expect;
  } cases[] = {{0x10000 / 8, 0x10000}, {0, 0}};
  for (const Case &c : cases) {
    spu_write(kRevBase, c.base_units);
    // Set after the base, because the base write moves rev_cur. One step adds 2 and gives 0x80000,
    // the end of RAM, which must turn into the base.
    g_spu.rev_cur = 0x7FFFE;
    reverb_step(0, 0, 1);
    EXPECT_EQ(g_spu.rev_cur, c.expect) << c.base_units;
  }
}

TEST_F(SpuReverb, IrqInsideTheWorkArea) {
  configure();
  spu_write(kTransferAddr, 0);
  // The target starts at 0x70A00 and moves 2 bytes a step, so it reaches 0x70A10 in the ninth
  // step: after the first two, within the next eight.
  spu_write(kIrqAddr, (0x70000 + 0x0140 * 8 + 16) / 8); // apf1_l target two steps ahead
  spu_write(kCtrl, 0x8040);
  reverb_step(0, 0, 1);
  reverb_step(0, 0, 1);
  EXPECT_EQ(istat_irq9(), 0u);
  for (int i = 0; i < 8; ++i)
    reverb_step(0, 0, 1);
  EXPECT_EQ(istat_irq9(), 1u);
  EXPECT_EQ(irq_events(), 1u);
  for (int i = 0; i < 8; ++i)
    reverb_step(0, 0, 1);
  EXPECT_EQ(irq_events(), 1u) << "nothing more while the flag is set";
}

} // namespace
} // namespace spu_test
