// Read and write in every run mode: the transfer path with its block
// arithmetic and position, the direct path of a device that moves its data
// itself, the control pass before each transfer and the error codes.
#include "tests/translated/bios/files/file_layer_fixture.h"

#include <string>

namespace files_test {
namespace {

constexpr u32 kBuffer = kScratch + 0x1000;
// Two different markers, so that the global error word and the descriptor's own can be told apart
// when only one of them is written.
constexpr u32 kEarlierError = 0x77, kEarlierDeviceError = 0x66;

// Read and write differ in the direct operation and the transfer's a1.
struct Direction {
  // The code is what the transfer operation gets in a1, 1 for read and 2 for write. The direct
  // slot is the operation called instead when the device moves its data itself.
  const char *name;
  u32 routine, code, direct_slot;
};
const Direction kDirections[] = {{"read", kRead, 1, BIOS_DEV(read_op)}, {"write", kWrite, 2, BIOS_DEV(write_op)}};

// Each test sets up its own device, because flags and block size decide the path: 0x10 picks the
// direct operation, 4 makes the transfer count in blocks, and with neither it counts in bytes.
class ReadWriteTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    number_descriptors();
  }
  // Descriptor 1 open write-only on device 0, at `position`.
  void open_device(u32 flags, u32 block_size, u32 position) {
    make_device(0, "dv", flags, block_size);
    // Mode 2 serves for the read tests as well, and their reads succeed, so the routines do not
    // compare the direction with the mode.
    open_by_host(1, 2, 0);
    put_word(fd(1) + BIOS_FD(position), position);
    put_word(fd(1) + BIOS_FD(error), kEarlierDeviceError);
    // Values no call here would store, which show whether the routine wrote the buffer and count
    // words.
    put_word(fd(1) + BIOS_FD(buffer), 0xAAAA);
    put_word(fd(1) + BIOS_FD(count), 0xBBBB);
    put_word(BiosFileLastError, kEarlierError);
  }
};

TEST_F(ReadWriteTest, TheTransferPathCountsBlocksAndMovesThePositionByWhatWasMoved) {
  struct Case {
    const char *what;
    u32 flags, block_size, position, count, v0, error;
    u32 result, position_after, count_seen, last_error;
  };
  // 300 bytes in blocks of 128 give a count of 2, and the 256 bytes moved take the position from
  // 128 to 384. 100 bytes give 0 blocks, and the device is still called. A negative answer leaves
  // the position at 256. 0x80000100 / 128 is 0x01000002 unsigned; a signed division would give
  // 0xFF000002.
  const Case cases[] = {
      {"whole blocks from a block boundary", 4, 128, 128, 300, 256, 0, 256, 384, 2, kEarlierError},
      {"a character device gets bytes", 0, 128, 64, 300, 300, 0, 300, 364, 300, kEarlierError},
      {"nothing moved", 4, 128, 0, 100, 0, 0, 0, 0, 0, kEarlierError},
      {"the device fails", 4, 128, 256, 128, (u32)-5, 16, (u32)-5, 256, 1, 16},
      {"a count with the top bit divides unsigned", 4, 128, 0, 0x80000100u, 0, 0, 0, 0, 0x01000002u, kEarlierError},
  };
  for (const Direction &d : kDirections) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(d.name) + ": " + c.what);
      open_device(c.flags, c.block_size, c.position);
      u32 count_seen = 0;
      // The count word is read while the device runs, since that is when the device depends on it.
      device_answers(0, BIOS_DEV(transfer_op), c.v0, c.error,
                     [&](CPUState &m, const StubCall &s) { count_seen = m.read_word(s.gpr[4] + BIOS_FD(count)); });
      in_all_modes([&](RunMode) {
        EXPECT_EQ(call(d.routine, {1, kBuffer, c.count}), c.result);
        const auto &t = device_calls(0, BIOS_DEV(transfer_op));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].gpr[4], fd(1));
        EXPECT_EQ(t[0].gpr[5], d.code);
        // The device gets the size twice, in bytes in a2 and in blocks, or bytes for a character
        // device, in the descriptor's count word.
        EXPECT_EQ(t[0].gpr[6], c.count) << "the caller's byte count";
        EXPECT_EQ(count_seen, c.count_seen);
        EXPECT_EQ(fd_word(1, BIOS_FD(buffer)), kBuffer);
        EXPECT_EQ(fd_word(1, BIOS_FD(position)), c.position_after);
        EXPECT_EQ(word(BiosFileLastError), c.last_error);
        EXPECT_TRUE(device_calls(0, d.direct_slot).empty());
      });
    }
  }
}

// The position's remainder is unsigned: 0x80000020 is 64 past a boundary
// of 96-byte blocks (signed it would be on one).
TEST_F(ReadWriteTest, ABlockTransferOffABlockBoundaryIsReportedAndRefusedTouchingNoErrorWord) {
  const struct {
    u32 block_size, position;
  } cases[] = {{128, 64}, {96, 0x80000020u}};
  for (const Direction &d : kDirections)
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(c.position));
      open_device(4, c.block_size, c.position);
      in_all_modes([&](RunMode) {
        // The -1 comes with a printed message but no code: both error words keep their earlier
        // values, so a caller cannot learn the reason from them.
        EXPECT_EQ(call(d.routine, {1, kBuffer, 300}), 0xFFFFFFFFu);
        ASSERT_EQ(printed().size(), 1u);
        EXPECT_EQ(printed()[0].format, bios_rom_misaligned);
        EXPECT_EQ(word(BiosFileLastError), kEarlierError);
        EXPECT_EQ(fd_word(1, BIOS_FD(error)), kEarlierDeviceError);
        EXPECT_EQ(fd_word(1, BIOS_FD(buffer)), kBuffer) << "already written";
        // Buffer and count are stored before the position is checked. The count is still the
        // caller's 300 bytes, as the division into 2 blocks comes only after the check.
        EXPECT_EQ(fd_word(1, BIOS_FD(count)), 300u);
        EXPECT_TRUE(device_calls(0, BIOS_DEV(transfer_op)).empty());
      });
    }
}

TEST_F(ReadWriteTest, ABlockSizeOfZeroFailsTheTransferWithError22InBothWords) {
  for (const Direction &d : kDirections) {
    SCOPED_TRACE(d.name);
    // The block flag with a block size of 0 would mean dividing by zero. The routine has to catch
    // that before it works out any remainder, so it fails with a code and without the misalignment
    // message.
    open_device(4, 0, 0);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(d.routine, {1, kBuffer, 300}), 0xFFFFFFFFu);
      EXPECT_EQ(word(BiosFileLastError), 22u);
      EXPECT_EQ(fd_word(1, BIOS_FD(error)), 22u);
      EXPECT_TRUE(device_calls(0, BIOS_DEV(transfer_op)).empty());
      EXPECT_TRUE(printed().empty());
    });
  }
}

TEST_F(ReadWriteTest, ADeviceThatMovesItsDataItselfGetsTheCallersArgumentsAndKeepsThePosition) {
  struct Case {
    u32 v0, error, last_error;
  };
  for (const Direction &d : kDirections) {
    // The device's answer is returned as it is, 0 included. Only a negative one, here -3, copies
    // the descriptor's code to the last error.
    for (const Case &c : {Case{77, 0, kEarlierError}, Case{0, 0, kEarlierError}, Case{(u32)-3, 5, 5}}) {
      SCOPED_TRACE(std::string(d.name) + " " + std::to_string((s32)c.v0));
      // Flags 0x14 have the block bit set too, and position 100 is off a 128-byte boundary, yet
      // nothing is refused: the direct bit is decided first, and neither alignment nor block count
      // matters on that path.
      open_device(0x14, 128, 100);
      device_answers(0, d.direct_slot, c.v0, c.error);
      in_all_modes([&](RunMode) {
        EXPECT_EQ(call(d.routine, {1, kBuffer, 300}), c.v0);
        const auto &direct = device_calls(0, d.direct_slot);
        ASSERT_EQ(direct.size(), 1u);
        EXPECT_EQ(direct[0].gpr[4], fd(1));
        EXPECT_EQ(direct[0].gpr[5], kBuffer);
        EXPECT_EQ(direct[0].gpr[6], 300u);
        EXPECT_EQ(fd_word(1, BIOS_FD(position)), 100u);
        // The markers are still there, so the direct path leaves these fields to the device, just
        // as it does the position.
        EXPECT_EQ(fd_word(1, BIOS_FD(buffer)), 0xAAAAu);
        EXPECT_EQ(fd_word(1, BIOS_FD(count)), 0xBBBBu);
        EXPECT_EQ(word(BiosFileLastError), c.last_error);
        EXPECT_TRUE(device_calls(0, BIOS_DEV(transfer_op)).empty());
      });
    }
  }
}

TEST_F(ReadWriteTest, ANumberOutOfRangeOrAFreeDescriptorIsRefusedWith9BeforeTheControlPass) {
  open_device(0, 0, 0);
  make_device(1, "ctl");
  // Descriptor 3 has bit 0x1000 set, so the control pass would call device 1 if it ran. No call
  // there shows that the number is checked first.
  open_by_host(3, 0x1000, 1);
  for (const Direction &d : kDirections) {
    for (u32 number : {16u, 0xFFFFFFFFu, 4u}) {
      in_all_modes([&](RunMode) {
        EXPECT_EQ(call(d.routine, {number, kBuffer, 1}), 0xFFFFFFFFu);
        EXPECT_EQ(word(BiosFileLastError), 9u);
        EXPECT_TRUE(device_calls(1, BIOS_DEV(control_op)).empty());
      });
    }
  }
}

TEST_F(ReadWriteTest, EveryDescriptorOpenWithBit1000Gets6602BeforeEachTransferAndItsFailureIsKept) {
  // Flags of 0 count in bytes, so the block size of 0 is not divided by and the transfer goes
  // through.
  open_device(0, 0, 0);
  make_device(1, "ctl");
  // Modes 0x1001 and 0x1000 both have the bit. 0x0FFF has every bit below it but not the bit
  // itself, so descriptor 7 must be left out.
  open_by_host(3, 0x1001, 1);
  open_by_host(5, 0x1000, 1);
  open_by_host(7, 0x0FFF, 1);
  std::string order;
  // Each control call fails with code 12 and notes the number of the descriptor it was given, so
  // the string shows both who was called and in what order.
  device_answers(1, BIOS_DEV(control_op), (u32)-1, 12, [&](CPUState &m, const StubCall &c) {
    order += "c" + std::to_string(m.read_word(c.gpr[4] + BIOS_FD(number)));
  });
  device_answers(0, BIOS_DEV(transfer_op), 4, 0, [&](CPUState &, const StubCall &) { order += "t"; });
  for (const Direction &d : kDirections) {
    SCOPED_TRACE(d.name);
    in_all_modes([&](RunMode) {
      order.clear();
      EXPECT_EQ(call(d.routine, {1, kBuffer, 4}), 4u);
      // Ascending descriptor numbers, then the transfer. The failure at descriptor 3 stops neither
      // the call for 5 nor the transfer itself.
      EXPECT_EQ(order, "c3c5t");
      const auto &control = device_calls(1, BIOS_DEV(control_op));
      ASSERT_EQ(control.size(), 2u);
      EXPECT_EQ(control[1].gpr[4], fd(5));
      EXPECT_EQ(control[1].gpr[5], 0x6602u);
      EXPECT_EQ(control[1].gpr[6], 0u);
      EXPECT_EQ(word(BiosFileLastError), 12u) << "though the transfer succeeded";
    });
  }
}

} // namespace
} // namespace files_test
