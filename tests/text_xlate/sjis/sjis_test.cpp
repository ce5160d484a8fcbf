// The mapping of UTF-8 translations onto the game's full-width codes.
#include "text_xlate/sjis/sjis.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<u8>;

// Digits and letters are given by the ends of their runs: 0x824F + 9 is 0x8258 and 0x8260 + 25 is
// 0x8279. The last two rows expect the full-width space 0x8140, also for characters such as '#'
// and for 0.
TEST(XlateCodes, FullWidthFormsOfAscii) {
  struct Case {
    u32 ch;
    u16 code;
  } cases[] = {
      {'0', 0x824F}, {'9', 0x8258}, {'A', 0x8260}, {'Z', 0x8279}, {'a', 0x8281}, {'z', 0x829A},
      {'!', 0x8149}, {'"', 0x8168}, {'$', 0x8190}, {'%', 0x8193}, {'&', 0x8195}, {'\'', 0x8166},
      {'(', 0x8169}, {')', 0x816A}, {',', 0x8143}, {'-', 0x817C}, {'.', 0x8144}, {'/', 0x815E},
      {':', 0x8146}, {';', 0x8147}, {'<', 0x8183}, {'*', 0x8196}, {'=', 0x8181}, {'>', 0x8184},
      {'?', 0x8148}, {'@', 0x8197}, {'[', 0x816D}, {']', 0x816E}, {'_', 0x8151}, {'+', 0x817B},
      {' ', 0x8140}, {'#', 0x8140}, {'\\', 0x8140}, {'^', 0x8140}, {'`', 0x8140}, {'{', 0x8140},
      {'|', 0x8140}, {'}', 0x8140}, {'~', 0x8140}, {'\n', 0x8140}, {0, 0x8140},
  };
  for (const Case &c : cases) EXPECT_EQ(fw_sjis_for_ascii(c.ch), c.code) << c.ch;
}

// A well-formed character gives one code, so the two bytes of C3 A9 become one space. Bytes that
// do not decode give a space apiece: the cut E3 81 becomes two.
TEST(XlateCodes, Utf8TextBecomesFullWidthCodes) {
  struct Case {
    const char *what;
    std::string text;
    Bytes label; // low byte first
  } cases[] = {
      {"ASCII", "Ab1", {0x60, 0x82, 0x82, 0x82, 0x50, 0x82}},
      {"a full-width letter folds", "\xEF\xBC\xA1", {0x60, 0x82}},
      {"the ideographic space", "\xE3\x80\x80", {0x40, 0x81}},
      {"beyond ASCII is a space", "\xC3\xA9", {0x40, 0x81}},
      {"DEL is a space", "\x7F", {0x40, 0x81}},
      {"a four-byte form is a space per byte", "\xF0\x9F\x98\x80", {0x40, 0x81, 0x40, 0x81, 0x40, 0x81, 0x40, 0x81}},
      {"a cut sequence", "\xE3\x81", {0x40, 0x81, 0x40, 0x81}},
      {"controls in a label", "\n", {0x40, 0x81}},
  };
  for (const Case &c : cases) EXPECT_EQ(xlate_encode(c.text, XLATE_FORM_LABEL), c.label) << c.what;
}

// The message form turns controls into two-byte codes, low byte first, while sj_transcode writes
// letters high byte first and keeps each control as its single byte.
TEST(XlateCodes, MessagesAndArgumentsKeepTheControls) {
  EXPECT_EQ(xlate_encode("A\r\f\n", XLATE_FORM_MESSAGE), (Bytes{0x60, 0x82, 0x10, 0xFC, 0x30, 0xFC, 0xFE, 0xFF}));
  EXPECT_EQ(sj_transcode("A\r\f\nb"), (Bytes{0x82, 0x60, 0x0D, 0x0C, 0x0A, 0x82, 0x82}));
  EXPECT_TRUE(sj_transcode("").empty());
}

} // namespace
