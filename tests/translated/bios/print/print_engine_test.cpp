// The BIOS formatting engine and its conversion routines, over a ROM with a
// conversion table of the test's own and a recording output routine, and
// the print routine that hands its values to the engine.
#include "core/dispatch/dispatch.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kPrint = 0xBFC04F64u, kEngine = 0xBFC088F0u, kOutput = 0xBFC04668u;
constexpr u32 kFormat = 0x80010000u, kString = 0x80011000u, kCount = 0x80012000u, kArgs = 0x80030000u;
constexpr u32 kWord = 0x0DDBA11u; // the caller's word for the output routine
constexpr u32 kPadText = 0xBFC1E278u, kLonePercent = 0xBFC09F00u;
constexpr u32 kDecimal = 0xBFC0B000u, kHexLower = 0xBFC0B010u, kHexUpper = 0xBFC0B020u;
constexpr u32 kOctalPrefix = 0xBFC0B030u, kHexPrefix = 0xBFC0B034u, kHexUpperPrefix = 0xBFC0B038u;
constexpr char kPads[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"; // 52, all different

// The conversion routines, by handler index.
constexpr u32 kUnknown = 0xBFC08C58u, kNumber = 0xBFC08C9Cu, kSkip8 = 0xBFC08F38u, kCountStore = 0xBFC08F4Cu,
              kPercent = 0xBFC08F64u, kChar = 0xBFC08F80u, kStr = 0xBFC08FD4u, kVisible = 0xBFC09028u;

struct Entry {
  u32 letter, base, digits, is_signed, prefix, handler;
};
// 22 entries; 'Z' has base 0, the last ones letters no byte can be.
const Entry kTable[22] = {
    {'d', 10, kDecimal, 1, 0, 1},  {'i', 10, kDecimal, 1, 0, 9},     {'u', 10, kDecimal, 0, 0, 10},
    {'o', 8, kDecimal, 0, kOctalPrefix, 11}, {'x', 16, kHexLower, 0, kHexPrefix, 1},
    {'X', 16, kHexUpper, 0, kHexUpperPrefix, 1}, {'p', 16, kHexLower, 0, kHexPrefix, 1},
    {'c', 0, 0, 0, 0, 7},          {'s', 0, 0, 0, 0, 6},             {'%', 0, 0, 0, 0, 4},
    {'n', 0, 0, 0, 0, 3},          {'V', 0, 0, 0, 0, 8},             {'N', 10, kDecimal, 0, 0, 12},
    {'Q', 0, 0, 0, 0, 2},          {'C', 0, 0, 0, 0, 5},             {'k', 0, 0, 0, 0, 13},
    {'h', 0, 0, 0, 0, 0},          {'b', 2, kDecimal, 0, 0, 1},      {'Z', 0, kDecimal, 0, 0, 1},
    {0x101, 10, kDecimal, 1, 0, 1}, {0x102, 10, kDecimal, 1, 0, 1}, {0x103, 10, kDecimal, 1, 0, 1},
};

psx_test::RomImageBuilder engine_rom() {
  psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::empty();
  rom.words(0xBFC1E244u, {kUnknown, kNumber, kSkip8, kCountStore, kPercent, kChar, kStr, kChar, kVisible, kNumber,
                          kNumber, kNumber, kNumber});
  rom.text(kPadText, kPads).text(0xBFC09EF8u, "(null)").text(kLonePercent, "%");
  rom.text(kDecimal, "0123456789").text(kHexLower, "0123456789abcdef").text(kHexUpper, "0123456789ABCDEF");
  rom.text(kOctalPrefix, "0").text(kHexPrefix, "x0").text(kHexUpperPrefix, "X0"); // put in front one by one
  for (u32 i = 0; i < 22; ++i) {
    const Entry &e = kTable[i];
    rom.words(0xBFC1E2B0u + 24 * i, {e.letter, e.base, e.digits, e.is_signed, e.prefix, e.handler});
  }
  return rom;
}

// One call of the output routine.
struct Piece {
  u32 address, length;
  bool operator==(const Piece &) const = default;
};

class PrintEngineTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    activate(s_rom.install());
    load_listing(PSX_LISTING("print_engine.s"), kEngine);
    load_listing(PSX_LISTING("print_routine.s"), kPrint);
    stub(kOutput, 0x5EED, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      EXPECT_NE(s.gpr[5], 0u) << "an output call of length 0";
      EXPECT_EQ(s.gpr[6], word_) << "the caller's word";
      pieces_.push_back({s.gpr[4], s.gpr[5]});
      for (u32 i = 0; i < s.gpr[5] && i < 1000; ++i) text_ += (char)c.read_byte(s.gpr[4] + i);
    });
  }
  void put_bytes(u32 addr, const std::string &s) {
    for (size_t i = 0; i <= s.size(); ++i) cpu.write_byte(addr + (u32)i, i < s.size() ? (u8)s[i] : 0);
  }
  // Runs the engine in every mode on `format` with `args` from kArgs and
  // checks its text and result.
  void expect_print(const std::string &format, const std::vector<u32> &args, const std::string &text, s32 count) {
    SCOPED_TRACE("format \"" + format + "\"");
    put_bytes(kFormat, format);
    for (size_t i = 0; i < args.size(); ++i) put_word(kArgs + 4 * (u32)i, args[i]);
    in_all_modes([&](RunMode mode) {
      pieces_.clear();
      text_.clear();
      EXPECT_EQ((s32)call(kEngine, {kOutput, kWord, kFormat, kArgs}), count) << psx_test::run_mode_name(mode);
      EXPECT_EQ(text_, text) << psx_test::run_mode_name(mode);
    });
  }

  static psx_test::RomImageBuilder s_rom;
  std::vector<Piece> pieces_;
  std::string text_;
  u32 word_ = kWord;
};
psx_test::RomImageBuilder PrintEngineTest::s_rom = engine_rom();

struct Case {
  std::string format;
  std::vector<u32> args;
  std::string text;
  s32 count;
};

TEST_F(PrintEngineTest, PlainTextGoesOutARunAtATimeAndTheFormatsEndIsKept) {
  expect_print("", {}, "", 0);
  EXPECT_TRUE(pieces_.empty()) << "an empty format calls nothing";
  expect_print("plain text", {}, "plain text", 10);
  EXPECT_EQ(pieces_, (std::vector<Piece>{{kFormat, 10}}));
  expect_print("ab%", {}, "ab%", -1);
  EXPECT_EQ(pieces_, (std::vector<Piece>{{kFormat, 2}, {kLonePercent, 1}})) << "the text, then the ROM character";
  const Case kCases[] = {
      {"ab%-", {}, "ab%", 3},     // the format ends after the flags: '%' alone
      {"ab%#12.3l", {}, "ab%", 3}, // ... after flags, width, precision and one 'l'
      {"%y|", {}, "%y|", 3},      // a letter no entry holds
      {"%h|", {}, "%h|", 3},      // an entry whose routine is the unrecognised one
      {"%k|", {}, "|", 1},        // a handler index past the jump table: nothing
      {"a%lld", {}, "a%ld", 4},   // one 'l' is skipped, a second is the letter
      {"%%x%%", {}, "%x%", 3},
  };
  for (const Case &c : kCases) expect_print(c.format, c.args, c.text, c.count);
}

TEST_F(PrintEngineTest, PadsComeFromThePaddingTextInPiecesOfAtMost52) {
  put_bytes(kString, "xy");
  put_bytes(kString + 0x10, "hello");
  const std::string p52(kPads, 52);
  const Case kCases[] = {
      {"%5%", {}, "abcd%", 5},
      {"%-5%", {}, "%abcd", 5},
      {"%=6s", {kString}, "abxyab", 6},
      {"%=7s", {kString}, "abxyabc", 7},   // the odd character on the right
      {"%-=7s", {kString}, "abxyabc", 7},  // '=' wins over '-'
      {"%=3s", {kString}, "xya", 3},       // a pad of 1: all of it on the right
      {"%1s|%0s", {kString, kString}, "xy|xy", 5},
      {"%*%", {(u32)-5}, "%abcd", 5},      // a negative '*' width left-justifies
      {"%.*s", {(u32)-2, kString + 0x10}, "he", 2},
      {"%53%", {}, p52 + "%", 53},
      {"%54%", {}, p52 + "a%", 54},
      {"%-54%", {}, "%" + p52 + "a", 54},
      {"%200%", {}, p52 + std::string(kPads, 37) + "%", 90}, // width 90
      {"%=90%", {}, std::string(kPads, 44) + "%" + std::string(kPads, 45), 90},
      {"%.99c", {'A'}, std::string(60, 'A'), 60},          // precision 60
  };
  for (const Case &c : kCases) expect_print(c.format, c.args, c.text, c.count);
  expect_print("%54%", {}, p52 + "a%", 54);
  ASSERT_EQ(pieces_.size(), 3u);
  EXPECT_EQ(pieces_[0], (Piece{kPadText, 52}));
  EXPECT_EQ(pieces_[1], (Piece{kPadText, 1}));
  expect_print("%-53%", {}, "%" + p52, 53);
  EXPECT_EQ(pieces_.size(), 2u) << "a pad of exactly 52 is one call";
}

TEST_F(PrintEngineTest, CharacterStringAndVisibleConversions) {
  put_bytes(kString, "hello");
  put_bytes(kString + 0x100, "a\x01" "b\x7F" "\xE9" "c");
  put_bytes(kString + 0x200, std::string(200, 'x'));
  const Case kCases[] = {
      {"%.2s|%s", {kString, 0}, "he|(null)", 9},
      {"%.3c|%5.0c|%c", {'x', 'y', 0x141}, "xxx|abcde|A", 11},
      {"%C!z", {}, "!z", 2},               // the character after the letter
      {"%3C!", {}, "ab!", 3},
      {"ab%C", {}, "ab", 2},               // ... which is the end: the format ends there
      {"%V", {kString + 0x100}, "a^Ab^_^Ic", 9},
      {"%.4V", {kString + 0x100}, "a^Ab", 4},
      {"%V", {kString + 0x200}, std::string(99, 'x'), 99},
  };
  for (const Case &c : kCases) expect_print(c.format, c.args, c.text, c.count);
  // A byte behind the NUL that must not show.
  put_bytes(kFormat, "ab%C");
  cpu.write_byte(kFormat + 5, 'Z');
  in_all_modes([&](RunMode) {
    text_.clear();
    EXPECT_EQ(call(kEngine, {kOutput, kWord, kFormat, kArgs}), 2u);
    EXPECT_EQ(text_, "ab");
  });
}

// Format bytes 0x80-0xFF are negative when read: plain text keeps them, and
// as a letter at any point of a directive they match no entry, so the
// directive shows as '%' and that byte.
TEST_F(PrintEngineTest, HighFormatBytesAreTextOrAnUnrecognisedLetter) {
  put_bytes(kString, "hello");
  put_bytes(kString + 0x10, "\xE9" "a");
  const Case kCases[] = {
      {"\xE9\xEA" "a%\xE9|", {}, "\xE9\xEA" "a%\xE9|", 6},
      {"%-\xE9|", {}, "%\xE9|", 3},
      {"%*\xE9|", {4}, "%\xE9|", 3},
      {"%5\xE9|", {}, "%\xE9|", 3},
      {"%.\xE9|", {}, "%\xE9|", 3},
      {"%.*\xE9|", {4}, "%\xE9|", 3},
      {"%.5\xE9|", {}, "%\xE9|", 3},
      {"%l\xE9|", {}, "%\xE9|", 3},
      {"%C\xE9z", {}, "\xE9z", 2},
      {"%s|%.9s", {kString + 0x10, kString}, "\xE9" "a|hello", 8}, // a precision past the string's end
      {"%*%|%.*s", {3, 2, kString}, "ab%|he", 6},                  // '*' width and precision not negative
      {"%.9V", {kString + 0x10}, "^Ia", 3},                        // a precision past the visible text
  };
  for (const Case &c : kCases) expect_print(c.format, c.args, c.text, c.count);
}

TEST_F(PrintEngineTest, TheCountStoreAndThe8ByteSkipEmitNothing) {
  expect_print("ab%5n|", {kCount}, "ab|", 3);
  in_all_modes([&](RunMode) {
    put_word(kCount, 0xFFFFFFFFu);
    call(kEngine, {kOutput, kWord, kFormat, kArgs});
    EXPECT_EQ(word(kCount), 2u);
  });
  // After %d the pointer is kArgs + 4: the skip takes kArgs + 8 and + 12, %d the word after.
  put_bytes(kFormat, "%d%Q%d");
  for (u32 i = 0; i < 6; ++i) put_word(kArgs + 4 * i, 10 + i);
  in_all_modes([&](RunMode) {
    text_.clear();
    call(kEngine, {kOutput, kWord, kFormat, kArgs});
    EXPECT_EQ(text_, "1014") << "an odd word first";
    text_.clear();
    call(kEngine, {kOutput, kWord, kFormat + 2, kArgs + 8});
    EXPECT_EQ(text_, "14") << "already a multiple of 8";
  });
}

TEST_F(PrintEngineTest, NumbersTakeSignZeroFillPrefixAndOrdinal) {
  const Case kCases[] = {
      {"%d|%.0d|%d", {0, 0, 0x80000000u}, "0|0|-2147483648", 15},
      {"%05d|%.5d|%5d|%-5d", {(u32)-42, (u32)-42, (u32)-42, 42}, "-0042|-00042|ab-42|42abc", 24},
      {"%+ d|% d|%+ u|%+d", {7, 7, 7, (u32)-7}, "+7| 7|7|-7", 10},
      {"%u|%i", {0xFFFFFFFFu, (u32)-1}, "4294967295|-1", 13},
      {"%x|%X|%#x|%#X|%b", {0x1Au, 0xBEEFu, 0x1Au, 0xBEEFu, 5}, "1a|BEEF|0x1a|0XBEEF|101", 23},
      {"%#x|%#o|%#o|%o", {0, 0, 8, 8}, "0|0|010|10", 10},
      {"%#08x|%08x|%p", {0x1Au, 0x1Au, 0x1Au}, "0x0000001a|0000001a|abcd0x1a", 28},
      {"%.1d|%.60u", {123, 1}, "123|" + std::string(59, '0') + "1", 64},
      {"%05.7d|%#d", {42, 5}, "0000042|5", 9}, // a precision past the zero-filled width; '#' with no prefix
  };
  for (const Case &c : kCases) expect_print(c.format, c.args, c.text, c.count);
  const struct {
    u32 value;
    const char *text;
  } kOrdinals[] = {{1, "1st"},    {2, "2nd"},    {3, "3rd"},    {4, "4th"},    {0, "0th"},   {11, "11th"},
                   {12, "12th"},  {13, "13th"},  {21, "21st"},  {22, "22nd"},  {23, "23rd"}, {101, "101st"},
                   {111, "111th"}, {112, "112th"}, {113, "113th"}, {1011, "1011th"}};
  for (const auto &o : kOrdinals) expect_print("%N", {o.value}, o.text, (s32)std::string(o.text).size());
  expect_print("%.4N", {5}, "05th", 4);
}

// The guard ends the program, so no case's record takes a base of 0: the
// image's numeric entries have bases 8, 10 and 16.
TEST_F(PrintEngineTest, ANumberInBase0StopsAtTheDivideGuard) {
  put_bytes(kFormat, "%Z");
  put_word(kArgs, 7);
  const core_test::Halt h = core_test::run_to_halt(
      [](CPUState *c) {
        c->gpr[4] = kOutput, c->gpr[5] = kWord, c->gpr[6] = kFormat, c->gpr[7] = kArgs;
        psx_dispatch_call(c, kEngine, psx_test::kSentinelRa);
      },
      &cpu);
  EXPECT_NE(h.exit_code, -1) << h.err;
  EXPECT_NE((h.err + h.crash_file).find("code=0x01C00"), std::string::npos) << h.err;
}

TEST_F(PrintEngineTest, ThePrintRoutineHandsItsValuesAsOneRunOfWords) {
  word_ = 0;
  put_bytes(kFormat, "%d-%d-%d-%d-%s");
  put_bytes(kString, "end");
  in_all_modes([&](RunMode mode) {
    text_.clear();
    EXPECT_EQ(call(kPrint, {kFormat, 1, 2, 3}, {4, kString}), 11u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(text_, "1-2-3-4-end");
  });
}

} // namespace
