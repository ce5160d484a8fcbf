// The debug-text print in every run mode, the guest code of text_print.s
// interpreted included, and its 16-byte entry run from RAM.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_run.h"
#include "translated/game/debug_text/guest_game_debug_text.h"
#include "tests/support/guest_harness.h"

#include <string>
#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kPrint = 0x80121BF0u, kStrlen = 0x8012828Cu;
constexpr u32 kDecimal = 0x80121D88u, kHex = 0x80121E08u, kChar = 0x80121E80u, kString = 0x80121EA0u,
              kEmit = 0x80121EC0u;
constexpr u32 kFormat = 0x80100000u, kStrings = 0x80100800u, kDigits = 0x80100F00u;
constexpr u32 kText0 = 0x80110000u, kText1 = 0x80110400u;
constexpr u8 kFiller = 0xEE, kGuard = 0x5A;

u32 slot(u32 k) { return guest_text_streams + TEXTSTREAM_BYTES * k; }

class TextPrintTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("text_print.s"), kPrint);
    stub(kStrlen, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      u32 n = 0;
      while (m.read_byte(c.gpr[4] + n)) ++n;
      m.gpr[2] = n;
    });
    // The game's table: d, x, c and s have cases, every other letter emits.
    for (u32 k = 0; k < TEXT_CONVERSION_ENTRIES; ++k) {
      const char ch = (char)(TEXT_CONVERSION_FIRST + k);
      const u32 entry = ch == 'd' ? kDecimal : ch == 'x' ? kHex : ch == 'c' ? kChar : ch == 's' ? kString : kEmit;
      cpu.write_word(guest_text_conversion_table + 4 * k, entry);
    }
    put_text(kDigits, "GHIJKLMNOPQRSTUV"); // a digit's value shows in its letter
    cpu.write_word(guest_text_hex_digits, kDigits);
    cpu.write_word(guest_text_stream_count, 2);
    cpu.write_word(guest_text_default_stream, 1);
    open_slot(0, kText0, 64);
    open_slot(1, kText1, 1100);
  }
  // The area holds a filler, so a terminating zero shows.
  void open_slot(u32 k, u32 text, u32 max_chars) {
    for (u32 i = 0; i < max_chars; ++i) cpu.write_byte(text + i, kFiller);
    cpu.write_word(slot(k) + TEXTSTREAM_TEXT, text);
    cpu.write_word(slot(k) + TEXTSTREAM_MAX_CHARS, max_chars);
    cpu.write_word(slot(k) + TEXTSTREAM_LENGTH, 0);
  }
  void put_text(u32 at, const std::string &s) {
    for (size_t i = 0; i <= s.size(); ++i) cpu.write_byte(at + (u32)i, i < s.size() ? (u8)s[i] : 0);
  }
  // Argument words 0-7: a0-a3, the rest on the stack. Words 1-3 are also
  // in the caller's argument area, as the entry in front spills them.
  s32 print(std::vector<u32> w) {
    w.resize(8);
    const u32 sp = cpu.gpr[29] - 32;
    for (u32 i = 1; i < 4; ++i) cpu.write_word(sp + 4 * i, w[i]);
    return (s32)call(kPrint, {w[0], w[1], w[2], w[3]}, {w[4], w[5], w[6], w[7]});
  }
  std::string text(u32 k) {
    const u32 at = cpu.read_word(slot(k) + TEXTSTREAM_TEXT), n = cpu.read_word(slot(k) + TEXTSTREAM_LENGTH);
    std::string s;
    for (u32 i = 0; i < n && i < cpu.read_word(slot(k) + TEXTSTREAM_MAX_CHARS); ++i) s += (char)cpu.read_byte(at + i);
    return s;
  }
  u32 length(u32 k) { return cpu.read_word(slot(k) + TEXTSTREAM_LENGTH); }
};

TEST_F(TextPrintTest, DirectivesFormatIntoTheNamedStream) {
  struct Case {
    const char *format;
    std::vector<u32> values;
    const char *string; // at kStrings, the address taken by %s
    std::string want;
  };
  const Case cases[] = {
      {"ab", {}, nullptr, "ab"},
      {"%5d", {42}, nullptr, "   42"},
      {"%05d", {42}, nullptr, "   42"},
      {"%d|%d|%d", {0, 0xFFFFFFFFu, 0x80000000u}, nullptr, "0|-1|-2147483648"},
      {"%05x", {0x12}, nullptr, "000HI"},
      {"%5x", {0x12}, nullptr, "   HI"},
      {"%12x", {0x12}, nullptr, "          HI"}, // only a first digit 0 is the zero flag
      {"%3x", {0x12345}, nullptr, "HIJKL"},
      {"%03x", {0x12345}, nullptr, "HIJKL"}, // zeros only below the width
      {"%x|%x", {0, 0xFFFFFFFFu}, nullptr, "G|VVVVVVVV"},
      {"%c%c", {0x141, 0x42}, nullptr, "AB"},
      {"[%s]", {kStrings}, "", "[ ]"},
      {"[%6s]", {kStrings}, "abc", "[   abc]"},
      {"[%2s]", {kStrings}, "abcdef", "[abcdef]"},
      {"%0d", {7}, nullptr, "7"},
      {"100%%", {}, nullptr, "100%"},
      {"\x80\xff", {}, nullptr, "\x80\xff"},
      {"%d %x %c %s", {5, 0xA, 'q', kStrings}, "z", "5 Q q z"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.format);
    open_slot(0, kText0, 64);
    put_text(kFormat, c.format);
    if (c.string) put_text(kStrings, c.string);
    std::vector<u32> w = {0, kFormat};
    w.insert(w.end(), c.values.begin(), c.values.end());
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(print(w), (s32)c.want.size()) << psx_test::run_mode_name(mode);
      EXPECT_EQ(text(0), c.want);
      EXPECT_EQ(cpu.read_byte(kText0 + (u32)c.want.size()), 0u); // the terminating zero
      EXPECT_EQ(cpu.read_byte(kText0 + (u32)c.want.size() + 1), kFiller);
      EXPECT_EQ(length(1), 0u);
    });
  }
}

// A conversion character without a case, outside the table or with the
// emit step as its entry, appends nothing, pads nothing and takes no value;
// a directive cut short by the end of the format ends the print.
TEST_F(TextPrintTest, DirectivesWithoutACaseTakeNoValue) {
  struct Case {
    const char *format;
    std::string want;
  };
  const Case cases[] = {
      {"a%5%b%d", "ab7"}, {"a%!b%d", "ab7"}, {"a%kb%d", "ab7"}, {"a%3kb%d", "ab7"},
      {"%k%d%03k|%d", "7|8"},
      {"a%:b%d", "ab7"}, {"a%yb%d", "ab7"}, // one past '9' is no digit, one past 'x' no table entry
      {"ab%", "ab"},      {"ab%12", "ab"},   {"ab%0", "ab"},
      {"a%\xE9" "b%d", "ab7"}, {"a%3\xE9" "b%d", "ab7"}, // bytes from 128 up are below 'X' as signed bytes
  };
  put_text(kFormat + 0x40, "never");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.format);
    open_slot(0, kText0, 64);
    put_text(kFormat, c.format);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(print({0, kFormat, 7, 8}), (s32)c.want.size()) << psx_test::run_mode_name(mode);
      EXPECT_EQ(text(0), c.want);
    });
  }
}

TEST_F(TextPrintTest, ZeroPaddingStaysInsideTheConversionBuffer) {
  put_text(kFormat, "%0512x|%0513x");
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(print({0x80000000u | kFormat, 0x1, 0x2}), 512 + 1 + 513) << psx_test::run_mode_name(mode);
    const std::string t = text(1);
    ASSERT_EQ(t.size(), 1026u);
    EXPECT_EQ(t.substr(0, 512), std::string(511, '0') + "H");
    EXPECT_EQ(t.substr(513), std::string(512, ' ') + "I");
  });
}

// The finish stores a zero after the text only where the area has room;
// a full area, a refused print and a failed one leave the byte past the
// area (the next stream's first character) and the text's end alone.
TEST_F(TextPrintTest, TheTerminatingZeroStaysInsideTheArea) {
  struct Case {
    const char *what, *format;
    u32 max_chars, length; // the area's size and what it holds before
    s32 result;
    u32 zero_at; // where the zero lands, or max_chars for none
  };
  const Case cases[] = {
      {"room after the text", "abc", 8, 0, 3, 3},
      {"room for exactly the zero", "abc", 4, 0, 3, 3},
      {"exactly full", "abcd", 4, 0, 4, 4},
      {"an empty format with room", "", 4, 2, 2, 2},
      {"an empty format when full", "", 4, 4, 4, 4},
      {"a zero-capacity stream", "", 0, 0, 0, 0},
      {"an append that finds the area full", "abcde", 4, 0, -1, 4},
      {"a stream already past its area", "a", 4, 5, -1, 4},
      {"a directive that fills the area", "%4d", 4, 0, 4, 4},
      {"padding that finds the area full", "%6d", 4, 0, -1, 4},
      {"a directive's text that finds the area full", "%5d", 4, 0, -1, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    open_slot(0, kText0, c.max_chars);
    cpu.write_byte(kText0 + c.max_chars, kGuard);
    cpu.write_word(slot(0) + TEXTSTREAM_LENGTH, c.length);
    put_text(kFormat, c.format);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(print({0, kFormat, 7}), c.result) << psx_test::run_mode_name(mode);
      for (u32 i = 0; i < c.max_chars; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cpu.read_byte(kText0 + i) == 0u, i == c.zero_at);
      }
      EXPECT_EQ(cpu.read_byte(kText0 + c.max_chars), kGuard);
    });
  }
}

TEST_F(TextPrintTest, TheFirstWordNamesAStreamOrIsTheFormat) {
  put_text(kFormat, "f%d");
  put_text(0x00000002u, "g%d");
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(print({1, kFormat, 5}), 2) << psx_test::run_mode_name(mode); // stream 1
    EXPECT_EQ(print({kFormat, 6}), 4);                                       // the default stream
    EXPECT_EQ(print({2, 7}), 6);                                             // not below the count
    EXPECT_EQ(text(1), "f5f6g7");
    EXPECT_EQ(length(0), 0u);
  });
}

TEST_F(TextPrintTest, TheResultIsTheStreamsLengthOrMinusOneWhenFullOrClosed) {
  put_text(kFormat, "ab");
  put_text(kFormat + 0x10, "abc");
  put_text(kFormat + 0x20, "de");
  open_slot(0, kText0, 4);
  cpu.write_byte(kText0 + 4, kGuard); // the next stream's first character
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(print({0, kFormat}), 2) << psx_test::run_mode_name(mode);
    EXPECT_EQ(print({0, kFormat}), 4); // exactly full
    cpu.write_word(slot(0) + TEXTSTREAM_LENGTH, 0);
    EXPECT_EQ(print({0, kFormat + 0x10}), 3);
    EXPECT_EQ(print({0, kFormat + 0x20}), -1); // d fits, e does not
    EXPECT_EQ(text(0), "abcd");
    EXPECT_EQ(length(0), 5u);
    EXPECT_EQ(print({0, kFormat + 0x20}), -1); // refused at once
    EXPECT_EQ(length(0), 5u);
    EXPECT_EQ(cpu.read_byte(kText0 + 4), kGuard);
    cpu.write_word(slot(0) + TEXTSTREAM_LENGTH, 0); // as the flush leaves it
    EXPECT_EQ(print({0, kFormat + 0x20}), 2);
    cpu.write_word(slot(1) + TEXTSTREAM_TEXT, 0); // the default stream closed
    EXPECT_EQ(print({kFormat}), -1);
  });
}

TEST_F(TextPrintTest, TheEntryInFrontRunsFromRamAndHandsOverToTheTranslation) {
  const u32 entry[] = {0x00000000u, 0xAFA50004u, 0xAFA60008u, 0xAFA7000Cu}; // nop; sw a1-a3, 4-12(sp)
  for (u32 i = 0; i < 4; ++i) cpu.write_word(TEXT_PRINT_ENTRY + 4 * i, entry[i]);
  allow_ram_code(TEXT_PRINT_ENTRY, kPrint);
  put_text(kFormat, "%d,%d,%d");
  in_all_modes([&](RunMode mode) {
    const u64 handoffs = g_dirty_ram_native_handoffs;
    EXPECT_EQ((s32)call(TEXT_PRINT_ENTRY, {kFormat, 1, 2, 3}), 5) << psx_test::run_mode_name(mode);
    EXPECT_EQ(text(1), "1,2,3");
    if (mode != RunMode::interpreted) {
      EXPECT_GT(g_dirty_ram_native_handoffs, handoffs);
    }
  });
}

} // namespace
