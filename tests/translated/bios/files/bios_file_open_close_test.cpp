// Open, seek and close in every run mode: the descriptor's bookkeeping, what
// the device sees and the error codes.
#include "core/bus/bus.h"
#include "tests/translated/bios/files/file_layer_fixture.h"

#include <array>
#include <string>

namespace files_test {
namespace {

constexpr u32 kPath = kScratch;
// Not zero and not a code these tests expect, so an untouched last error is visible as such.
constexpr u32 kEarlierError = 0x77;

// One device, "ab", sits in row 0, and all descriptors start free with their numbers written. A
// path such as "ab10:FILE" splits into the device name, a unit in hexadecimal (0x10) and the rest,
// which goes to the device.
class OpenCloseTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    number_descriptors();
    make_device(0, "ab", 0x14, 128);
    install_device(0, 0);
    put_text(kPath, "ab10:FILE");
    put_word(BiosFileLastError, kEarlierError);
  }
  // Copies the whole descriptor table out of RAM, so that a change in any field of any descriptor
  // shows up in a comparison.
  std::vector<u8> descriptor_bytes() {
    const u8 *p = memory_get_ram_ptr() + bios_descriptors;
    return std::vector<u8>(p, p + bios_descriptors_size);
  }
};

TEST_F(OpenCloseTest, AnOpenTakesTheFirstFreeDescriptorWhichCountsAsTakenWhileTheDeviceOpens) {
  put_word(fd(0), 1);
  put_word(fd(1), 2);
  std::array<u32, 4> seen{};
  // Runs in place of the device's open and reads the descriptor at that moment. Mode, unit, device
  // and flags must all be filled in by then, because a device may rely on them while opening.
  device_answers(0, BIOS_DEV(open_op), 0, 0, [&](CPUState &m, const StubCall &c) {
    seen = {m.read_word(c.gpr[4] + BIOS_FD(mode)), m.read_word(c.gpr[4] + BIOS_FD(unit)),
            m.read_word(c.gpr[4] + BIOS_FD(device)), m.read_word(c.gpr[4] + BIOS_FD(flags))};
    // Leaves a position behind on purpose. The zero expected afterwards then shows that the open
    // clears it after the device has answered; clearing it only beforehand would leave 0x777.
    poke(c.gpr[4] + BIOS_FD(position), 0x777);
  });
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kOpen, {kPath, 0x201}), 2u) << "the descriptor's own number";
    const auto &open = device_calls(0, BIOS_DEV(open_op));
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].gpr[4], fd(2));
    EXPECT_EQ(text_at(open[0].gpr[5]), "FILE");
    EXPECT_EQ(open[0].gpr[6], 0x201u);
    EXPECT_EQ(seen, (std::array<u32, 4>{0x201, 0x10, bios_device_table, 0x14}));
    EXPECT_EQ(fd_word(2, BIOS_FD(position)), 0u) << "whatever the device left there";
    EXPECT_EQ(fd_word(2, BIOS_FD(mode)), 0x201u);
    EXPECT_EQ(word(BiosFileLastError), kEarlierError);
  });
}

TEST_F(OpenCloseTest, ARefusedOpenCopiesTheDevicesCodeAndFreesTheDescriptorForTheNextOpen) {
  // For an open, a non-zero answer is a refusal, and 16 is the code the device gives with it.
  device_answers(0, BIOS_DEV(open_op), 1, 16);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kOpen, {kPath, 1}), 0xFFFFFFFFu);
    EXPECT_EQ(word(BiosFileLastError), 16u);
    // The mode was set before the device was called, so the refusal has to clear it again. If it
    // did not, the descriptor would stay taken and the second open below would get descriptor 1.
    EXPECT_EQ(fd_word(0, BIOS_FD(mode)), 0u);
    EXPECT_EQ(fd_word(0, BIOS_FD(unit)), 0x10u) << "left as written";
    EXPECT_EQ(fd_word(0, BIOS_FD(device)), bios_device_table);
    EXPECT_EQ(call(kOpen, {kPath, 1}), 0xFFFFFFFFu);
    const auto &open = device_calls(0, BIOS_DEV(open_op));
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1].gpr[4], fd(0)) << "the same descriptor again";
  });
}

TEST_F(OpenCloseTest, WithEveryDescriptorTakenAnOpenFailsWith24AndChangesNoDescriptor) {
  for (u32 n = 0; n < 16; ++n) put_word(fd(n), 1);
  const std::vector<u8> before = descriptor_bytes();
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kOpen, {kPath, 1}), 0xFFFFFFFFu);
    EXPECT_EQ(word(BiosFileLastError), 24u);
    // Compared with the bytes saved before the first run: the failure must come before anything is
    // written to a descriptor.
    EXPECT_TRUE(descriptor_bytes() == before);
    EXPECT_TRUE(device_calls(0, BIOS_DEV(open_op)).empty());
  });
}

TEST_F(OpenCloseTest, APathNoDeviceHasOrANameTooLongFailsWith19) {
  // A device name of 32 characters is refused with the same code as an unknown device, and the
  // device's open is not reached in either case.
  for (const std::string &path : {std::string("zz:FILE"), std::string(32, 'a') + ":FILE"}) {
    SCOPED_TRACE(path);
    put_text(kPath, path);
    put_word(fd(0), 0);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kOpen, {kPath, 1}), 0xFFFFFFFFu);
      EXPECT_EQ(word(BiosFileLastError), 19u);
      EXPECT_EQ(fd_word(0, BIOS_FD(mode)), 0u);
      EXPECT_TRUE(device_calls(0, BIOS_DEV(open_op)).empty());
    });
  }
}

TEST_F(OpenCloseTest, CloseFreesTheDescriptorWhateverTheDeviceAnswers) {
  struct Case {
    u32 v0, error, result, last_error;
  };
  // Success gives the descriptor's number back, here 5. A non-zero answer from the device gives -1
  // and copies its code, but the descriptor is freed all the same, so a failed close cannot be
  // tried again on it.
  for (const Case &c : {Case{0, 0, 5, kEarlierError}, Case{1, 5, 0xFFFFFFFFu, 5}}) {
    // Opened anew for each case, because a close leaves the descriptor free.
    open_by_host(5, 3, 0);
    put_word(BiosFileLastError, kEarlierError);
    device_answers(0, BIOS_DEV(close_op), c.v0, c.error);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kClose, {5}), c.result);
      EXPECT_EQ(word(BiosFileLastError), c.last_error);
      EXPECT_EQ(fd_word(5, BIOS_FD(mode)), 0u);
      ASSERT_EQ(device_calls(0, BIOS_DEV(close_op)).size(), 1u);
      EXPECT_EQ(device_calls(0, BIOS_DEV(close_op))[0].gpr[4], fd(5));
    });
  }
}

TEST_F(OpenCloseTest, SeekAndCloseRefuseANumberOutOfRangeOrAFreeDescriptorWith9) {
  // One number just past the table, one with all bits set, and one in range whose mode is 0.
  for (u32 number : {16u, 0xFFFFFFFFu, 4u}) {
    SCOPED_TRACE(number);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kClose, {number}), 0xFFFFFFFFu);
      EXPECT_EQ(word(BiosFileLastError), 9u);
      // Cleared between the two calls, so the 9 read next can only come from the seek and not be
      // left over from the close.
      put_word(BiosFileLastError, 0);
      EXPECT_EQ(call(kSeek, {number, 0, 0}), 0xFFFFFFFFu);
      EXPECT_EQ(word(BiosFileLastError), 9u);
      EXPECT_EQ(fd_word(4, BIOS_FD(error)), 0u) << "no descriptor's error word";
      EXPECT_TRUE(device_calls(0, BIOS_DEV(close_op)).empty());
    });
  }
}

TEST_F(OpenCloseTest, SeekSetsOrMovesThePositionAndRefusesAnUnknownOrigin) {
  struct Case {
    u32 origin;
    s32 offset;
    u32 result, position;
  };
  // All cases start from position 100. Origin 0 sets the position to 40; origin 1 adds, 100 - 150
  // = -50, and stores it as an unsigned word; origin 2 ignores the offset and returns 100; origin
  // 3 returns -1 and leaves 100 in place.
  const Case cases[] = {
      {0, 40, 40, 40},
      {1, -150, (u32)-50, (u32)-50}, // no bound checked
      {2, 5, 100, 100},              // origin 2 does not move
      {3, 5, 0xFFFFFFFFu, 100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.origin);
    open_by_host(3, 1, 0);
    put_word(BiosFileLastError, kEarlierError);
    put_word(fd(3) + BIOS_FD(position), 100);
    // A marker in the descriptor's own error word: a seek that succeeds must not clear an earlier
    // error there.
    put_word(fd(3) + BIOS_FD(error), 0x66);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kSeek, {3, (u32)c.offset, c.origin}), c.result);
      EXPECT_EQ(fd_word(3, BIOS_FD(position)), c.position);
      const bool refused = c.origin == 3;
      EXPECT_EQ(word(BiosFileLastError), refused ? 22u : kEarlierError);
      // An unknown origin writes 22 to both error words, unlike a bad number, for which only the
      // global one is written.
      EXPECT_EQ(fd_word(3, BIOS_FD(error)), refused ? 22u : 0x66u);
      ASSERT_EQ(printed().size(), refused ? 1u : 0u);
      if (refused) {
        EXPECT_EQ(printed()[0].format, bios_rom_bad_seek);
        EXPECT_EQ(printed()[0].a1, 5u) << "the offset";
        EXPECT_EQ(printed()[0].a2, 3u) << "the origin";
      }
    });
  }
}

} // namespace
} // namespace files_test
