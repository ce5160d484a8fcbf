// SPU registers by index, the byte-address conversion with its alignment
// and the settling delay's stack words.
#include "tests/translated/game/sound_driver/spu_fixture.h"

#include <gtest/gtest.h>

namespace spu_test {
namespace {

class SpuAccessTest : public SpuTest {
 protected:
  void SetUp() override {
    SpuTest::SetUp();
    load_listing(PSX_LISTING("spu_access.s"), kWriteReg);
    load_listing(PSX_LISTING("spu_delay.s"), kDelay);
  }
};

struct ConvertCase {
  const char *name;
  u32 align, unit, mask, selector, value, result;
  std::vector<PortIo> writes;
};

TEST_F(SpuAccessTest, ConversionAlignsConvertsAndReturnsOrWritesBySelector) {
  const ConvertCase cases[] = {
      {"aligned up", 2, 8, 7, (u32)-2, 0x1001, 0x1008, {}},
      {"already aligned", 2, 8, 7, (u32)-2, 0x1008, 0x1008, {}},
      {"units of an unaligned value", 2, 8, 7, (u32)-1, 0x1001, 0x201, {}},
      {"units of zero", 2, 8, 7, (u32)-1, 0, 0, {}},
      {"units past 16 bits wrap", 2, 8, 7, (u32)-1, 0x80000, 0, {}},
      {"byte value past 16 bits", 2, 8, 7, (u32)-2, 0x80000, 0x80000, {}},
      {"no alignment drops the low bits", 0, 8, 7, (u32)-1, 0x1001, 0x200, {}},
      {"a zero unit only masks", 2, 0, 7, (u32)-2, 0x1001, 0x1000, {}},
      {"voice 5 start address", 2, 8, 7, 8 * 5 + 3, 0x2000, 0x2000, {spu_write(0x56, 0x400)}},
      {"voice 5 repeat address, aligned first", 2, 8, 7, 8 * 5 + 7, 0x1001, 0x1008, {spu_write(0x5E, 0x201)}},
      {"a 16-byte unit", 1, 16, 15, (u32)-2, 0x1001, 0x1010, {}},
  };
  for (const ConvertCase &c : cases) {
    SCOPED_TRACE(c.name);
    conversion(c.align, 3, c.unit, c.mask);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kConvert, {c.selector, c.value}), c.result) << psx_test::run_mode_name(mode);
      EXPECT_EQ(ScriptedPorts::log(), c.writes);
    });
  }
}

struct WriteCase {
  u32 index, value, convert, shift;
  PortIo write;
};

TEST_F(SpuAccessTest, WriteStoresOneHalfWordAsGivenOrInUnits) {
  const WriteCase cases[] = {
      {209, 0x1234, 0, 3, spu_write(0x1A2, 0x1234)},
      {209, 0x1000, 1, 3, spu_write(0x1A2, 0x200)},
      {209, 0x1000, 1, 4, spu_write(0x1A2, 0x100)},
      {8 * 23 + 3, 0x12345, 0, 3, spu_write(0x176, 0x2345)},
      {8 * 23 + 3, 0x80008, 1, 3, spu_write(0x176, 0x0001)},
  };
  for (const WriteCase &c : cases) {
    SCOPED_TRACE(c.index * 0x10 + c.convert);
    conversion(2, c.shift, 8, 7);
    each_mode([&](RunMode mode) {
      call(kWriteReg, {c.index, c.value, c.convert});
      EXPECT_EQ(ScriptedPorts::log(), std::vector<PortIo>{c.write}) << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SpuAccessTest, ReadGivesTheRegisterRawOnlyForMinusOne) {
  ScriptedPorts::script(spu(0x1A2), 0, {0x8123});
  const std::pair<u32, u32> cases[] = {{(u32)-1, 0x8123}, {0, 0x8123u << 3}, {1, 0x8123u << 3}};
  for (const auto &[how, result] : cases) {
    SCOPED_TRACE(how);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kReadReg, {209, how}), result) << psx_test::run_mode_name(mode);
      EXPECT_EQ(ScriptedPorts::log(), std::vector<PortIo>{spu_read(0x1A2)});
    });
  }
}

TEST_F(SpuAccessTest, DelayLeavesItsCounterAndProductBelowTheCallersStack) {
  u32 product = 13;
  for (int i = 0; i < 60; ++i) product *= 13u;
  each_mode([&](RunMode mode) {
    call(kDelay);
    const u32 sp = cpu.gpr[29];
    EXPECT_EQ(word(sp - 8), 60u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(sp - 4), product);
    EXPECT_TRUE(ScriptedPorts::log().empty());
  });
}

} // namespace
} // namespace spu_test
