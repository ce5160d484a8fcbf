// Whole-file reads of the files the program reads by itself.
#include "config/file_read.h"
#include "config/toml/toml_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using VantrelixV4::FileRead;
using VantrelixV4::file_read_problem;
using VantrelixV4::read_whole_file;

// Whatever can stand where a file is expected: the read never waits on it,
// never reads what is no file or too large, and says why.
TEST(FileRead, OnlyARegularFileWithinTheLimitIsRead) {
  psx_test::TempDir dir;
  psx_test::write_file(dir / "fits", std::string(100, 'a'));
  psx_test::write_file(dir / "large", std::string(101, 'a'));
  psx_test::write_file(dir / "empty", "");
  fs::create_directory(dir / "folder");
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_symlink("fits", dir / "link");
  const struct {
    const char *name;
    size_t bytes;
    const char *problem;
  } cases[] = {
      {"fits", 100, ""},
      {"link", 100, ""},
      {"empty", 0, ""},
      {"large", 0, "is larger than 100 bytes"},
      {"missing", 0, "is missing"},
      {"folder", 0, "is a folder, not a file"},
      {"pipe", 0, "is a pipe, socket or device, not a file"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "old";
    const FileRead read = read_whole_file(dir / c.name, 100, text);
    EXPECT_EQ(text.size(), c.bytes);
    EXPECT_EQ(read.ok(), c.problem[0] == '\0');
    EXPECT_EQ(file_read_problem(read, 100), c.problem);
  }
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(read_whole_file(dir / "fits", 100, bytes).ok());
  EXPECT_EQ(bytes, std::vector<uint8_t>(100, 'a'));
  const FileRead large = read_whole_file(dir / "large", 100, bytes);
  EXPECT_TRUE(large.too_large);
  EXPECT_EQ(large.size, 101u);
  EXPECT_EQ(file_read_problem(large, VantrelixV4::kMiB), "is larger than 1 MiB");
}

TEST(TomlFile, NamesWhatIsInTheFilesPlace) {
  psx_test::TempDir dir;
  ASSERT_EQ(mkfifo((dir / "game.toml").c_str(), 0600), 0);
  psx_test::write_file(dir / "big.toml", "a = 1\n" + std::string(64, '#'));
  const auto message = [&](const char *name, uint64_t limit) {
    try {
      VantrelixV4::toml_fields::parse_toml_file(dir / name, name, limit);
    } catch (const std::runtime_error &e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(message("game.toml", 1024), "game.toml is a pipe, socket or device, not a file");
  EXPECT_EQ(message("big.toml", 16), "big.toml is larger than 16 bytes");
  EXPECT_EQ(message("big.toml", 1024), "");
  EXPECT_EQ(message("none.toml", 1024), "none.toml is missing");
}

// Lines are handed out as a line reader with a small buffer hands them:
// a long line in pieces, each told whether it ends its line.
TEST(FileRead, LinePiecesAreWhatALineReaderOfThatBufferGives) {
  const struct {
    const char *text;
    std::vector<std::string> pieces; // "|" after a piece that ends its line
  } cases[] = {
      {"", {}},
      {"ab\ncdefg\n\nh", {"ab\n|", "cde", "fg\n|", "\n|", "h|"}},
      {"abc\n", {"abc", "\n|"}},
      {"abcdef", {"abc", "def|"}},
  };
  for (const auto &c : cases) {
    std::vector<std::string> got;
    VantrelixV4::for_each_line_piece(c.text, 4, [&](char *piece, bool whole) {
      got.push_back(std::string(piece) + (whole ? "|" : ""));
    });
    EXPECT_EQ(got, c.pieces) << "'" << c.text << "'";
  }
}

} // namespace
