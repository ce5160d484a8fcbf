// The buffer formatter in every run mode, its rebuilt guest code
// (clib_format.s) interpreted included, with the game's tables as the
// conversions assume them: a zero template, digits 0-9 then a-f or A-F.
#include "translated/game/clib/guest_game_clib.h"
#include "tests/support/guest_harness.h"

#include <string>

namespace {

using psx_test::RunMode;

constexpr u32 kBuffer = 0x4000u;
constexpr u32 kFormat = 0x2000u;
constexpr u32 kText = 0x3000u;    // "abcdef"
constexpr u32 kCounted = 0x3100u; // 3, "abcdef"
constexpr u32 kCountAt = 0x3200u;

class ClibFormatTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("clib_stubs.s"), 0x80127ECCu);
    load_listing(PSX_LISTING("clib_format.s"), 0x801282F8u);
    for (u32 i = 0; i < FORMATSPEC_BYTES; i += 4) cpu.write_word(guest_format_spec_template + i, 0);
    const char *digits = "0123456789abcdef0123456789ABCDEF";
    for (u32 i = 0; i < 16; ++i) {
      cpu.write_byte(guest_hex_digits_lower + i, (u8)digits[i]);
      cpu.write_byte(guest_hex_digits_upper + i, (u8)digits[16 + i]);
    }
    const std::pair<char, u32> entries[] = {
        {'h', 0x801285B0u}, {'l', 0x801285BCu}, {'L', 0x801285C8u}, {'d', 0x801285F4u}, {'i', 0x801285F4u},
        {'u', 0x8012864Cu}, {'o', 0x8012876Cu}, {'p', 0x8012886Cu}, {'x', 0x80128880u}, {'X', 0x8012888Cu},
        {'c', 0x80128994u}, {'s', 0x801289B4u}, {'n', 0x80128A40u}};
    for (u32 i = 0; i < FORMAT_TABLE_WORDS; ++i) cpu.write_word(guest_format_conversion_table + 4 * i, 0x80128A74u);
    for (const auto &[c, entry] : entries)
      cpu.write_word(guest_format_conversion_table + 4 * ((u32)c - FORMAT_TABLE_FIRST), entry);
    put_text(kText, "abcdef");
    put_text(kCounted, "\003abcdef");
    // The kernel's string length and byte search, as the stubs reach them.
    kernel_call(0xA0, 0x1B, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
      u32 n = 0;
      while (c.read_byte(at.gpr[4] + n)) ++n;
      c.gpr[2] = n;
    });
    kernel_call(0xA0, 0x2E, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
      c.gpr[2] = 0;
      for (u32 i = 0; i < at.gpr[6]; ++i)
        if (c.read_byte(at.gpr[4] + i) == (u8)at.gpr[5]) {
          c.gpr[2] = at.gpr[4] + i;
          break;
        }
    });
  }
  void put_text(u32 a, const std::string &s) {
    for (size_t i = 0; i <= s.size(); ++i) cpu.write_byte(a + (u32)i, i < s.size() ? (u8)s[i] : 0);
  }
  std::string text(u32 a, u32 n) {
    std::string s;
    for (u32 i = 0; i < n; ++i) s += (char)cpu.read_byte(a + i);
    return s;
  }
  // Through the print stub's second entry, which spills a1-a3 as the
  // compiled callers' prologue does; the rest of the arguments on the stack.
  u32 format(const std::string &f, std::vector<u32> args) {
    put_text(kFormat, f);
    args.resize(std::max<size_t>(args.size(), 2));
    std::vector<u32> rest(args.begin() + 2, args.end());
    switch (rest.size()) {
    case 0: return call(0x801282E8u, {kBuffer, kFormat, args[0], args[1]});
    case 1: return call(0x801282E8u, {kBuffer, kFormat, args[0], args[1]}, {rest[0]});
    default: return call(0x801282E8u, {kBuffer, kFormat, args[0], args[1]}, {rest[0], rest[1]});
    }
  }
};

TEST_F(ClibFormatTest, FormatsEveryConversionAsTheTableSendsIt) {
  struct Case {
    const char *format;
    std::vector<u32> args;
    std::string out;
  };
  const Case cases[] = {
      {"", {}, ""},
      {"100%", {}, "100"},
      {"ab%kcd", {}, "ab"},
      {"ab%ycd", {}, "ab"}, // one past the table's last character, 'x'
      {"ab%Kcd", {}, "ab"}, // one below its first, 'L'
      {"%%", {}, "%"},
      {"%5%|", {}, "%|"},
      {"%d", {0}, "0"},
      {"%.0d|", {0}, "|"},
      {"%3.0d|", {0}, "   |"},
      {"%d", {0x80000000u}, "-2147483648"},
      {"%u", {0xFFFFFFFFu}, "4294967295"},
      {"%05d", {(u32)-42}, "-0042"},
      {"% 05d", {42}, " 0042"},
      {"%+d % d % u", {5, 5, 5}, "+5  5 5"},
      {"%-05d|", {42}, "42   |"},
      {"%08.3d", {5}, "     005"},
      {"%*d|", {(u32)-5, 42}, "42   |"},
      {"%hd", {0x18000u}, "-32768"},
      {"%hu", {0x12345u}, "9029"},
      {"%hx", {0x12345678u}, "5678"},
      {"%i%ld", {7, 8}, "78"},
      // '#' reads back the top octal digit, never '0' (nor 0x80 and more).
      {"%#o %#o %#.5o", {8, 0, 8}, "010 0 00010"},
      {"%#x %#X %#x", {255, 255, 0}, "0xff 0XFF 0x0"},
      {"%#06x %06x %#5x", {255, 255, 255}, "0x00ff 0000ff  0xff"},
      {"%x", {0xFFFFFFFFu}, "ffffffff"},
      {"%p %#p", {0x1234, 0x1234}, "00001234 0p00001234"},
      {"%12p", {0x1234}, "    00001234"},
      {"%3c", {0x141}, "  A"},
      {"%.3s|%.10s", {kText, kText}, "abc|abcdef"},
      {"%05s", {kText + 4}, "   ef"},
      {"%#s %#.2s", {kCounted, kCounted}, "abc ab"},
      {"%lld %hhd", {9, 0x1FFFFu}, "9 -1"},
      {"%Lhd", {0x10005u}, "5"},
      {"ab%", {}, "ab"},
      {"x%-", {}, "x"},
      // Format bytes of 0x80 and more are read sign-extended: written as
      // they are outside a conversion, and after '%' (at any point of its
      // flags, width, precision or modifiers) they end the formatting.
      {"\xC0\xE9", {}, "\xC0\xE9"},
      {"ab%\xC0", {}, "ab"},
      {"a%*\xC0", {3}, "a"},
      {"a%5\xC0", {}, "a"},
      {"a%.\xC0", {}, "a"},
      {"a%.*\xC0", {3}, "a"},
      {"a%.2\xC0", {}, "a"},
      {"a%h\xC0", {}, "a"},
      {"%*d|", {5, 42}, "   42|"},
      {"%.*d|", {3, 5}, "005|"},
      {"%05.*d|", {(u32)-1, 42}, "00042|"}, // a negative precision leaves the '0' flag on
      {"%ho %05o", {0x12345u, 8}, "21505 00010"},
      {"%#.5s|", {kCounted}, "abc|"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.format);
    in_all_modes([&](RunMode mode) {
      for (u32 i = 0; i < 32; i += 4) cpu.write_word(kBuffer + i, 0xEEEEEEEEu);
      const u32 n = format(c.format, c.args);
      EXPECT_EQ(n, c.out.size()) << psx_test::run_mode_name(mode);
      EXPECT_EQ(text(kBuffer, (u32)c.out.size()), c.out) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_byte(kBuffer + (u32)c.out.size()), 0u) << "the zero byte";
    });
  }
}

TEST_F(ClibFormatTest, TheCountGoesToTheNextArgumentAsAWordOrAHalfword) {
  struct Case {
    const char *format;
    u32 word; // at kCountAt afterwards
  };
  for (const Case c : {Case{"abc%n", 3u}, Case{"abcd%hn", 0xEEEE0004u}, Case{"%n", 0u}}) {
    SCOPED_TRACE(c.format);
    in_all_modes([&](RunMode) {
      cpu.write_word(kCountAt, 0xEEEEEEEEu);
      format(c.format, {kCountAt});
      EXPECT_EQ(cpu.read_word(kCountAt), c.word);
    });
  }
}

// The sign byte comes from the template with the rest of the flags word: a
// non-negative value without '+' keeps it, and any non-zero byte (0x80 and
// more included) takes the sign's place and its room from a '0' width.
TEST_F(ClibFormatTest, ATemplatesOwnSignByteIsWrittenAsTheSign) {
  cpu.write_byte(guest_format_spec_template + 1, 0x80);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(format("%05d|", {42}), 6u);
    EXPECT_EQ(text(kBuffer, 7), std::string("\x80" "0042|", 7));
  });
}

// Zeros that would run below the 512-byte conversion buffer are cut; the
// sign or prefix keeps its place and nothing below the frame changes.
TEST_F(ClibFormatTest, APrecisionPastTheBufferStaysInsideIt) {
  struct Case {
    const char *format;
    u32 value;
    std::string head; // the first characters; zeros follow up to the last digits
    std::string tail;
    u32 n;
  };
  const Case cases[] = {
      {"%.600d", 5, "0", "5", 512},
      {"% .600d", 5, " 0", "5", 512},
      {"%#.600x", 0xAB, "0x0", "ab", 512},
      {"%.600o", 7, "0", "7", 512},
      {"%0600d", (u32)-5, std::string(88, ' ') + "-0", "5", 600}, // the field keeps its width
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.format);
    in_all_modes([&](RunMode) {
      const u32 below = cpu.gpr[29] - 16u - 0x250u - 4u;
      cpu.write_word(below, 0x5AFE5AFEu);
      const u32 n = format(c.format, {c.value});
      ASSERT_EQ(n, c.n);
      const std::string out = text(kBuffer, n);
      EXPECT_EQ(out.substr(0, c.head.size()), c.head);
      EXPECT_EQ(out.substr(n - c.tail.size()), c.tail);
      EXPECT_EQ(out.find_first_not_of('0', c.head.size()), n - c.tail.size());
      EXPECT_EQ(cpu.read_word(below), 0x5AFE5AFEu);
    });
  }
}

// Entered at its own address, the routine takes the format from a1 and the
// arguments from the caller's argument area, not from a2 and a3.
TEST_F(ClibFormatTest, EnteredAtItsOwnAddressItReadsTheArgumentsFromTheCallersArea) {
  put_text(kFormat, "%d-%d");
  in_all_modes([&](RunMode) {
    const u32 area = cpu.gpr[29] - 16u;
    cpu.write_word(area + 8, 12);
    cpu.write_word(area + 12, 34);
    EXPECT_EQ(call(0x801282F8u, {kBuffer, kFormat, 0xBAD1u, 0xBAD2u}), 5u);
    EXPECT_EQ(text(kBuffer, 6), std::string("12-34", 6));
  });
}

// The print stub's second entry spills a1-a3 into the caller's argument
// area (its a0 slot stays) and runs on into the formatter, no kernel call.
TEST_F(ClibFormatTest, ThePrintStubsSecondEntrySpillsTheArgumentsAndFormats) {
  kernel_call(0xA0, 0x3F, 0);
  put_text(kFormat, "%d %d");
  in_all_modes([&](RunMode) {
    const u32 area = cpu.gpr[29] - 16u;
    cpu.write_word(area, 0xEEEE0000u);
    EXPECT_EQ(call(0x801282E8u, {kBuffer, kFormat, 17, 34}), 5u);
    EXPECT_EQ(text(kBuffer, 6), std::string("17 34", 6));
    EXPECT_EQ(cpu.read_word(area), 0xEEEE0000u);
    EXPECT_EQ(cpu.read_word(area + 4), kFormat + 5) << "the cursor, at the format's zero byte";
    EXPECT_EQ(cpu.read_word(area + 8), 17u);
    EXPECT_EQ(cpu.read_word(area + 12), 34u);
    EXPECT_TRUE(kernel_calls(0xA0, 0x3F).empty());
  });
}

} // namespace
