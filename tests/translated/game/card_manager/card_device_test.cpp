// The card device path, the card layer's kernel-call stubs and the new-card
// acknowledgement, in every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

#include <array>

namespace {

using namespace card_test;
using psx_test::RunMode;

constexpr u32 kBuffer = 0x80102000u;
// X and Y stand where the two digits go. Being letters, they would show in the path if the routine
// left either in place.
constexpr std::array<u8, 6> kTemplate = {'c', 'd', 'X', 'Y', ':', 0};

class CardDeviceTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    for (u32 i = 0; i < kTemplate.size(); ++i) put_byte(guest_card_device_template + i, kTemplate[i]);
  }
  // Reads from one byte before the path to one byte after its NUL: 1 + 6 + 1 = 8 bytes, so a write
  // past either end is caught.
  std::array<u8, 8> around(u32 at) {
    std::array<u8, 8> out{};
    for (u32 i = 0; i < 8; ++i) out[i] = byte(at - 1 + i);
    return out;
  }
};

TEST_F(CardDeviceTest, PathPutsTheChannelsDigitsIntoTheTemplateAtAnyAlignment) {
  // 0x1A gives 1 and 10, and '0' + 10 is ':'. 0xFFFFFFEF is -17: the quotient and the remainder by
  // 16 are both -1, and '0' - 1 is '/'.
  struct Case {
    u32 channel;
    u8 high, low;
  };
  // Division truncates towards zero; the low digit is not limited to 0-9.
  const Case cases[] = {{0x00, '0', '0'}, {0x10, '1', '0'}, {0x1A, '1', ':'}, {0x23, '2', '3'},
                        {0xFFFFFFEFu, '/', '/'}};
  for (const Case &c : cases) {
    for (u32 offset : {0u, 1u, 2u, 3u}) {
      SCOPED_TRACE(std::to_string(c.channel) + " at +" + std::to_string(offset));
      const u32 at = kBuffer + 0x10 + offset;
      // The marks begin 4 bytes before offset 0, so the byte ahead of the path is mark 3 + offset
      // and the one behind it mark 10 + offset, at most 13 of the 16 written.
      for (u32 i = 0; i < 16; ++i) put_byte(kBuffer + 0x0C + i, 0xA0 + i);
      in_all_modes([&](RunMode mode) {
        call(kPath, {c.channel, at});
        const std::array<u8, 8> want = {(u8)(0xA0 + 3 + offset), 'c', 'd', c.high, c.low, ':', 0,
                                        (u8)(0xA0 + 10 + offset)};
        EXPECT_EQ(around(at), want) << psx_test::run_mode_name(mode);
      });
    }
  }
}

TEST_F(CardDeviceTest, StubsPassTheArgumentsToTheirKernelFunction) {
  struct Case {
    u32 stub, vector, fn;
  };
  const Case cases[] = {{0x8012768Cu, 0xA0, 0xAB}, {0x8012769Cu, 0xA0, 0xAC}, {0x801276ACu, 0xB0, 0x4E},
                        {0x801276BCu, 0xB0, 0x50}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stub);
    // Each function answers with its own value, 0x6AB for 0xAB, so a stub that reaches the wrong
    // function is noticed by its result as well as by the log.
    kernel_call(c.vector, c.fn, 0x600u + c.fn);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(c.stub, {0x10, 0x21, 0x80104000u}), 0x600u + c.fn) << psx_test::run_mode_name(mode);
      const auto &calls = kernel_calls(c.vector, c.fn);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].gpr[4], 0x10u);
      EXPECT_EQ(calls[0].gpr[5], 0x21u);
      EXPECT_EQ(calls[0].gpr[6], 0x80104000u);
    });
  }
}

// The routine makes two kernel calls and returns the write's result, 0x4E1. The extra arguments
// 0x55 and 0x66 must not reach the write as its sector or address. The order of the two calls is
// not checked.
TEST_F(CardDeviceTest, AcknowledgementPassesTheChannelAndWritesSector63FromAddressZero) {
  kernel_call(0xB0, 0x4E, 0x4E1u);
  for (u32 channel : {0x00u, 0x10u}) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kAck, {channel, 0x55, 0x66}), 0x4E1u) << psx_test::run_mode_name(mode);
      const auto &ack = kernel_calls(0xB0, 0x50), &write = kernel_calls(0xB0, 0x4E);
      ASSERT_EQ(ack.size(), 1u);
      ASSERT_EQ(write.size(), 1u);
      EXPECT_EQ(ack[0].gpr[4], channel);
      EXPECT_EQ(write[0].gpr[4], channel);
      EXPECT_EQ(write[0].gpr[5], CARD_ACK_SECTOR);
      EXPECT_EQ(write[0].gpr[6], 0u);
    });
  }
}

} // namespace
