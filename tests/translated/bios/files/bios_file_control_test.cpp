// Control commands and the device flag test in every run mode.
#include "tests/translated/bios/files/file_layer_fixture.h"

namespace files_test {
namespace {

// Descriptor 2 is open on a device whose flag bit 1 is set, and the last error starts at 0x77, so
// a call that leaves it alone can be told from one that writes it.
class ControlTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    number_descriptors();
    make_device(0, "dv", 0x2);
    open_by_host(2, 0x201, 0);
    put_word(BiosFileLastError, 0x77);
  }
};

TEST_F(ControlTest, Command6601SetsOrClearsModeBit4WithoutTheDevice) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kControl, {2, 0x6601, 5}), 1u);
    // The argument counts only as zero or not: 5 sets the bit, 0x201 becoming 0x205, and 0 clears
    // it again. The other mode bits stay.
    EXPECT_EQ(fd_word(2, BIOS_FD(mode)), 0x205u);
    EXPECT_EQ(call(kControl, {2, 0x6601, 0}), 1u);
    EXPECT_EQ(fd_word(2, BIOS_FD(mode)), 0x201u);
    EXPECT_TRUE(device_calls(0, BIOS_DEV(control_op)).empty());
  });
}

TEST_F(ControlTest, OtherCommandsGoToTheDeviceWhichAcceptsFromZeroUp) {
  struct Case {
    u32 v0, error, result, last_error;
  };
  // The device's answer is reduced to 1 or 0 by its sign: 7 gives 1, not 7. Only the negative one
  // copies the device's code, 22, to the last error.
  for (const Case &c : {Case{0, 0, 1, 0x77}, Case{7, 0, 1, 0x77}, Case{(u32)-1, 22, 0, 22}}) {
    device_answers(0, BIOS_DEV(control_op), c.v0, c.error);
    put_word(BiosFileLastError, 0x77);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kControl, {2, 0x1234, 0x55}), c.result);
      const auto &calls = device_calls(0, BIOS_DEV(control_op));
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].gpr[4], fd(2));
      EXPECT_EQ(calls[0].gpr[5], 0x1234u);
      EXPECT_EQ(calls[0].gpr[6], 0x55u);
      EXPECT_EQ(word(BiosFileLastError), c.last_error);
    });
  }
}

TEST_F(ControlTest, ANumberOutOfRangeOrAFreeDescriptorIsRefusedWith9) {
  // 16 is just past the table, and 4 is in range but has mode 0. The result is -1, while a refusal
  // by the device gives 0, and the check applies even to 0x6601, which needs no device.
  for (u32 number : {16u, 0xFFFFFFFFu, 4u}) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kControl, {number, 0x6601, 1}), 0xFFFFFFFFu);
      EXPECT_EQ(word(BiosFileLastError), 9u);
    });
  }
}

TEST_F(ControlTest, TheFlagTestGivesBit1OfTheDevicesFlags) {
  struct Case {
    u32 number, flags, result;
  };
  // Flags of 3 still give 1, and 0xFFFFFFFD, with every bit but bit 1, gives 0. A number out of
  // range gives 0 although the device has the bit set.
  const Case cases[] = {{2, 0x2, 1}, {2, 0x3, 1}, {2, 0xFFFFFFFDu, 0}, {16, 0x2, 0}, {0xFFFFFFFFu, 0x2, 0}};
  for (const Case &c : cases) {
    put_word(device_record(0) + BIOS_DEV(flags), c.flags);
    in_all_modes([&](RunMode) { EXPECT_EQ(call(kFlagTest, {c.number}), c.result) << c.number << " " << c.flags; });
  }
}

} // namespace
} // namespace files_test
