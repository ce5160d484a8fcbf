/*
 * Checks three helpers of the configuration code: reading a hexadecimal field, taking an output
 * name from a file name, and finding the project folder above a file. The first two run through
 * tables of inputs and results. The folder search runs on real trees in a temporary folder, and
 * two of its tests add markers between calls, so the order of their steps matters.
 */
#include "config/config.h"
#include "config/config_fields.h"

#include "tests/support/test_env.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using VantrelixV4::derive_out_stem;
using VantrelixV4::find_project_root;
using VantrelixV4::parse_hex;

TEST(ParseHex, AcceptsCLibraryForms) {
  // A minus sign negates within 32 bits: -FFFFFFFF is 0x100000000 - 0xFFFFFFFF = 1. The value
  // decides what fits, not the number of digits, so eight leading zeros do no harm. Text after the
  // number is accepted once a blank separates it.
  const struct {
    const char *text;
    uint32_t value;
  } cases[] = {
      {"80010000", 0x80010000}, {"0x80010000", 0x80010000}, {"0X1f", 0x1F},
      {" 8001ABCD", 0x8001ABCD}, {"\t+10", 0x10},           {"80010000 \t", 0x80010000},
      {"80010000 ; note", 0x80010000}, {"801FFF00\t# top", 0x801FFF00},
      {"FFFFFFFF", 0xFFFFFFFF}, {"00000000FFFFFFFF", 0xFFFFFFFF},
      {"-1", 0xFFFFFFFF},       {"-FFFFFFFF", 1},           {"-0x10", 0xFFFFFFF0},
  };
  for (const auto &c : cases) EXPECT_EQ(parse_hex(c.text, "f"), c.value) << "'" << c.text << "'";
}

// A 64-bit strtoul would accept "100000000" and wrap "-1" to 64 bits; the
// field is defined by the 32-bit conversion.
TEST(ParseHex, RejectsWithFieldAndText) {
  // A lone "0x" counts as the number 0 followed by the text "x", which is why it is not reported
  // as having no digits. For a negative number the size before negation must fit.
  const struct {
    const char *text;
    const char *why;
  } cases[] = {
      {"", "no hexadecimal digits"},
      {"xyz", "no hexadecimal digits"},
      {"  -", "no hexadecimal digits"},
      {"100000000", "value does not fit in 32 bits"},
      {"-100000000", "value does not fit in 32 bits"},
      {"123456789ABCDEF0123", "value does not fit in 32 bits"},
      // Text straight after the digits is a slip, and the number before
      // it a different address.
      {"8001O000", "text after the number"},
      {"0x8001_0000", "text after the number"},
      {"0xg", "text after the number"},
      {"0x", "text after the number"},
  };
  for (const auto &c : cases) {
    try {
      parse_hex(c.text, "program.load_address");
      // This records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted '" << c.text << "'";
    } catch (const std::runtime_error &e) {
      EXPECT_EQ(std::string(e.what()), std::string("config field 'program.load_address': expected hex "
                                                   "string, got '") +
                                           c.text + "' (" + c.why + ")");
    }
  }
}

TEST(DeriveOutStem, Table) {
  // One ending, .bin or .exe in any case, is removed from the very end: x.exe.exe keeps its first
  // .exe. The dot is part of the ending, so "bin" stays whole while ".bin" leaves nothing.
  const struct {
    const char *in;
    const char *out;
  } cases[] = {
      {"reduzere.bin", "reduzere"}, {"MAIN.EXE", "MAIN"},   {"a.ExE", "a"},
      {"reduzere.bin.bak", "reduzere.bin.bak"},            {"game", "game"},
      {".bin", ""},                 {"bin", "bin"},          {"x.exe.exe", "x.exe"},
      {"SLPQ_273.58", "SLPQ_273.58"}, {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(derive_out_stem(c.in), c.out) << c.in;
}

TEST(FindProjectRoot, NearestMarkerWins) {
  psx_test::TempDir t;
  const fs::path x = t / "p/games/x";
  // Only the folders exist; game.toml is never created, as the search needs just its path.
  fs::create_directories(x);
  // No marker anywhere below the temporary folder: the file's own folder.
  EXPECT_EQ(find_project_root(x / "game.toml"), x);
  fs::create_directory(t / "p/games/.git");
  EXPECT_EQ(find_project_root(x / "game.toml"), t / "p/games");
  // Any kind of entry counts, even a dangling link.
  fs::create_symlink(t / "missing", x / "CMakeLists.txt");
  EXPECT_EQ(find_project_root(x / "game.toml"), x);
}

TEST(FindProjectRoot, RelativePathIsMadeAbsolute) {
  psx_test::TempDir t;
  fs::create_directories(t / "a/b");
  psx_test::write_file(t / "a/.gitignore", "");
  const fs::path old = fs::current_path();
  fs::current_path(t / "a/b");
  const fs::path found = find_project_root("game.toml");
  // The working directory belongs to the whole process, so it is put back before the result is
  // checked.
  fs::current_path(old);
  EXPECT_EQ(found, t / "a");
}

TEST(FindProjectRoot, StopsAfterEightFolders) {
  psx_test::TempDir t;
  // Folder d8 is the start; d1 is its seventh ancestor, t its eighth.
  fs::path start = t.path();
  for (int i = 1; i <= 8; ++i) start /= "d" + std::to_string(i);
  fs::create_directories(start);
  // Counting d8 itself, t is the ninth folder and its marker goes unseen, so the start is
  // returned; d1 is the eighth and is still found.
  psx_test::write_file(t / ".gitignore", "");
  EXPECT_EQ(find_project_root(start / "game.toml"), start);
  psx_test::write_file(t / "d1/.gitignore", "");
  EXPECT_EQ(find_project_root(start / "game.toml"), t / "d1");
}
