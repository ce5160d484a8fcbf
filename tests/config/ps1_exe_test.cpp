/*
 * Feeds built PS-X EXE images to PS1ExeParser, from memory and from disk, and checks the header
 * values or the exact error text. make_exe turns an ExeSpec into bytes, and a test changes just
 * the fields it is about. The parser reports through an optional result and an error string, which
 * can also carry a warning on success. The last test takes parsed executables on to
 * apply_static_analysis_bound, which may shorten the payload.
 */
#include "config/file_read.h"
#include "config/ps1_exe.h"

#include "tests/config/config_test_util.h"

#include <gtest/gtest.h>

using config_test::ExeSpec;
using config_test::make_exe;
using Vantrelix::PS1ExeParser;

namespace {

// Fails the calling test if the bytes parse after all, so an empty string is never mistaken for a
// refusal.
std::string parse_error(const std::vector<uint8_t> &bytes) {
  std::string error;
  EXPECT_FALSE(PS1ExeParser::parse_buffer(bytes, error).has_value());
  return error;
}

} // namespace

TEST(PS1Exe, SmallestFileParsesAndOneByteLessIsTooSmall) {
  psx_test::TempDir t;
  std::vector<uint8_t> bytes = make_exe({});
  // The minimum is the 2048-byte header plus one 4-byte instruction.
  ASSERT_EQ(bytes.size(), 2052u);
  psx_test::write_file(t / "ok.exe", std::string(bytes.begin(), bytes.end()));
  std::string error;
  auto exe = PS1ExeParser::parse_file(t / "ok.exe", error);
  ASSERT_TRUE(exe) << error;
  EXPECT_EQ(exe->payload.size(), 4u);
  EXPECT_EQ(error, "");

  psx_test::write_file(t / "short.exe", std::string(bytes.begin(), bytes.end() - 1));
  EXPECT_FALSE(PS1ExeParser::parse_file(t / "short.exe", error));
  EXPECT_EQ(error, "File too small: 2051 bytes (minimum 2052 bytes)");
  bytes.pop_back();
  EXPECT_EQ(parse_error(bytes), "Buffer too small: 2051 bytes (minimum 2052 bytes)");

  EXPECT_FALSE(PS1ExeParser::parse_file(t / "none.exe", error));
  EXPECT_EQ(error, "Failed to open file: " + (t / "none.exe").string());
  // A folder opens on POSIX but cannot be read.
  EXPECT_FALSE(PS1ExeParser::parse_file(t.path(), error));
}

// Addresses below 2 MB are moved into KSEG0 by setting the top bit: 0x00010000 becomes 0x80010000.
// The stack values get the same treatment, up to 0x1FFFFF, the last byte of RAM.
TEST(PS1Exe, NormalisesPhysicalAddresses) {
  ExeSpec s;
  s.load = 0x00010000;
  s.pc = 0x00010000;
  s.stack_base = 0x001FFF00;
  s.word_38 = 0x1FFFFF;
  std::string error;
  auto exe = PS1ExeParser::parse_buffer(make_exe(s), error);
  ASSERT_TRUE(exe) << error;
  EXPECT_EQ(exe->header.load_address, 0x80010000u);
  EXPECT_EQ(exe->header.initial_pc, 0x80010000u);
  EXPECT_EQ(exe->header.stack_base, 0x801FFF00u);
  EXPECT_EQ(exe->header.stack_word, 0x801FFFFFu);
}

TEST(PS1Exe, HeaderChecksInOrder) {
  // Each image has to get past the earlier checks to reach its own. With size 0, the 4 extra bytes
  // keep the file at the 2052-byte minimum, so the zero size is what gets reported. Load address
  // 0x00200000 is the first one past RAM and is not moved to KSEG0. A size of 0x200000 is allowed
  // by itself, but from 0x80010000 it ends at 0x80210000.
  const struct {
    ExeSpec spec;
    const char *error;
  } cases[] = {
      {{.load = 0xA0010000}, "Invalid load address 0xA0010000. Must be in KSEG0 (0x80000000-0x9FFFFFFF)"},
      {{.load = 0x00200000}, "Invalid load address 0x00200000. Must be in KSEG0 (0x80000000-0x9FFFFFFF)"},
      {{.size = 0, .extra = 4}, "Invalid file size: 0 bytes"},
      {{.size = 0x200004}, "Suspicious file size: 2097156 bytes (> 2MB). PS1 only has 2MB RAM"},
      {{.load = 0x80010000, .size = 0x200000},
       "Load region overflows RAM: 0x80010000-0x80210000 (beyond 0x80200000)"},
      {{.pc = 0xBFC00000}, "Invalid entry point 0xBFC00000. Must be in KSEG0"},
      {{.bss_address = 0x80010002, .bss_size = 8},
       "BSS section [0x80010002, 0x8001000A) overlaps code [0x80010000, 0x80010004)"},
      {{.extra = 3}, "File size mismatch: header specifies 2052 bytes total (2048 + 4), got 2055"},
  };
  for (const auto &c : cases) EXPECT_EQ(parse_error(make_exe(c.spec)), c.error);

  std::vector<uint8_t> bad = make_exe({});
  // Index 3 is the "X" of "PS-X EXE".
  bad[3] = 'Y';
  EXPECT_EQ(parse_error(bad), "Invalid magic identifier. Expected 'PS-X EXE', got 'PS-Y EXE'");
}

TEST(PS1Exe, BoundaryRangesAreAccepted) {
  // Ranges exclude their end address, so a region may stop exactly at 0x80200000 and BSS may start
  // where 4 bytes of code from 0x80010000 end.
  const ExeSpec ok[] = {
      {.load = 0x80000000, .pc = 0x80000000, .size = 0x200000},  // ends exactly at RAM's end
      {.bss_address = 0x80010004, .bss_size = 16},                // BSS right after the code
      {.bss_address = 0x80000000, .bss_size = 0},                 // no BSS, address ignored
  };
  for (const ExeSpec &s : ok) {
    std::string error;
    EXPECT_TRUE(PS1ExeParser::parse_buffer(make_exe(s), error)) << error;
    EXPECT_EQ(error, "");
  }
}

TEST(PS1Exe, EntryOutsidePayloadWarns) {
  // The old text must be replaced, not added to. A parse can succeed with a non-empty error, so
  // callers have to test the result and not the string.
  std::string error = "old text";
  auto exe = PS1ExeParser::parse_buffer(make_exe({.pc = 0x80100000, .size = 0x1000}), error);
  ASSERT_TRUE(exe);
  EXPECT_EQ(error,
            "Warning: Entry point 0x80100000 is outside loaded range [0x80010000, 0x80011000). "
            "This may indicate overlay-based loading.");
}

TEST(PS1Exe, StaticAnalysisBound) {
  auto exe_of = [](uint32_t size) {
    std::string error;
    // The result is dereferenced unchecked, so the table may hold only payload sizes that the
    // parser accepts.
    return *PS1ExeParser::parse_buffer(make_exe({.size = size}), error);
  };
  const struct {
    uint32_t payload;
    uint32_t n;
    bool ok;
    uint32_t size_after;
    const char *error;
  } cases[] = {
      {0x1234, 0x2000, true, 0x1234, ""},
      {0x1234, 0x1234, true, 0x1234, ""},
      {0x3000, 0x1000, true, 0x1000, ""},
      {0x3000, 0x1800, false, 0x3000, "truncated game.text_size 0x1800 must be 4 KiB page-aligned"},
      {0x1234, 0x3000, false, 0x1234,
       "game.text_size 0x3000 exceeds PS-X EXE size 0x1234 and is not its canonical page-rounded "
       "reservation"},
      {0x1000, 0, false, 0x1000, "game.text_size must be nonzero"},
      {0x1000, 0x1002, false, 0x1000, "game.text_size 0x1002 is not instruction-aligned"},
      {0x1000, 0x1F0004, false, 0x1000, "game.text_size 0x1F0004 extends past PS1 RAM"},
  };
  for (const auto &c : cases) {
    Vantrelix::PS1Executable exe = exe_of(c.payload);
    std::string error;
    EXPECT_EQ(Vantrelix::apply_static_analysis_bound(exe, c.n, error), c.ok) << std::hex << c.n;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(exe.header.file_size, c.size_after);
    EXPECT_EQ(exe.payload.size(), c.size_after);
  }
  Vantrelix::PS1Executable exe = exe_of(0x1000);
  exe.header.initial_pc = 0x80011000;
  std::string error;
  EXPECT_FALSE(Vantrelix::apply_static_analysis_bound(exe, 0x2000, error));
  EXPECT_EQ(error, "game.text_size 0x2000 excludes entry_pc 0x80011000");
}
