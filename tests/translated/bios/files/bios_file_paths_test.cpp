// The device operation, the path operation and the two-path operation in
// every run mode: the borrowed descriptor, what the device gets, the error
// codes.
#include "tests/translated/bios/files/file_layer_fixture.h"

namespace files_test {
namespace {

// The second path starts 0x80 bytes after the first, so the two texts do not overlap.
constexpr u32 kPath = kScratch, kSecondPath = kScratch + 0x80;

// Two devices are registered, so the tests can tell which path's device is used. Descriptor 0 is
// open throughout, and the operations have to borrow another one.
class PathOpsTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    number_descriptors();
    make_device(0, "ab");
    make_device(1, "cd");
    install_device(0, 0);
    install_device(1, 1);
    open_by_host(0, 1, 0); // the first free one is 1
    put_word(BiosFileLastError, 0x77);
  }
  // The mode words of every descriptor.
  std::vector<u32> modes() {
    // Since the mode decides whether a descriptor is taken, this list shows at once that none was
    // taken or freed.
    std::vector<u32> out;
    for (u32 n = 0; n < 16; ++n) out.push_back(fd_word(n, BIOS_FD(mode)));
    return out;
  }
};

TEST_F(PathOpsTest, ThePathAndDeviceOperationsBorrowAFreeDescriptorAndAnswerOneOrZero) {
  struct Op {
    const char *name;
    u32 routine, slot;
  };
  struct Case {
    u32 v0, error, result, last_error;
  };
  // Taken once, before any operation runs; each case must end with the same sixteen modes.
  const std::vector<u32> modes_before = modes();
  const Op ops[] = {{"path operation", kPathOp, BIOS_DEV(path_op)}, {"device operation", kDeviceOp, BIOS_DEV(device_op)}};
  for (const Op &op : ops) {
    // Zero from the device is success and becomes 1. Any other answer, here 3, becomes 0 and
    // copies the device's code, 2.
    for (const Case &c : {Case{0, 0, 1, 0x77}, Case{3, 2, 0, 2}}) {
      SCOPED_TRACE(op.name);
      put_text(kPath, "ab10:FILE");
      put_word(BiosFileLastError, 0x77);
      // Starts at 1, so the 0 expected below can only come from the handler having read the
      // borrowed descriptor.
      u32 mode_seen = 1;
      // Reads the mode while the device is being called. It is still 0 then, so another search
      // made by the device would find the same descriptor.
      device_answers(0, op.slot, c.v0, c.error,
                     [&](CPUState &m, const StubCall &s) { mode_seen = m.read_word(s.gpr[4] + BIOS_FD(mode)); });
      in_all_modes([&](RunMode) {
        EXPECT_EQ(call(op.routine, {kPath}), c.result);
        const auto &calls = device_calls(0, op.slot);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].gpr[4], fd(1));
        if (op.slot == BIOS_DEV(path_op)) {
          EXPECT_EQ(text_at(calls[0].gpr[5]), "FILE") << "the rest of the path";
        }
        EXPECT_EQ(mode_seen, 0u) << "borrowed, not taken";
        // Unit and device stay behind in the descriptor after the call, so those fields say
        // nothing about whether it is in use.
        EXPECT_EQ(fd_word(1, BIOS_FD(unit)), 0x10u);
        EXPECT_EQ(fd_word(1, BIOS_FD(device)), bios_device_table);
        EXPECT_EQ(modes(), modes_before);
        EXPECT_EQ(word(BiosFileLastError), c.last_error);
      });
    }
  }
}

TEST_F(PathOpsTest, APathWithoutItsDeviceOrWithoutAFreeDescriptorFails) {
  struct Case {
    const char *path;
    bool table_full;
    u32 error;
  };
  // With free descriptors the unknown device gives 19. With a known device and no free descriptor
  // the code is 24, so the two causes stay distinct.
  for (const Case &c : {Case{"zz:FILE", false, 19}, Case{"ab:FILE", true, 24}}) {
    SCOPED_TRACE(c.path);
    put_text(kPath, c.path);
    put_text(kSecondPath, c.path);
    // Descriptor 0 is open already, so filling 1 to 15 leaves none free; the other case frees them
    // again.
    for (u32 n = 1; n < 16; ++n) put_word(fd(n), c.table_full ? 1 : 0);
    for (u32 routine : {kPathOp, kDeviceOp, kTwoPath}) {
      in_all_modes([&](RunMode) {
        // All three routines get both paths; the two that work on one path are simply called with
        // an extra argument.
        EXPECT_EQ(call(routine, {kPath, kSecondPath}), 0u) << std::hex << routine;
        EXPECT_EQ(word(BiosFileLastError), c.error);
        // Whatever the mode was before the failure, it must be the same after it.
        EXPECT_EQ(fd_word(1, BIOS_FD(mode)), c.table_full ? 1u : 0u);
      });
    }
  }
}

TEST_F(PathOpsTest, TheTwoPathOperationServesBothPathsWithOneDescriptor) {
  put_text(kPath, "ab10:OLD");
  put_text(kSecondPath, "cd10:NEW");
  // With a single free descriptor the call can succeed only if both paths share it, which is why
  // a0 and a2 are the same address below.
  for (u32 n = 2; n < 16; ++n) put_word(fd(n), 1); // one free descriptor left
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kTwoPath, {kPath, kSecondPath}), 1u);
    const auto &calls = device_calls(0, BIOS_DEV(two_path_op));
    ASSERT_EQ(calls.size(), 1u) << "the first path's device";
    EXPECT_EQ(calls[0].gpr[4], fd(1));
    EXPECT_EQ(text_at(calls[0].gpr[5]), "OLD");
    EXPECT_EQ(calls[0].gpr[6], fd(1));
    EXPECT_EQ(text_at(calls[0].gpr[7]), "NEW");
    // The shared descriptor ends up naming the second path's device, yet the operation called was
    // the first one's. The routine therefore cannot take the operation from the descriptor once
    // the second path has been resolved.
    EXPECT_EQ(fd_word(1, BIOS_FD(device)), bios_device_table + bios_device_record_size) << "the second record last";
    EXPECT_EQ(fd_word(1, BIOS_FD(mode)), 0u);
  });
}

TEST_F(PathOpsTest, TheTwoPathOperationRefusesDifferentUnitsBeforeLookingAtTheSecondDevice) {
  struct Case {
    const char *second;
    u32 error;
  };
  put_text(kPath, "ab:OLD");
  // "ab10" and "zz10" carry a unit that "ab" does not, and the comparison fails with 18 even
  // though "zz" is no device. "zz:NEW" has no unit, like the first path, so the lookup is reached
  // and fails with 19.
  for (const Case &c : {Case{"ab10:NEW", 18}, Case{"zz10:NEW", 18}, Case{"zz:NEW", 19}}) {
    SCOPED_TRACE(c.second);
    put_text(kSecondPath, c.second);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kTwoPath, {kPath, kSecondPath}), 0u);
      EXPECT_EQ(word(BiosFileLastError), c.error);
      EXPECT_TRUE(device_calls(0, BIOS_DEV(two_path_op)).empty());
      EXPECT_EQ(fd_word(1, BIOS_FD(mode)), 0u);
    });
  }
}

TEST_F(PathOpsTest, ARefusedTwoPathOperationCopiesTheFirstDescriptorsCode) {
  put_text(kPath, "ab:OLD");
  put_text(kSecondPath, "ab:NEW");
  // As with the other path operations, an answer that is not zero is a refusal, here with code 17.
  device_answers(0, BIOS_DEV(two_path_op), 1, 17);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kTwoPath, {kPath, kSecondPath}), 0u);
    EXPECT_EQ(word(BiosFileLastError), 17u);
    EXPECT_EQ(fd_word(1, BIOS_FD(mode)), 0u);
  });
}

} // namespace
} // namespace files_test
