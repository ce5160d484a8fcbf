/*
 * Checks reading a whole file under a size limit, SHA-256 digests as text, and the rules that keep
 * names from an archive inside their folder. The file tests build their inputs in a new temporary
 * folder, while the others pass values straight in and touch no disk. Error texts are compared in
 * full, so rewording a message breaks these tests.
 */
#include "mods/files/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/test_env.h"

using namespace VantrelixV4;
namespace fs = std::filesystem;

TEST(ReadFile, SizeLimitIsExactly256MiB) {
  psx_test::TempDir dir;
  const fs::path big = dir / "big.zip";
  { std::ofstream touch(big); }
  fs::resize_file(big, kModFileLimit); // sparse
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(read_file(big, bytes, &error)) << error;
  EXPECT_EQ(bytes.size(), kModFileLimit);
  bytes = {};
  fs::resize_file(big, kModFileLimit + 1);
  EXPECT_FALSE(read_file(big, bytes, &error));
  EXPECT_EQ(error, "archive is too large");
}

TEST(ReadFile, EmptyMissingAndFolder) {
  psx_test::TempDir dir;
  psx_test::write_file(dir / "empty", "");
  // Starts with two bytes, so the empty read has to clear old contents to pass.
  std::vector<uint8_t> bytes = {1, 2};
  std::string error;
  EXPECT_TRUE(read_file(dir / "empty", bytes, &error));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(read_file(dir / "none", bytes, &error));
  EXPECT_EQ(error, "cannot open " + (dir / "none").string());
  EXPECT_FALSE(read_file(dir.path(), bytes, &error));
  EXPECT_EQ(error, "cannot open " + dir.path().string() + ": it is a folder, not a file");
  // Opening a pipe to read normally waits for a writer, and none comes here, so a plain open would
  // hang the test.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(read_file(dir / "pipe", bytes, &error)) << "no wait for a writer";
  EXPECT_EQ(error, "cannot open " + (dir / "pipe").string() + ": it is a pipe, socket or device, not a file");
  // A caller may pass no error string and still gets the failure as false.
  EXPECT_FALSE(read_file(dir / "none", bytes, nullptr));
}

TEST(Fingerprint, LowerCaseHexKeepsLeadingZeros) {
  const std::string abc = "abc";
  EXPECT_EQ(fingerprint_text({reinterpret_cast<const uint8_t *>(abc.data()), abc.size()}),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(fingerprint_text({}),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // The digest of one byte 3 begins with 0x08 and holds 0x00 at byte 16.
  const uint8_t three = 3;
  EXPECT_EQ(fingerprint_text({&three, 1}),
            "084fed08b978af4d7d196a7446a86b58009e636b611db16211b65a9aadff29c5");
}

TEST(ArchiveNames, OnlyPathsThatStayInside) {
  // Depth decides: "a/../b" goes 1, 0, 1 and stays inside, "a/../../x" drops below 0, and "a/.."
  // ends on the root and names no file.
  const struct {
    std::string name;
    bool safe;
  } cases[] = {
      {"manifest.toml", true},
      {"a/b.txt", true},
      {"a\\b.txt", true},
      {"a/../b", true},
      {"./a", true},
      {std::string(512, 'n'), true},
      {"", false},
      {std::string(513, 'n'), false},
      {"/x", false},
      {"\\x", false},
      {"C:/x", false},
      {"c:x", false},
      {"../x", false},
      {"a/../../x", false},
      {"a\\..\\..\\x", false},
      {"a/..", false},
      {".", false},
      {"a/", false},
      {"a//", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto &c : cases) EXPECT_EQ(safe_archive_name(c.name), c.safe) << c.name;
}

TEST(ArchiveNames, OneFolderElement) {
  EXPECT_TRUE(safe_path_element("1.0.0-rc.1+b"));
  // The length 7 keeps the NUL after six characters, which a plain literal would lose.
  for (const std::string &text :
       {std::string(""), std::string("."), std::string(".."), std::string("1.0.0-/../x"),
        std::string("1.0.0-a\\b"), std::string("1.0.0-\0", 7)})
    EXPECT_FALSE(safe_path_element(text)) << text;
}
