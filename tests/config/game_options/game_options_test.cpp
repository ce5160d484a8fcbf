/*
 * Checks the option list reader and the runtime side that carries option values between a file and
 * the game's RAM. game_options_configure fills a global table and reads the values file,
 * psx_game_option_store answers a store with the saved value or the game's own, and
 * game_options_save_now writes the values now in RAM back to the file. A values file must
 * therefore be written before configuring, and RAM set before saving. The JSON dump exposes the
 * table's counters, so tests can tell a missing file from an ignored or rejected one.
 */
#include "config/game_options/game_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "config/game_options/game_options_table.h"
#include "core/bus/bus.h"
#include "tests/support/test_env.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using VantrelixV4::load_game_options;

namespace {

constexpr uint32_t kSound = 0x80010000; // RAM offset 0x10000
constexpr uint32_t kVibration = 0x80010004;

// The table and the emulated RAM are global, so the fixture resets both around each test and keeps
// the files in a folder of its own.
class GameOptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The exit writer looks at RAM to decide whether a first file is needed, so bytes left by an
    // earlier test would change its result.
    std::memset(memory_get_ram_ptr(), 0, PSX_RAM_SIZE);
    // Saved values of an earlier configuration stay in the table (only
    // their valid marks are cleared); start each test from none.
    std::memset(VantrelixV4::game_option_table::g_loaded, 0,
                sizeof VantrelixV4::game_option_table::g_loaded);
  }
  void TearDown() override {
    // Configuring zero options leaves the global table empty for whatever runs next.
    game_options_configure(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
  }

  std::string values_path() const { return (dir_ / "game.options").string(); }
  void write_values(const std::string &text) const { psx_test::write_file(values_path(), text); }
  // sound and vibration, one byte each, sound limited to 0..3.
  void configure_two() const {
    const uint32_t addrs[] = {kSound, kVibration};
    const uint8_t sizes[] = {1, 1};
    const char *names[] = {"sound", "vibration"};
    // The full int32 range for vibration means that no value which fits can be rejected.
    const int32_t mins[] = {0, INT32_MIN};
    const int32_t maxs[] = {3, INT32_MAX};
    game_options_configure(values_path().c_str(), addrs, sizes, names, mins, maxs, 2);
  }
  std::string json() const {
    char buf[4096];
    game_options_debug_json(buf, sizeof buf);
    return buf;
  }
  // Returns the error text, or an empty string if the list was accepted.
  std::string toml_error(const std::string &toml) const {
    psx_test::write_file(dir_ / "game_options.toml", toml);
    try {
      load_game_options(dir_ / "game_options.toml");
    } catch (const std::exception &e) {
      return e.what();
    }
    return "";
  }

  psx_test::TempDir dir_;
};

TEST_F(GameOptionsTest, ReadsTheOptionList) {
  // A missing file and an empty path both mean no options, not an error.
  EXPECT_TRUE(load_game_options(dir_ / "none.toml").options.empty());
  EXPECT_TRUE(load_game_options("").options.empty());
  psx_test::write_file(
      dir_ / "game_options.toml",
      "[[option]]\nname = \"sound\"\naddr = \"80010000\"\nsize = 1\n"
      "init_store_pc = \"0x800E1234\"\nmax = 3\n"
      "[[option]]\nname = \"vibration\"\naddr = \"0x80010004\"\nsize = 2\nmin = 5\n");
  const auto list = load_game_options(dir_ / "game_options.toml").options;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "sound");
  EXPECT_EQ(list[0].addr, kSound);
  // Addresses are accepted with and without the 0x prefix, as the two forms in the text show.
  EXPECT_EQ(list[0].init_store_pc, 0x800E1234u);
  EXPECT_TRUE(list[0].has_range);
  // A max alone is enough for a range, and min then starts at 0.
  EXPECT_EQ(list[0].min, 0);
  EXPECT_EQ(list[0].max, 3);
  EXPECT_EQ(list[1].size, 2);
  EXPECT_FALSE(list[1].has_range); // a min without max is no range
}

TEST_F(GameOptionsTest, MalformedListsThrow) {
  const std::string head = "[[option]]\nname = \"fx\"\naddr = \"80010000\"\n";
  EXPECT_EQ(toml_error(head + "size = 3\n"), "game_options [[option]] 'fx' size must be 1 or 2: 3");
  // max stands before min in the text, so the two can only be compared once both are read.
  EXPECT_EQ(toml_error(head + "size = 1\nmax = 3\nmin = 5\n"),
            "game_options 'fx' max (3) < min (5)");
  EXPECT_THAT(toml_error("[[option]]\nname = \"fx\"\naddr = \"zz\"\nsize = 1\n"),
              HasSubstr("game_options [[option]] 'fx' addr"));
  EXPECT_THAT(toml_error(head + "size = 1\ninit_store_pc = \"q\"\n"),
              HasSubstr("game_options 'fx' init_store_pc"));
  EXPECT_NE(toml_error(head), "");           // no size
  EXPECT_NE(toml_error("option = 3\n"), ""); // not an array of tables
  EXPECT_THAT(toml_error("[[option]\n"), HasSubstr("TOML syntax error"));
  // Nesting of 3000 levels must end as an ordinary syntax error, as in the game.toml loader.
  EXPECT_THAT(toml_error("x = " + std::string(3000, '[')), HasSubstr("TOML syntax error"));
}

TEST_F(GameOptionsTest, AtMost32OptionsAreKept) {
  std::vector<uint32_t> addrs(40);
  std::vector<uint8_t> sizes(40, 1);
  std::vector<std::string> text(40);
  std::vector<const char *> names(40);
  for (int i = 0; i < 40; ++i) {
    addrs[i] = kSound + i;
    text[i] = "opt" + std::to_string(i);
    // The pointers stay valid because text has its full size from the start and is not resized.
    names[i] = text[i].c_str();
  }
  game_options_configure(values_path().c_str(), addrs.data(), sizes.data(), names.data(), nullptr,
                         nullptr, 40);
  const std::string j = json();
  // 40 options go in and the first 32 stay, numbered 0 to 31; the surplus is dropped without an
  // error.
  EXPECT_THAT(j, HasSubstr("{\"count\":32,"));
  EXPECT_THAT(j, HasSubstr("\"name\":\"opt31\""));
  EXPECT_THAT(j, testing::Not(HasSubstr("opt32")));
}

TEST_F(GameOptionsTest, SavedValuesAndTheStoreHook) {
  // The leading zero makes 010 octal, so vibration is 8. In the line "sound =1" the blank becomes
  // part of the key, which then matches no option, and sound keeps its 2. Lines that match nothing
  // count neither as matched nor as rejected.
  write_values(
      "# comment\nformat_version=1\nsound=0x2\nvibration=010\nsound =1\n"
      "unknown=5\nnoequals\n");
  configure_two();
  EXPECT_EQ(psx_game_option_store(kSound, 9), 2u);
  EXPECT_EQ(psx_game_option_store(kVibration, 9), 8u);
  EXPECT_EQ(psx_game_option_store(kSound & 0x1FFFFFFF, 9), 2u); // physical view
  EXPECT_EQ(psx_game_option_store(0xA0010000, 9), 2u);          // uncached view
  // One byte past the option is a different address, so the game's own 9 comes back.
  EXPECT_EQ(psx_game_option_store(kSound + 1, 9), 9u);          // not an option
  EXPECT_THAT(json(), HasSubstr("\"have_file\":1,\"fopen\":1,\"matched\":2,\"rejected\":0,"));

  write_values("sound=16\nvibration=99999999999\n");
  // The file is read while configuring, so the new text has no effect until this call.
  configure_two();
  EXPECT_EQ(psx_game_option_store(kSound, 1), 1u); // above the range: the game's value
  // 99999999999 does not fit and is held at the largest int32, which is still inside vibration's
  // range and so counts as matched.
  EXPECT_EQ(psx_game_option_store(kVibration, 1), 0x7FFFFFFFu);
  EXPECT_THAT(json(), HasSubstr("\"matched\":1,\"rejected\":1,"));
}

TEST_F(GameOptionsTest, NewerFormatIsNeitherUsedNorReplaced) {
  const std::string newer = "format_version=2\nsound=1\nvibration=1\n";
  write_values(newer);
  configure_two();
  EXPECT_EQ(psx_game_option_store(kSound, 3), 3u);
  EXPECT_THAT(json(), HasSubstr("\"have_file\":0,\"fopen\":1,\"matched\":0,\"rejected\":0,"
                                "\"version_rejected\":1,\"format_version\":1,"));
  // Gives the save a changed option to write, so the unchanged file proves that the newer version
  // blocks it.
  memory_get_ram_ptr()[0x10000] = 2;
  game_options_save_now();
  EXPECT_EQ(psx_test::read_file(values_path()), newer);
}

TEST_F(GameOptionsTest, ExitWriter) {
  configure_two(); // no values file
  EXPECT_THAT(json(), HasSubstr("\"fopen\":0,"));
  game_options_save_now();
  EXPECT_FALSE(fs::exists(values_path())); // first run, untouched options

  // One non-zero option is enough to create the file, and it then lists both options, including
  // the one still at zero.
  memory_get_ram_ptr()[0x10000] = 1;
  game_options_save_now();
  EXPECT_EQ(psx_test::read_file(values_path()),
            "# Persistent game options. Written by the runtime on exit.\nformat_version=1\n"
            "sound=1\nvibration=0\n");

  // A loaded file is rewritten even with zeros.
  configure_two();
  memory_get_ram_ptr()[0x10000] = 0;
  game_options_save_now();
  EXPECT_THAT(psx_test::read_file(values_path()), HasSubstr("sound=0\nvibration=0\n"));
}

TEST_F(GameOptionsTest, TwoByteOptionIsLittleEndian) {
  const uint32_t addrs[] = {kSound};
  const uint8_t sizes[] = {2};
  const char *names[] = {"volume"};
  game_options_configure(values_path().c_str(), addrs, sizes, names, nullptr, nullptr, 1);
  // Low byte first: 0x34 and 0x12 make 0x1234, which is 4660 in the file and in the dump.
  memory_get_ram_ptr()[0x10000] = 0x34;
  memory_get_ram_ptr()[0x10001] = 0x12;
  game_options_save_now();
  EXPECT_THAT(psx_test::read_file(values_path()), HasSubstr("\nvolume=4660\n"));
  EXPECT_THAT(json(), HasSubstr("\"cur\":4660}"));
}

TEST_F(GameOptionsTest, JsonDumpIsEscapedAndBounded) {
  const std::string path = (dir_ / "q\"b\\s.options").string();
  const uint32_t addrs[] = {kSound, kVibration};
  const uint8_t sizes[] = {1, 7}; // any size but 2 is one byte
  const char *names[] = {"a\"b", "c\\d\n"};
  const int32_t mins[] = {-1, 0};
  const int32_t maxs[] = {5, 9};
  game_options_configure(path.c_str(), addrs, sizes, names, mins, maxs, 2);
  std::string expected_path = path;
  // Only the file name holds characters to escape: the quote gains a backslash and the backslash
  // is doubled.
  expected_path.replace(expected_path.find("q\"b\\s"), 5, "q\\\"b\\\\s");
  const std::string expected =
      "{\"count\":2,\"have_file\":0,\"fopen\":0,\"matched\":0,\"rejected\":0,"
      "\"version_rejected\":0,\"format_version\":1,\"path\":\"" +
      expected_path +
      "\",\"fields\":["
      "{\"name\":\"a\\\"b\",\"addr\":\"0x80010000\",\"size\":1,\"min\":-1,\"max\":5,\"loaded\":0,"
      "\"valid\":0,\"cur\":0},"
      "{\"name\":\"c\\\\d\\u000A\",\"addr\":\"0x80010004\",\"size\":1,\"min\":0,\"max\":9,"
      "\"loaded\":0,\"valid\":0,\"cur\":0}]}";
  EXPECT_EQ(json(), expected);

  // A small buffer: always terminated; options stop once the text is past
  // the capacity, and the length counts everything formatted.
  char small[16];
  // Filled with a non-zero byte, so a missing terminator would show up in the comparison.
  std::memset(small, 'x', sizeof small);
  const int len = game_options_debug_json(small, sizeof small);
  // 16 bytes hold 15 characters and the terminator.
  EXPECT_EQ(std::string(small), expected.substr(0, 15));
  // Builds the expected full text: everything up to the opening bracket of the fields, then the
  // closing bracket and brace, with no option in between.
  const std::string no_fields = expected.substr(0, expected.find("[{") + 1) + "]}";
  EXPECT_EQ(len, static_cast<int>(no_fields.size()));
  // A null buffer of size 0 only measures, and gives the same length as the small buffer.
  EXPECT_EQ(game_options_debug_json(nullptr, 0), len);
}

TEST_F(GameOptionsTest, WindowsPathInTheDumpUsesForwardSlashes) {
  const uint32_t addrs[] = {kSound};
  const uint8_t sizes[] = {1};
  const char *names[] = {"x"};
  // These backslashes turn into slashes, whereas the path in the test above keeps its backslash in
  // doubled form.
  game_options_configure("C:\\save\\game.options", addrs, sizes, names, nullptr, nullptr, 1);
  EXPECT_THAT(json(), HasSubstr("\"path\":\"C:/save/game.options\""));
}

} // namespace
