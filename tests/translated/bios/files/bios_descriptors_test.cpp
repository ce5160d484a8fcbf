// Descriptors by number, the free-descriptor search, the fatal report and
// the error exit, in every run mode.
#include "translated/bios/guest_bios.h"
#include "tests/translated/bios/files/file_layer_fixture.h"

namespace files_test {
namespace {

class DescriptorsTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    number_descriptors();
  }
};

TEST_F(DescriptorsTest, ANumberBelowSixteenGivesItsDescriptorAnyOtherZero) {
  struct Case {
    u32 number, address;
  };
  // Descriptors lie 44 bytes apart: number 15 is at 0x6238 + 15 * 44 = 0x64CC. The two values with
  // the top bit set must not pass as numbers below sixteen, which a signed comparison alone would
  // allow.
  const Case cases[] = {{0, 0x6238}, {1, 0x6264}, {15, 0x64CC}, {16, 0}, {0xFFFFFFFFu, 0}, {0x80000000u, 0}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) { EXPECT_EQ(call(kDescriptor, {c.number}), c.address) << c.number; });
  }
}

TEST_F(DescriptorsTest, TheSearchTakesTheFirstFreeOneAndMarksNothing) {
  // The first word of a descriptor is its mode, and zero there means free. Taking 0, 1 and 3
  // leaves a hole at 2, so the search must stop there and not go on past the last one taken.
  for (u32 n : {0u, 1u, 3u}) put_word(fd(n), 1);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kFreeDescriptor), fd(2));
    // The search reserves nothing, so a caller has to write the mode before anyone searches again.
    EXPECT_EQ(call(kFreeDescriptor), fd(2)) << "the same one again";
    EXPECT_EQ(fd_word(2, BIOS_FD(mode)), 0u);
  });
}

TEST_F(DescriptorsTest, WithEveryDescriptorTakenTheSearchMakesTheFatalReportAndGivesZero) {
  // Sixteen different non-zero modes: the value does not matter, only that it is not zero.
  for (u32 n = 0; n < 16; ++n) put_word(fd(n), 0x1000u + n);
  // A0 B2h answers 0x42 here, so the zero expected from the search cannot simply be the fatal
  // report's result passed on.
  kernel_call(0xA0, 0xB2, 0x42);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kFreeDescriptor), 0u);
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0].format, bios_rom_fatal);
    EXPECT_EQ(printed()[0].a1, bios_rom_no_descriptor);
    ASSERT_EQ(kernel_calls(0xA0, 0xB2).size(), 1u);
    EXPECT_EQ(kernel_calls(0xA0, 0xB2)[0].gpr[4], 1u);
  });
}

TEST_F(DescriptorsTest, TheFatalReportPrintsWithTheCallersValuesAndEndsInA0B2h) {
  kernel_call(0xA0, 0xB2, 0x42);
  in_all_modes([&](RunMode) {
    // The first argument, 0xDEAD, appears nowhere in the print: the format takes its place in a0,
    // while a1 to a3 go through unchanged.
    EXPECT_EQ(call(kFatal, {0xDEADu, 11, 22, 33}), 0x42u) << "a tail call";
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0], (Printed{bios_rom_fatal, 11, 22, 33}));
  });
}

TEST_F(DescriptorsTest, TheErrorExitResumesTheRecoveryPointWithItsArgument) {
  stub(kContextRestore, 0x55);
  in_all_modes([&](RunMode) {
    // The caller's 7 arrives in a1 because a0 has to carry the checkpoint buffer. The 0x55 comes
    // back only because the stub returns, straight to the harness.
    EXPECT_EQ(call(kErrorExit, {7}), 0x55u);
    ASSERT_EQ(stub_calls(kContextRestore).size(), 1u);
    const StubCall &c = stub_calls(kContextRestore)[0];
    EXPECT_EQ(c.gpr[4], bios_checkpoint_buffer);
    EXPECT_EQ(c.gpr[5], 7u);
    EXPECT_EQ(c.gpr[31], psx_test::kSentinelRa) << "a jump: the restore never comes back here";
  });
}

} // namespace
} // namespace files_test
