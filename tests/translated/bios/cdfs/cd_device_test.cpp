// The CD-ROM device's functions in every run mode, over a disc builder
// image through the real reader: open, whole-sector reads, the directory
// search and the change of directory.
#include "tests/translated/bios/cdfs/cdfs_fixture.h"

#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/bios/files/guest_bios_files.h"
#include "tests/support/disc_builder.h"

namespace cdfs_test {
namespace {

// The scratch area holds the path at +0, a second path at +0x80, the descriptor at +0x100, the
// directory entry at +0x200 and the read buffer at +0x1000. A path of 128 bytes or more at +0x80
// runs into the descriptor.
constexpr u32 kFd = kScratch + 0x100, kPath = kScratch, kEntry = kScratch + 0x200, kBuffer = kScratch + 0x1000;

// The bytes i * 7 alone would repeat every 256 bytes; adding i / 256 makes each such run one
// higher than the last. Sector 0 so begins with 0 and sector 1 with 8, and a read of the wrong
// sector shows.
std::vector<u8> counting(size_t n) {
  std::vector<u8> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = (u8)(i * 7 + i / 256);
  return v;
}

// Every case works on the same small disc. A test steers the device through three members: status
// is what the drive reports, bad_sectors makes sector reads fail, and sectors_read records the
// requests. They outlive a run in one mode, so the lambdas set them again where an earlier mode
// changed them.
class CdDeviceTest : public CdfsTest {
 protected:
  void SetUp() override {
    CdfsTest::SetUp();
    builder.file("A.EXE", counting(3000)).file("B.EXE", {1, 2, 3}).file("DATA/X.BIN", counting(5000));
    builder.file("DATA/AZ.BIN", {7});
    builder.system_cnf("cdrom:\\A.EXE;1");
    disc = builder.cooked();
    fake_sector_read();
    // The stub reads the member at each call, so a test can change the drive's answer between two
    // calls.
    stub(kDriveStatus, 0x02, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) { m.gpr[2] = status; });
  }
  // Marks each of the descriptor's 11 words with its own offset, so a field that was not written
  // can be told from one that was: an untouched word at 0x24 reads 0xEE000024.
  void clear_fd() {
    for (u32 i = 0; i < 44; i += 4) put_word(kFd + i, 0xEE000000u | i);
  }
  u32 fd(u32 field) { return word(kFd + field); }
  u32 open(const std::string &path) {
    put_text(kPath, path);
    return call(kOpen, {kFd, kPath, 1});
  }
  u32 first(const std::string &pattern) {
    put_text(kPath, pattern);
    return call(kFirstEntry, {0x4444, kPath, kEntry});
  }
  psx_test::DiscBuilder builder;
  // With 0x02 an open does not mount first; bit 0x10, as in 0x12, stands for an opened shell and
  // makes it mount.
  u32 status = 0x02;
};

TEST_F(CdDeviceTest, OpenFindsTheFileAndFillsTheDescriptor) {
  struct Case {
    std::string path, file;
    u32 result, error;
  } const cases[] = {
      {"\\SYSTEM.CNF", "SYSTEM.CNF", 0, 0},       {"\\system.cnf;1", "SYSTEM.CNF", 0, 0},
      {"\\DATA\\X.BIN", "DATA/X.BIN", 0, 0},      {"\\A?EXE", "A.EXE", 0, 0},
      {"\\data\\az.bin", "DATA/AZ.BIN", 0, 0}, // both ends of the lower case
      {"\\?.EXE", "", 0, 0}, // the directory's own record, of empty name, comes first
      {"\\A.EXE;", "", ~0u, 2},                   {"\\DATA", "", ~0u, 2},
      {"\\NONE", "", ~0u, 2},                     {"\\" + std::string(33, 'Q'), "", ~0u, 2},
      {"\\" + std::string(80, 'Q'), "", ~0u, 2}, // over 35 with its suffix: the frame stays
  };
  // The drive reports no shell opening here, so the opens below rely on this mount.
  EXPECT_EQ(call(kMount), 1u);
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      clear_fd();
      EXPECT_EQ(open(k.path), k.result) << k.path << ", " << psx_test::run_mode_name(mode);
      // A successful open must store 0 here, as clear_fd left a marker in the field.
      EXPECT_EQ(fd(BIOS_FD(error)), k.error) << k.path;
      if (k.result == 0) {
        EXPECT_EQ(fd(BIOS_FD(first)), builder.lba_of(k.file)) << k.path;
        EXPECT_EQ(fd(BIOS_FD(unit)), word(bios_cd_identity));
        EXPECT_EQ(fd(BIOS_FD(position)), 0u);
      } else {
        EXPECT_EQ(fd(BIOS_FD(first)), 0xEE000024u) << "a failed open leaves the descriptor";
        EXPECT_EQ(fd(BIOS_FD(size)), 0xEE000020u);
        EXPECT_EQ(fd(BIOS_FD(position)), 0xEE000010u);
      }
    });
  }
  in_all_modes([&](RunMode) {
    clear_fd();
    EXPECT_EQ(open("\\A.EXE"), 0u);
    EXPECT_EQ(fd(BIOS_FD(size)), 3000u);
  });
}

TEST_F(CdDeviceTest, AShellOpeningMountsBeforeTheOpen) {
  status = 0x12;
  in_all_modes([&](RunMode) {
    sectors_read.clear();
    // The previous mode ended with sector 16 failing; left so, the first open here would fail too.
    bad_sectors.clear();
    clear_fd();
    EXPECT_EQ(open("\\B.EXE"), 0u);
    EXPECT_EQ(sectors_read.front(), 16u) << "mounted first";
    // The two 16s are unrelated: one is the sector whose read fails, the mount's first, the other
    // the error code the open leaves.
    bad_sectors = {16};
    EXPECT_EQ(open("\\B.EXE"), ~0u);
    EXPECT_EQ(fd(BIOS_FD(error)), 16u);
  });
  status = ~0u; // a failed status query is a shell opening too
  in_all_modes([&](RunMode) {
    sectors_read.clear();
    bad_sectors.clear();
    EXPECT_EQ(open("\\B.EXE"), 0u);
    // The mount reads the descriptor and the path table, and the third read is the directory the
    // file is looked up in.
    EXPECT_EQ(sectors_read.size(), 3u);
  });
}

// A.EXE has 3000 bytes, so its second sector holds 952 of them. A read moves whole sectors but
// counts only to the size: 4096 from 0 moves two sectors and returns 3000. The count 0xFFFFF800 is
// -2048, a multiple of the sector size, so only its sign can refuse it; likewise position 4096 is
// on a sector boundary and only the size refuses it.
TEST_F(CdDeviceTest, ReadMovesWholeSectorsAndChecksItsArguments) {
  struct Case {
    const char *what;
    u32 position, count, result, error, moved;
  } const cases[] = {
      {"one sector", 0, 2048, 2048, 0, 1},          {"past the end", 0, 4096, 3000, 0, 2},
      {"the last sector", 2048, 2048, 952, 0, 1},   {"nothing", 0, 0, 0, 0, 0},
      {"a partial count", 0, 100, ~0u, 22, 0},       {"a partial position", 100, 2048, ~0u, 22, 0},
      {"a negative count", 0, 0xFFFFF800u, ~0u, 22, 0}, {"at the size", 3000, 0, ~0u, 22, 0},
      {"past the size", 4096, 2048, ~0u, 22, 0},
  };
  EXPECT_EQ(call(kMount), 1u);
  const u32 lba = builder.lba_of("A.EXE");
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      clear_fd();
      ASSERT_EQ(open("\\A.EXE"), 0u);
      put_word(kFd + BIOS_FD(position), k.position);
      // Three sectors are filled while at most two are moved, so the word after the last moved
      // sector can be checked.
      for (u32 i = 0; i < 3 * 2048; i += 4) put_word(kBuffer + i, 0xBBBBBBBBu);
      sectors_read.clear();
      EXPECT_EQ(call(kRead, {kFd, kBuffer, k.count}), k.result) << k.what << ", " << psx_test::run_mode_name(mode);
      // The position advances by the bytes counted, not the bytes moved: after the last sector it
      // is 2048 + 952 = 3000. A failure leaves it alone.
      EXPECT_EQ(fd(BIOS_FD(position)), k.result == ~0u ? k.position : k.position + k.result) << k.what;
      if (k.result == ~0u) {
        EXPECT_EQ(fd(BIOS_FD(error)), k.error) << k.what;
      }
      if (k.error) {
        EXPECT_TRUE(sectors_read.empty()) << k.what;
        // Leaves this mode's run only; the other modes still follow.
        return;
      }
      // The mount makes two requests and the data one, whatever its length: the two-sector read is
      // a single entry with its first sector, and a count of 0 still makes a request.
      ASSERT_EQ(sectors_read.size(), 3u) << "a mount before every read, " << k.what;
      if (k.moved) {
        EXPECT_EQ(sectors_read[2], lba + k.position / 2048) << k.what;
      }
      // The step of 509 samples five places in each sector. In the file's last sector it also
      // compares the bytes past the file's end, which are moved but not counted.
      for (u32 i = 0; i < k.moved * 2048; i += 509)
        ASSERT_EQ(cpu.read_byte(kBuffer + i), builder.cooked()[(size_t)lba * 2048 + k.position + i]) << k.what;
      EXPECT_EQ(word(kBuffer + k.moved * 2048), 0xBBBBBBBBu) << "whole sectors only, " << k.what;
    });
  }
}

TEST_F(CdDeviceTest, ReadFailsWhenTheDiscChangedOrTheShellOpened) {
  EXPECT_EQ(call(kMount), 1u);
  in_all_modes([&](RunMode) {
    clear_fd();
    ASSERT_EQ(open("\\A.EXE"), 0u);
    // Flipping one bit makes the descriptor belong to another disc than the mounted one. The
    // identity is put back below so that the next failures have their own cause.
    put_word(kFd + BIOS_FD(unit), word(bios_cd_identity) ^ 1);
    EXPECT_EQ(call(kRead, {kFd, kBuffer, 2048}), ~0u);
    EXPECT_EQ(fd(BIOS_FD(error)), 16u) << "another identity";
    put_word(kFd + BIOS_FD(unit), word(bios_cd_identity));
    bad_sectors = {builder.lba_of("A.EXE")};
    EXPECT_EQ(call(kRead, {kFd, kBuffer, 2048}), ~0u);
    EXPECT_EQ(fd(BIOS_FD(error)), 16u) << "the sector read failed";
    bad_sectors = {16};
    sectors_read.clear();
    EXPECT_EQ(call(kRead, {kFd, kBuffer, 2048}), ~0u);
    EXPECT_EQ(fd(BIOS_FD(error)), 16u) << "the mount failed";
    EXPECT_EQ(sectors_read, std::vector<u32>{16}) << "no data after a failed mount";
    bad_sectors.clear();
    EXPECT_EQ(fd(BIOS_FD(position)), 0u);
  });
  status = 0x10;
  in_all_modes([&](RunMode) {
    sectors_read.clear();
    EXPECT_EQ(call(kRead, {kFd, kBuffer, 2048}), ~0u);
    EXPECT_EQ(fd(BIOS_FD(error)), 16u);
    EXPECT_TRUE(sectors_read.empty()) << "no mount after a shell opening";
  });
}

TEST_F(CdDeviceTest, TheSearchListsTheDirectoryThroughItsPattern) {
  struct Case {
    std::string pattern;
    std::vector<std::string> names;
  } const cases[] = {
      {"*", {"\x01", "A.EXE;1", "B.EXE;1", "DATA", "SYSTEM.CNF;1"}},
      {"*.EXE", {"\x01", "A.EXE;1", "B.EXE;1", "DATA", "SYSTEM.CNF;1"}},
      {"", {"\x01", "A.EXE;1", "B.EXE;1", "DATA", "SYSTEM.CNF;1"}},
      {"?.exe??", {"A.EXE;1", "B.EXE;1"}},
      {"DATA", {"DATA"}},
      {"A.EXE", {}},
      {"\\DATA\\*", {"\x01", "AZ.BIN;1", "X.BIN;1"}},
      {std::string(21, '?'), {}}, // no room for it
      {std::string(20, '?') + "*", {"\x01", "A.EXE;1", "B.EXE;1", "DATA", "SYSTEM.CNF;1"}},
  };
  cpu.write_byte(bios_cd_search_pattern + 21, 0x5A); // past the pattern's 21 bytes
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      std::vector<std::string> seen;
      u32 found = first(k.pattern);
      // The longest list has five names; the limit of 10 stops a search that would never end.
      while (found && seen.size() < 10) {
        seen.push_back(text_at(kEntry));
        // The result is an address in the matched 24-byte cache record: for the seven characters
        // of "A.EXE;1" it is 13 + 7 = 20 bytes past the record's start.
        EXPECT_EQ(found, bios_cd_dir_cache + 24 * word(bios_cd_last_match) + 13 + (u32)seen.back().size());
        // The attributes are 0 for directories such as DATA as well.
        EXPECT_EQ(word(kEntry + bios_dirent_attributes), 0u);
        found = call(kNextEntry, {0x4444, kEntry});
      }
      EXPECT_EQ(seen, k.names) << "'" << k.pattern << "', " << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_byte(bios_cd_search_pattern + 21), 0x5Au);
    });
  }
  in_all_modes([&](RunMode) {
    EXPECT_NE(first("B*"), 0u);
    EXPECT_EQ(word(kEntry + bios_dirent_size), 3u);
    EXPECT_EQ(word(kEntry + bios_dirent_first), builder.lba_of("B.EXE"));
    EXPECT_EQ(word(bios_cd_search_dir), 1u);
  });
}

TEST_F(CdDeviceTest, TheSearchEndsOnADiscChangeAndFollowsAnOpen) {
  in_all_modes([&](RunMode) {
    status = 0x02;
    EXPECT_NE(first("*"), 0u);
    EXPECT_EQ(text_at(kEntry), "\x01");
    clear_fd();
    // The open moves the position the search continues from, so A.EXE and B.EXE are both passed
    // over and DATA comes next.
    EXPECT_EQ(open("B.EXE"), 0u) << "an open in the searched directory";
    EXPECT_NE(call(kNextEntry, {0x4444, kEntry}), 0u);
    EXPECT_EQ(text_at(kEntry), "DATA") << "the search goes on after the opened entry";

    const u32 identity = word(bios_cd_identity);
    psx_test::DiscBuilder other("OTHER");
    other.file("Z.EXE", {9});
    disc = other.cooked();
    // The shell bit makes the next entry mount, which is how the swapped disc is noticed.
    status = 0x10;
    EXPECT_EQ(call(kNextEntry, {0x4444, kEntry}), 0u) << "another disc";
    EXPECT_EQ(word(bios_cd_identity), identity) << "the old identity put back";
    // The next mode starts again on the first disc.
    disc = builder.cooked();
  });
  // Another directory made current since the first: nothing more.
  in_all_modes([&](RunMode) {
    status = 0x02;
    EXPECT_NE(first("*"), 0u);
    put_text(kPath + 0x80, "\\DATA");
    EXPECT_EQ(call(kChangeDir, {0, kPath + 0x80}), 1u);
    EXPECT_EQ(call(kNextEntry, {0x4444, kEntry}), 0u) << "another directory";
  });
}

// A shell opening during a search mounts again: on the same disc the mount
// has emptied the directory cache, so the search is over as well; a mount
// that fails ends it, and a first entry whose mount fails finds nothing.
TEST_F(CdDeviceTest, AShellOpeningDuringASearchMountsAgain) {
  in_all_modes([&](RunMode) {
    status = 0x02;
    bad_sectors.clear();
    ASSERT_NE(first("*"), 0u);
    const u32 identity = word(bios_cd_identity);
    status = 0x10;
    sectors_read.clear();
    EXPECT_EQ(call(kNextEntry, {0x4444, kEntry}), 0u) << "the same disc";
    ASSERT_EQ(sectors_read.size(), 2u) << "the descriptor and the path table, no directory";
    EXPECT_EQ(sectors_read[0], 16u);
    EXPECT_EQ(word(bios_cd_identity), identity);
    bad_sectors = {16};
    sectors_read.clear();
    EXPECT_EQ(call(kNextEntry, {0x4444, kEntry}), 0u) << "the mount failed";
    EXPECT_EQ(first("*"), 0u) << "the mount failed";
    // Both calls tried to mount and each stopped at its first sector.
    EXPECT_EQ(sectors_read, (std::vector<u32>{16, 16}));
    EXPECT_EQ(text_at(kEntry), "\x01") << "the record as the first entry left it";
  });
}

// The change of directory stores the path in upper case and succeeds even for "data" without its
// backslash; only the relative open after it fails. An empty path leads back to the root.
TEST_F(CdDeviceTest, ChangeDirectoryMakesRelativePathsWork) {
  struct Case {
    std::string dir, path;
    u32 result;
  } const cases[] = {{"\\data", "X.BIN", 0}, {"\\DATA", "x.bin;1", 0}, {"data", "X.BIN", ~0u}, {"", "A.EXE", 0}};
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      put_text(kPath + 0x80, k.dir);
      EXPECT_EQ(call(kChangeDir, {0, kPath + 0x80}), 1u);
      std::string upper = k.dir;
      for (char &c : upper) c = (char)std::toupper((unsigned char)c);
      EXPECT_EQ(text_at(bios_cd_current_dir), upper);
      clear_fd();
      EXPECT_EQ(open(k.path), k.result) << "'" << k.dir << "' then '" << k.path << "'";
    });
  }
  // A guard word: it must survive the overlong path below.
  put_word(bios_cd_dma_record, 0x5A5A5A5Au);
  in_all_modes([&](RunMode) {
    sectors_read.clear();
    // The path has 201 characters, of which 127 are kept. It also runs over the descriptor at kFd,
    // which is not used after this.
    put_text(kPath + 0x80, "\\" + std::string(200, 'D'));
    EXPECT_EQ(call(kChangeDir, {0, kPath + 0x80}), 0u);
    EXPECT_EQ(text_at(bios_cd_current_dir).size(), 127u) << "cut at its area's end";
    EXPECT_EQ(word(bios_cd_dma_record), 0x5A5A5A5Au);
    EXPECT_TRUE(sectors_read.empty()) << "no mount";
  });
}

} // namespace
} // namespace cdfs_test
