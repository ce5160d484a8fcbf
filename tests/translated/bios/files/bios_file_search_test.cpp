// The directory search in every run mode: the descriptor it keeps from its
// first call to the next initialisation, marked so nothing else takes it,
// and the next-entry search before any first one, which tests nothing.
#include "tests/translated/bios/files/file_layer_fixture.h"

namespace files_test {
namespace {

constexpr u32 kPath = kScratch, kEntry = kScratch + 0x200, kOpenPath = kScratch + 0x80;

// Every test starts with descriptor 0 open and "ab" and "cd" in table rows 0 and 1, so the first
// free descriptor is 1 and the expectations below name fd(1).
class SearchTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    // Clears the whole descriptor table, so it has to come before open_by_host, or descriptor 0
    // would be free again.
    number_descriptors();
    make_device(0, "ab");
    make_device(1, "cd");
    install_device(0, 0);
    install_device(1, 1);
    open_by_host(0, 1, 0);
    put_text(kPath, "ab10:*.SAV");
    put_text(kOpenPath, "cd:FILE");
    // Two different non-zero answers tell the operations apart from each other and from the 0 of a
    // failed search; device 1 keeps make_device's answer of 0.
    device_answers(0, BIOS_DEV(first_entry_op), 0x5A);
    device_answers(0, BIOS_DEV(next_entry_op), 0x6B);
  }
};

TEST_F(SearchTest, TheFirstSearchKeepsAFreeDescriptorThatAnOpenThenPassesBy) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kFirstEntry, {kPath, kEntry}), 0x5Au) << "the device's answer";
    EXPECT_EQ(word(BiosFileSearchDescriptor), fd(1));
    EXPECT_EQ(fd_word(1, BIOS_FD(mode)), bios_search_mark);
    const auto &first = device_calls(0, BIOS_DEV(first_entry_op));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].gpr[4], fd(1));
    EXPECT_EQ(text_at(first[0].gpr[5]), "*.SAV");
    EXPECT_EQ(first[0].gpr[6], kEntry);
    EXPECT_EQ(fd_word(1, BIOS_FD(unit)), 0x10u);

    EXPECT_EQ(call(kOpen, {kOpenPath, 1}), 2u) << "the kept descriptor is not free";
    // The caller passes the entry alone in a0; the device gets the kept descriptor in a0 and the
    // entry moved to a1.
    EXPECT_EQ(call(kNextEntry, {kEntry}), 0x6Bu);
    const auto &next = device_calls(0, BIOS_DEV(next_entry_op));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].gpr[4], fd(1));
    EXPECT_EQ(next[0].gpr[5], kEntry);
    EXPECT_EQ(next[0].gpr[31], psx_test::kSentinelRa) << "the device returns to our caller";
    EXPECT_EQ(fd_word(2, BIOS_FD(mode)), 1u) << "the open file untouched";
    // The open stores the address of the table row, here row 1 for "cd", not that of the record
    // the row was copied from.
    EXPECT_EQ(fd_word(2, BIOS_FD(device)), bios_device_table + bios_device_record_size);
  });
}

TEST_F(SearchTest, ALaterFirstSearchUsesTheSameDescriptorAndANameNoDeviceHasKeepsIt) {
  put_text(kOpenPath, "cd:*");
  put_text(kOpenPath + 0x40, "zz:*");
  in_all_modes([&](RunMode) {
    call(kFirstEntry, {kPath, kEntry});
    EXPECT_EQ(call(kFirstEntry, {kOpenPath, kEntry}), 0u) << "the other device's answer";
    EXPECT_EQ(device_calls(1, BIOS_DEV(first_entry_op))[0].gpr[4], fd(1));
    // The call above and the one below both answer 0, the first from device 1's stub and the
    // second without any device, so the error word has to tell them apart.
    put_word(BiosFileLastError, 0);
    EXPECT_EQ(call(kFirstEntry, {kOpenPath + 0x40, kEntry}), 0u);
    EXPECT_EQ(word(BiosFileLastError), 19u);
    EXPECT_EQ(word(BiosFileSearchDescriptor), fd(1));
    EXPECT_EQ(fd_word(1, BIOS_FD(mode)), bios_search_mark) << "still kept";
  });
}

TEST_F(SearchTest, TheKeptDescriptorIsNotOpenToTheDescriptorOperations) {
  in_all_modes([&](RunMode) {
    call(kFirstEntry, {kPath, kEntry});
    for (u32 routine : {kSeek, kRead, kWrite, kClose, kControl}) {
      // Cleared for each routine, so a 9 left by the one before cannot pass for its own.
      put_word(BiosFileLastError, 0);
      EXPECT_EQ(call(routine, {1, kEntry, 1}), 0xFFFFFFFFu) << std::hex << routine;
      EXPECT_EQ(word(BiosFileLastError), 9u) << std::hex << routine;
    }
    EXPECT_EQ(fd_word(1, BIOS_FD(mode)), bios_search_mark);
    EXPECT_TRUE(device_calls(0, BIOS_DEV(close_op)).empty());
  });
}

TEST_F(SearchTest, WithoutAFreeDescriptorTheFirstSearchFailsWith24AndKeepsNone) {
  // A non-zero first word takes a descriptor; 0 is open from SetUp, so 1 to 15 use up all sixteen.
  for (u32 n = 1; n < 16; ++n) put_word(fd(n), 1);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kFirstEntry, {kPath, kEntry}), 0u);
    EXPECT_EQ(word(BiosFileLastError), 24u);
    EXPECT_EQ(word(BiosFileSearchDescriptor), 0u);
  });
}

// No test precedes the jump: with no search yet the descriptor is 0, so the
// device word comes from guest address BIOS_FD(device) and its next-entry
// operation gets a0 = 0.
TEST_F(SearchTest, TheNextEntryBeforeAnyFirstOneJumpsThroughWhatLowMemoryHolds) {
  // Serves as the device word of a descriptor at address 0, so the jump ends in device 0's stub.
  put_word(BIOS_FD(device), device_record(0));
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kNextEntry, {kEntry}), 0x6Bu);
    const auto &next = device_calls(0, BIOS_DEV(next_entry_op));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].gpr[4], 0u);
    EXPECT_EQ(next[0].gpr[5], kEntry);
    EXPECT_EQ(word(BiosFileLastError), 0u) << "no error of its own";
  });
}

TEST_F(SearchTest, TheInitialisationReleasesTheKeptDescriptor) {
  stub(kConsoleStart, 0);
  in_all_modes([&](RunMode) {
    call(kFirstEntry, {kPath, kEntry});
    call(kInit, {0});
    EXPECT_EQ(word(BiosFileSearchDescriptor), 0u);
    EXPECT_EQ(fd_word(1, BIOS_FD(mode)), 0u);
    // This is fd(0) and not fd(1) because the initialisation also frees the descriptor SetUp
    // opened.
    EXPECT_EQ(call(kFreeDescriptor), fd(0)) << "every descriptor free again";
  });
}

} // namespace
} // namespace files_test
