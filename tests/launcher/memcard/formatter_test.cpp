// The new-card image: the bytes a blank card holds, written whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "devices/sio/memcard.h"
#include "launcher/memcard/memcard.h"
#include "tests/support/test_env.h"

namespace {

TEST(MemcardFormatter, WritesABlankCardTheRuntimeBinds) {
  psx_test::TempDir tmp;
  const std::string path = (tmp / "card.mcd").string();
  // Shorter old contents show that the call replaces an existing file and sets its full size.
  psx_test::write_file(path, "old contents");
  ASSERT_EQ(vorlinui_memcard_format_file(path.c_str()), 0);
  const std::string img = psx_test::read_file(path);
  ASSERT_EQ(img.size(), 131072u);
  // Plain char may be signed, and then 0xA0 would compare as a negative number.
  auto at = [&](size_t i) { return (unsigned char)img[i]; };
  EXPECT_EQ(img.substr(0, 2), "MC");
  // The last byte of a frame is the XOR of the 127 before it: 'M' 0x4D ^ 'C' 0x43 = 0x0E.
  EXPECT_EQ(at(127), 0x0E);
  EXPECT_EQ(img.substr(8064, 128), img.substr(0, 128));
  for (size_t f = 1; f <= 15; ++f) {
    const size_t b = f * 128;
    // 0xA0 marks a free block. The two 0xFF link bytes cancel in the XOR, so the checksum is 0xA0
    // again.
    EXPECT_EQ(at(b), 0xA0) << f;
    EXPECT_EQ(at(b + 127), 0xA0) << f;
    EXPECT_EQ(at(b + 8) & at(b + 9), 0xFF) << f;
  }
  for (size_t f = 16; f <= 35; ++f) {
    const size_t b = f * 128;
    // The AND is 0xFF only if all four bytes are.
    EXPECT_EQ(at(b) & at(b + 1) & at(b + 2) & at(b + 3), 0xFF) << f;
    EXPECT_EQ(at(b + 8) & at(b + 9), 0xFF) << f;
    EXPECT_EQ(at(b + 127), 0x00) << f;
  }
  EXPECT_EQ(img.find_first_not_of('\xFF', 8192), std::string::npos);

  MemcardBinding binding{path.c_str(), 1, nullptr, 0};
  memcard_init_slots(tmp.path().c_str(), &binding);
  EXPECT_TRUE(memcard_is_present(0));
  EXPECT_STREQ(memcard_problem(0), "");
}

TEST(MemcardFormatter, RefusesWithoutLeavingAFile) {
  psx_test::TempDir tmp;
  EXPECT_EQ(vorlinui_memcard_format_file(""), -1);
  EXPECT_EQ(vorlinui_memcard_format_file(nullptr), -1);
  EXPECT_EQ(vorlinui_memcard_format_file((tmp / "missing/dir/card.mcd").c_str()), -1);
  // Also proves that the missing parent folders were not created.
  EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

} // namespace
