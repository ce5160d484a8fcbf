/*
 * Checks how PS1::ISOReader finds, lists and reads files in an ISO 9660 volume, and how it copes
 * with damaged directories. The fixture builds one small disc, and each of its tests writes that
 * image or a changed copy to a temporary folder before opening it. The expected positions and
 * sizes come from the builder, which is itself checked against isoinfo at the end.
 * ParseDirectoryRecord is also tested alone, on records made by hand.
 */
#include "disc/image/image.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace psx_test;

namespace {

class IsoFs : public ::testing::Test {
 protected:
  void SetUp() override {
    Bytes big(5000);
    // A running pattern, so that a read from the wrong offset shows. 5,000 bytes take two full
    // sectors and 904 bytes of a third.
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 13);
    disc.system_cnf("cdrom:\\SLES_123.45;1").file("MOVIE/OPEN.STR", Bytes(3000, 0x5A)).file("DATA.BIN", big);
  }
  // Raw and cooked images both go out as disc.bin by default, so the reader cannot tell the sector
  // size from the name.
  std::string write(const Bytes &image, const char *name = "disc.bin") {
    write_bytes(dir / name, image);
    return (dir / name).string();
  }
  TempDir dir;
  DiscBuilder disc{"GAME DISC"};
  PS1::ISOReader r;
};

TEST_F(IsoFs, FindFileNamesAndSeparators) {
  ASSERT_TRUE(r.Open(write(disc.raw())));
  // The version suffix is not part of the name to look up, case does not matter, and both
  // separators work. A plain name is looked for in the root only, so OPEN.STR is not found without
  // its folder.
  const struct {
    const char *path;
    bool found;
  } cases[] = {
      {"SYSTEM.CNF", true},      {"system.cnf", true},      {"/SYSTEM.CNF", true},
      {"SYSTEM.CNF;1", false},   {"MOVIE/OPEN.STR", true},  {"MOVIE\\OPEN.STR", true},
      {"movie/open.str", true},  {"\\MOVIE\\OPEN.STR", false}, {"A/B/C.DAT", false},
      {"OPEN.STR", false},       {"NOPE/OPEN.STR", false},  {"", false},
  };
  for (const auto &c : cases) {
    PS1::ISOFileEntry e;
    EXPECT_EQ(r.FindFile(c.path, e), c.found) << c.path;
  }
  PS1::ISOFileEntry e;
  ASSERT_TRUE(r.FindFile("SYSTEM.CNF", e));
  EXPECT_EQ(e.name, "SYSTEM.CNF");
  EXPECT_EQ(e.lba, disc.lba_of("SYSTEM.CNF"));
  EXPECT_FALSE(e.is_directory);
  ASSERT_TRUE(r.FindFile("MOVIE", e));
  EXPECT_TRUE(e.is_directory);
  EXPECT_EQ(r.GetFileSize("MOVIE/OPEN.STR"), 3000u);
  // A missing file has size 0 as well, so the size alone does not tell it from an empty one.
  EXPECT_EQ(r.GetFileSize("MISSING"), 0u);
  // The pair is the root's first sector and its length in bytes.
  EXPECT_EQ(r.GetRootDirectory(), std::make_pair(disc.lba_of(""), disc.dir_bytes("")));
}

TEST_F(IsoFs, ListFilesSkipsDotEntries) {
  ASSERT_TRUE(r.Open(write(disc.cooked())));
  std::vector<std::string> names;
  for (const auto &e : r.ListFiles("")) names.push_back(e.name);
  // The order is that of the directory on the disc, which is sorted, and not the order in which
  // the files were added.
  EXPECT_EQ(names, (std::vector<std::string>{"DATA.BIN", "MOVIE", "SYSTEM.CNF"}));
  ASSERT_EQ(r.ListFiles("movie").size(), 1u);
  EXPECT_TRUE(r.ListFiles("NONE").empty());
  EXPECT_TRUE(r.ListFiles("SYSTEM.CNF").empty());  // not a directory
}

TEST_F(IsoFs, ReadFileHonoursTheLimit) {
  ASSERT_TRUE(r.Open(write(disc.raw())));
  // The filler shows how far a read has written: the first byte past the expected end must still
  // be 0xEE, both when the limit cuts the file short and when the file ends within a sector.
  std::vector<uint8_t> out(10000, 0xEE);
  EXPECT_EQ(r.ReadFile("DATA.BIN", out.data(), 100), 100u);
  EXPECT_EQ(out[99], uint8_t(99 * 13));
  EXPECT_EQ(out[100], 0xEE);
  EXPECT_EQ(r.ReadFile("DATA.BIN", out.data(), 10000), 5000u);
  EXPECT_EQ(out[4999], uint8_t(4999 * 13));
  EXPECT_EQ(out[5000], 0xEE);
  EXPECT_EQ(r.ReadFile("DATA.BIN", nullptr, 10), 0u);
  EXPECT_EQ(r.ReadFile("GONE.BIN", out.data(), 10), 0u);
}

TEST_F(IsoFs, DirectoryAcrossTwoSectorsAndEarlyEnd) {
  DiscBuilder many;
  for (int i = 0; i < 80; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "FILE%02d.DAT", i);
    many.text_file(name, "x");
  }
  // A record takes 33 bytes plus its identifier, so at least 46 for FILE00.DAT;1 with padding.
  // Eighty of them come to 3,680 bytes or more, which one sector cannot hold.
  ASSERT_EQ(many.dir_bytes(""), 2 * kCookedSector);
  Bytes img = many.cooked();
  ASSERT_TRUE(r.Open(write(img)));
  // Records do not cross a sector edge, so the walk has to pass over the zero padding at the end
  // of the first sector to find the rest.
  EXPECT_EQ(r.ListFiles("").size(), 80u);
  // A second sector that starts with a zero byte ends the directory.
  img[size_t(many.lba_of("") + 1) * kCookedSector] = 0;
  ASSERT_TRUE(r.Open(write(img, "cut.iso")));
  const size_t first = r.ListFiles("").size();
  EXPECT_GT(first, 0u);
  EXPECT_LT(first, 80u);
}

TEST_F(IsoFs, NoVolumeDescriptorListsNothing) {
  Bytes img = disc.cooked();
  // Sector 16 holds the volume descriptor, and its byte 1 is the first letter of CD001. Opening
  // still succeeds without it; only the lookups come back empty.
  img[16 * kCookedSector + 1] = 'X';
  ASSERT_TRUE(r.Open(write(img)));
  PS1::ISOFileEntry e;
  EXPECT_FALSE(r.FindFile("SYSTEM.CNF", e));
  EXPECT_TRUE(r.ListFiles("").empty());
  r.Close();
  EXPECT_FALSE(r.FindFile("SYSTEM.CNF", e));
}

// Damaged directory data from the disc: sizes beyond the disc or absurdly
// large are refused before allocation, identifiers past their record are
// dropped, and nothing is read outside the directory buffer.
TEST_F(IsoFs, DamagedDirectoriesAreBounded) {
  const Bytes good = disc.cooked();
  // The root directory's record sits at byte 156 of the volume descriptor, with its sector at +2
  // and its length at +10. Only the little-endian copies are changed, and each call patches a
  // fresh copy of the image.
  auto patch_root = [&](uint32_t lba, uint32_t size) {
    Bytes img = good;
    uint8_t *rec = &img[16 * kCookedSector + 156];
    std::memcpy(rec + 2, &lba, 4);
    std::memcpy(rec + 10, &size, 4);
    return img;
  };
  for (uint32_t size : {0xFFFFFFFFu, 0x7FFFF000u, uint32_t(good.size()) * 2}) {
    ASSERT_TRUE(r.Open(write(patch_root(disc.lba_of(""), size))));
    EXPECT_TRUE(r.ListFiles("").empty()) << size;
  }
  // Here the size is ordinary and the position is what lies far beyond the disc.
  ASSERT_TRUE(r.Open(write(patch_root(0xFFFFFFF0u, 2048))));
  EXPECT_TRUE(r.ListFiles("").empty());

  // The first real record claims an identifier longer than itself.
  Bytes img = good;
  uint8_t *dir0 = &img[size_t(disc.lba_of("")) * kCookedSector];
  // Byte 0 of a record is its length, so two steps lead to the first real one.
  uint8_t *rec = dir0 + dir0[0] + dir0[dir0[0]];  // past "." and ".."
  ASSERT_EQ(std::memcmp(rec + 33, "DATA.BIN", 8), 0);
  // The record's own length stays as it was, so the walk can still step over it and reach the two
  // entries behind it.
  rec[32] = 200;
  ASSERT_TRUE(r.Open(write(img)));
  std::vector<std::string> names;
  for (const auto &e : r.ListFiles("")) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"MOVIE", "SYSTEM.CNF"}));

  // Nameless 255-byte records up to a last one that would run past the end
  // of the directory: the walk skips them, then ends.
  img = good;
  // Assigning the image again may move its buffer, so the pointer is taken anew.
  dir0 = &img[size_t(disc.lba_of("")) * kCookedSector];
  size_t at = 0;
  while (dir0[at] != 0) at += dir0[at];
  // The bytes between are zero, which gives these records an identifier length of 0. The three
  // real entries in front must still be listed.
  for (; at < disc.dir_bytes(""); at += 255) dir0[at] = 255;
  ASSERT_TRUE(r.Open(write(img)));
  EXPECT_EQ(r.ListFiles("").size(), 3u);
}

TEST(IsoFsRecord, ParseDirectoryRecordRules) {
  uint8_t rec[40] = {};
  PS1::ISOFileEntry e;
  // 33 fixed bytes and an identifier of one. Byte 25 holds the flags, where 2 marks a directory,
  // and byte 32 the identifier's length. The single identifier bytes 0 and 1 stand for the folder
  // itself and its parent.
  rec[0] = 34;
  rec[25] = 2;
  rec[32] = 1;
  rec[33] = 0;
  ASSERT_TRUE(PS1::ISOReader::ParseDirectoryRecord(std::span<const uint8_t>(rec, 34), e));
  EXPECT_EQ(e.name, ".");
  EXPECT_TRUE(e.is_directory);
  rec[33] = 1;
  ASSERT_TRUE(PS1::ISOReader::ParseDirectoryRecord(std::span<const uint8_t>(rec, 34), e));
  EXPECT_EQ(e.name, "..");
  rec[0] = 40;
  rec[32] = 6;
  // The name ends at the semicolon, so both the version and what follows it are dropped.
  std::memcpy(rec + 33, "AB;1XY", 6);
  ASSERT_TRUE(PS1::ISOReader::ParseDirectoryRecord(std::span<const uint8_t>(rec, 40), e));
  EXPECT_EQ(e.name, "AB");
  rec[32] = 0;
  EXPECT_FALSE(PS1::ISOReader::ParseDirectoryRecord(std::span<const uint8_t>(rec, 40), e));
  rec[32] = 6;
  // A record shorter than its 33 fixed bytes is refused, and so is one that claims 40 bytes when
  // the span holds 38.
  rec[0] = 32;
  EXPECT_FALSE(PS1::ISOReader::ParseDirectoryRecord(std::span<const uint8_t>(rec, 40), e));
  rec[0] = 40;
  EXPECT_FALSE(PS1::ISOReader::ParseDirectoryRecord(std::span<const uint8_t>(rec, 38), e));
}

// The builder's images are real ISO 9660 volumes: a standard tool agrees.
TEST(DiscBuilderCheck, IsoinfoListsTheImage) {
  // isoinfo is optional, so a machine without it skips the test and does not fail it.
  if (std::system("command -v isoinfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "isoinfo (genisoimage) is not installed";
  TempDir dir;
  DiscBuilder disc("CHECKED");
  disc.system_cnf("cdrom:\\SCUS_999.99;1").file("MOVIE/OPEN.STR", Bytes(3000, 1));
  write_bytes(dir / "disc.iso", disc.cooked());
  // Error output is joined in, so a failed check prints what the tool complained about.
  const std::string cmd = "isoinfo -d -i '" + (dir / "disc.iso").string() + "' 2>&1; isoinfo -f -i '" +
                          (dir / "disc.iso").string() + "' 2>&1";
  // The deleter closes the pipe even when an assertion leaves the test early.
  std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(cmd.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string out;
  std::array<char, 512> buf;
  while (fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
  EXPECT_NE(out.find("Volume id: CHECKED"), std::string::npos) << out;
  EXPECT_NE(out.find("Volume size is: " + std::to_string(disc.cooked().size() / kCookedSector)), std::string::npos)
      << out;
  EXPECT_NE(out.find("/SYSTEM.CNF;1"), std::string::npos) << out;
  EXPECT_NE(out.find("/MOVIE/OPEN.STR;1"), std::string::npos) << out;
}

}  // namespace
