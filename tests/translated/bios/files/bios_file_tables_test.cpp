// The initialisation of the device table and the descriptors, and the
// layer's spare word, in every run mode.
#include "tests/translated/bios/files/file_layer_fixture.h"

#include <string>

namespace files_test {
namespace {

class TableInitTest : public FileLayerTest {};

TEST_F(TableInitTest, PublishesBothTablesFreesAndNumbersEveryDescriptorAndKeepsTheDevices) {
  // Every word starts non-zero, so a 0 found later was written by the initialisation.
  for (u32 a = bios_descriptors; a < bios_descriptors_end; a += 4) put_word(a, 0xA5A50000u | a);
  put_word(BiosFileSearchDescriptor, fd(3));
  put_word(bios_file_spare_word, 7);
  make_device(0, "ab");
  install_device(0, 2);
  const u32 row2 = bios_device_table + 2 * bios_device_record_size;
  std::string order;
  // The console start-up sees POST 1 written already and 2 not yet.
  stub(kConsoleStart, 0, psx_test::kCallerSaved, [&](CPUState &, const StubCall &) {
    // Adds the count of POST codes stored so far: "c1" here, then "6" and "7" from the two kernel
    // calls, make "c167".
    order += "c" + std::to_string(post_codes().size());
  });
  kernel_call(0xA0, 0x96, 0, psx_test::kCallerSaved, [&](CPUState &, const StubCall &) { order += "6"; });
  kernel_call(0xA0, 0x97, 0x9797, psx_test::kCallerSaved, [&](CPUState &, const StubCall &) { order += "7"; });
  record_stores();
  in_all_modes([&](RunMode) {
    // The string belongs to the host and outlives a mode; without this the second mode would end
    // with "c167c167".
    order.clear();
    EXPECT_EQ(call(kInit, {1}), 0x9797u) << "A0 97h is the last step";
    EXPECT_EQ(order, "c167");
    EXPECT_EQ(stub_calls(kConsoleStart)[0].gpr[4], 1u) << "the kind";
    EXPECT_EQ(post_codes(), (std::vector<u32>{1, 2}));
    EXPECT_EQ(word(0x140), 0x6238u);
    EXPECT_EQ(word(0x144), 0x2C0u);
    EXPECT_EQ(word(0x150), 0x5F18u);
    EXPECT_EQ(word(0x154), 0x6238u);
    EXPECT_EQ(word(bios_console_kind), 1u);
    EXPECT_EQ(word(BiosFileSearchDescriptor), 0u);
    EXPECT_EQ(word(bios_file_spare_word), 0u);
    // Descriptor 5, for example, must hold 5 in its number word and 0 in every other.
    for (u32 n = 0; n < 16; ++n)
      for (u32 off = 0; off < bios_descriptor_size; off += 4)
        ASSERT_EQ(fd_word(n, off), off == BIOS_FD(number) ? n : 0u) << "descriptor " << n << " word " << off;
    EXPECT_EQ(word(row2 + BIOS_DEV(name)), device_record(0) + 0x80) << "device records are kept";
  });
  // The system-table words in their order, the descriptors byte by byte.
  std::vector<u32> table_words;
  u32 descriptor_bytes = 0;
  // The log is that of one mode's run, hence four table words and not four for each mode.
  for (const psx_test::Access &a : stores()) {
    if (a.address < 0x200) table_words.push_back(a.address);
    // The subtraction is unsigned, so an address below the table wraps to a huge value and one
    // comparison checks both ends.
    if (a.width == 1 && a.address - bios_descriptors < bios_descriptors_size) ++descriptor_bytes;
  }
  EXPECT_EQ(table_words, (std::vector<u32>{0x144, 0x150, 0x154, 0x140}));
  // Sixteen descriptors of 44 bytes make 704, one byte store for each byte of the table.
  EXPECT_EQ(descriptor_bytes, 704u);
}

TEST_F(TableInitTest, TheSpareWordIsReadAndWrittenThroughItsTwoRoutines) {
  // The four bytes of the value differ, so a store or load narrower than a word would show.
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kSpareSet, {0x12345678u}), 0u);
    EXPECT_EQ(word(bios_file_spare_word), 0x12345678u);
    EXPECT_EQ(call(kSpareGet), 0x12345678u);
  });
}

} // namespace
} // namespace files_test
