// The file system: path table and directory caches read from a disc held by
// the test, the directory lookup, the name match and the search by path.
#include "tests/translated/game/cd_library/cd_read_fixture.h"
#include "tests/support/disc_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace cd_test {
namespace {

// Runs the guest's file search, directory lookup and two cache loads against a disc image in host
// memory and checks results, cache contents, sector reads and messages. Stubs act as the drive:
// Setloc leaves a sector number in a guest word, the read start copies from that sector into the
// guest buffer and logs it, and the sync reports success or failure. A search reloads the path
// table if the shell-open count has moved, resolves the path's directories, then scans the last
// one for the file name. Tests therefore prepare a disc or the caches and the message level before
// they call through each_mode.
constexpr u32 kSearch = 0x80108E1Cu, kPathTableLoad = 0x80109114u, kLookup = 0x801093D8u,
              kDirectoryLoad = 0x8010947Cu, kReadSectors = 0x80109718u;
constexpr u32 kStrcmp = 0x8012826Cu, kStrncmp = 0x8012827Cu, kCopy = 0x8012829Cu;
constexpr u32 kSetloc = 0x801070D8u; // kStartRead and kSyncRead come with the read fixture
constexpr u32 kRecord = 0x80050000u, kPath = 0x80051000u;
// Fixture words: the last Setloc sector, a sector whose reads fail, the
// sectors read in order.
constexpr u32 kSeek = 0x800F0030u, kFailing = 0x800F0034u, kFailed = 0x800F0038u, kReads = 0x800F003Cu,
              kReadLog = 0x800F0200u;
// Messages are told apart by the address of their format string, the first argument of kPrintf, so
// the tests compare addresses and never the printed text.
constexpr u32 kTooDeep = 0x800E2648u, kNotFound = 0x800E2664u, kNoDirectory = 0x800E267Cu,
              kNoFile = 0x800E26C4u;
constexpr u32 kDirNameA = 0x800E27F0u, kDirNameB = 0x800E27F4u;

using psx_test::Bytes;

// Undoes the minute, second, frame coding of a Setloc parameter. Each byte is two decimal digits,
// and the 150 frames ahead of sector 0 come off: 00:02:16 is 2 * 75 + 16 - 150 = sector 16.
u32 sector_of_bcd(const u8 *p) {
  const auto d = [](u8 b) { return (u32)(b >> 4) * 10 + (b & 15u); };
  return (d(p[0]) * 60 + d(p[1])) * 75 + d(p[2]) - 150;
}
void put_le(Bytes &b, size_t at, u32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (u8)(v >> (8 * i));
}
// A type-L path-table record and a directory record, as the disc holds them.
Bytes path_record(const std::string &id, u32 extent, u32 parent) {
  // An identifier of odd length gets a pad byte, so records start at even offsets, while the
  // length byte counts the identifier alone. The root's one zero byte gives 8 + 1 + 1 = 10 bytes
  // with a length of 1.
  Bytes r(8 + id.size() + (id.size() & 1), 0);
  r[0] = (u8)id.size();
  put_le(r, 2, extent);
  // Only the parent's low byte is written and byte 7 stays zero. CdListingTest sets byte 7 itself
  // to get a larger parent.
  r[6] = (u8)parent;
  std::copy(id.begin(), id.end(), r.begin() + 8);
  return r;
}
Bytes dir_record(const std::string &id, u32 extent, u32 size) {
  // The fixed part is 33 bytes, an odd number, so here an even identifier gets the pad: "F;1"
  // gives 36 bytes and "F0;1" gives 38. Unlike a path-table record, the first byte holds the
  // length of the whole record, pad included.
  Bytes r(33 + id.size() + ((id.size() & 1) ? 0 : 1), 0);
  r[0] = (u8)r.size();
  put_le(r, 2, extent);
  put_le(r, 10, size);
  r[32] = (u8)id.size();
  std::copy(id.begin(), id.end(), r.begin() + 33);
  return r;
}

// Holds the disc image and the stubs that serve it. What the stubs remember between calls (seek
// sector, failure, read log) lives in guest words, so a test can change or inspect it with the
// same calls it uses for the library's own variables.
class CdFileSearchTest : public CdLibraryTest {
 protected:
  // Starts with an unread path table, no cached directory, message level 1 and no failing sector.
  // The disc is left empty; a test or a derived fixture must fill it, or each read delivers zeros.
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_file_search.s"), kSearch);
    load_listing(PSX_LISTING("cd_positions.s"), 0x80107494u);
    // A limit of ~0u makes the shared comparison run up to the terminator, as strcmp does.
    stub(kStrcmp, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      m.gpr[2] = compare(m, c.gpr[4], c.gpr[5], ~0u);
    });
    stub(kStrncmp, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      m.gpr[2] = compare(m, c.gpr[4], c.gpr[5], c.gpr[6]);
    });
    stub(kCopy, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      for (u32 i = 0; i < c.gpr[6]; ++i) m.write_byte(c.gpr[4] + i, m.read_byte(c.gpr[5] + i));
    });
    stub(kSetloc, 1, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      u8 p[3];
      for (u32 i = 0; i < 3; ++i) p[i] = (u8)m.read_byte(c.gpr[5] + i);
      // Only command 2, Setloc, moves the seek sector; another command leaves it as it was.
      if (c.gpr[4] == 2) m.write_word(kSeek, sector_of_bcd(p));
    });
    // Serves a read of gpr[4] sectors into the buffer at gpr[5]. The log gets one entry per call,
    // the first sector, however many sectors follow.
    stub(kStartRead, 1, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      const u32 first = m.read_word(kSeek), n = m.read_word(kReads);
      m.write_word(kReadLog + 4 * n, first);
      m.write_word(kReads, n + 1);
      // Failure is decided by the first sector alone and reported later by the sync stub. The
      // bytes are copied all the same, so the code under test must go by the sync result and not
      // by what is in the buffer.
      m.write_word(kFailed, first == m.read_word(kFailing));
      for (u32 s = 0; s < c.gpr[4]; ++s)
        for (u32 i = 0; i < 2048; ++i) {
          // Reads past the end of the image deliver zeros, so a small image needs no padding.
          const size_t at = (size_t)(first + s) * 2048 + i;
          m.write_byte(c.gpr[5] + 2048 * s + i, at < disc_.size() ? disc_[at] : 0);
        }
    });
    stub(kSyncRead, 0, psx_test::kCallerSaved,
         [](CPUState &m, const psx_test::StubCall &) { m.gpr[2] = m.read_word(kFailed) ? 0xFFFFFFFFu : 0; });
    // No sector has the number 0xFFFFFFFF, so no read fails until a test puts a real sector here.
    put_word(kFailing, 0xFFFFFFFFu);
    put_word(kReads, 0);
    put_bytes(0x800E2700u, {'C', 'D', '0', '0', '1'});
    put_bytes(kDirNameA, {0x2E, 0x00});
    put_bytes(kDirNameB, {0x2E, 0x2E, 0x00});
    put_word(guest_cd_message_level, 1);
    // The path table counts as current when its noted count equals this one. 3 against 0xFFFFFFFF
    // forces a load; a test that fills the caches by hand notes 3 as well.
    put_word(guest_cd_shell_open_count, 3);
    put_word(guest_cd_path_table_shell_count, 0xFFFFFFFFu); // the first search reads the path table
    // Directory numbers start at 1, so 0 says that no directory is cached.
    put_word(guest_cd_cached_directory, 0);
  }
  // Compares unsigned bytes and returns their difference, so 'A' against 'a' gives -32 as a guest
  // word. It ends at the first difference, at a shared terminator or after n bytes.
  static u32 compare(CPUState &m, u32 a, u32 b, u32 n) {
    for (u32 i = 0; i < n; ++i) {
      const u8 x = (u8)m.read_byte(a + i), y = (u8)m.read_byte(b + i);
      if (x != y) return (u32)((s32)x - (s32)y);
      if (x == 0) break;
    }
    return 0;
  }
  // A disc of `sectors` empty sectors: volume descriptor at 16, path table at 18.
  void blank_disc(u32 sectors = 64) {
    disc_.assign((size_t)sectors * 2048, 0);
    Bytes &d = disc_;
    // Only the fields these tests need are filled: the type, the identifier and, at offset 140,
    // the sector of the path table. The descriptor's root directory record stays zero, so the root
    // must come from the first path-table record.
    d[16 * 2048] = 1;
    std::copy_n("CD001", 5, d.begin() + 16 * 2048 + 1);
    put_le(d, 16 * 2048 + 140, 18);
  }
  // There is no check against the sector's end: a record may run on into the next sector, which
  // one path-table test relies on. The record must still end inside the image.
  void put_sector_bytes(u32 sector, size_t at, const Bytes &b) {
    std::copy(b.begin(), b.end(), disc_.begin() + (size_t)sector * 2048 + at);
  }
  // Returns the record's length and not the new offset, so callers add the result to their own.
  size_t lay_out_one(u32 sector, size_t at, const Bytes &record) {
    put_sector_bytes(sector, at, record);
    return record.size();
  }
  // Records laid out from the start of a sector; returns the end offset.
  size_t lay_out(u32 sector, const std::vector<Bytes> &records) {
    size_t at = 0;
    for (const Bytes &r : records) {
      put_sector_bytes(sector, at, r);
      at += r.size();
    }
    return at;
  }
  void path(const std::string &p) {
    std::vector<u8> b(p.begin(), p.end());
    b.push_back(0);
    put_bytes(kPath, b);
  }
  std::vector<u32> reads() {
    std::vector<u32> out;
    for (u32 i = 0; i < word(kReads); ++i) out.push_back(word(kReadLog + 4 * i));
    return out;
  }
  // Lists the format address of each kPrintf call in call order; the other arguments are read from
  // stub_calls where a test needs them.
  std::vector<u32> messages() {
    std::vector<u32> out;
    for (const auto &c : stub_calls(kPrintf)) out.push_back(c.gpr[4]);
    return out;
  }
  // Stops at the terminator or after max bytes, so an unterminated name shows up as a wrong string
  // and not as an endless loop.
  std::string text(u32 address, u32 max = 64) {
    std::string s;
    for (u32 i = 0; i < max && byte(address + i); ++i) s += (char)byte(address + i);
    return s;
  }
  // The index counts from 0 while directory numbers count from 1: directory 2 is path_entry(1).
  u32 path_entry(u32 i) { return guest_cd_path_table_cache + PATHTABLE_BYTES * i; }
  u32 dir_entry(u32 j) { return guest_cd_directory_cache + CDFILE_BYTES * j; }

  // The image in plain 2048-byte sectors, without sector headers: sector n starts at n * 2048.
  Bytes disc_;
};

TEST_F(CdFileSearchTest, AFileIsFoundWithThePositionAndSizeOfItsFirstSector) {
  psx_test::DiscBuilder builder;
  builder.file("DIR/NAME.EXT", Bytes(5000, 0x5A)).file("ROOT.BIN", Bytes(100, 1)).file("DIR/OTHER.DAT", Bytes(3, 2));
  disc_ = builder.cooked();
  const struct {
    const char *path, *file;
    u32 size;
  } cases[] = {{"\\DIR\\NAME.EXT;1", "DIR/NAME.EXT", 5000}, {"\\ROOT.BIN;1", "ROOT.BIN", 100}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    path(c.path);
    // The filler makes the record comparison below fail unless the search really writes all 24
    // bytes.
    put_bytes(kRecord, std::vector<u8>(24, 0xEE));
    each_mode([&](RunMode mode) {
      const u32 found = call(kSearch, {kRecord, kPath});
      ASSERT_NE(found, 0u) << psx_test::run_mode_name(mode);
      // Equal remainders by the entry size, with the lower bound after it, show that the result
      // points at the start of a cache entry and not into one.
      EXPECT_EQ(found % 24, guest_cd_directory_cache % 24);
      EXPECT_GE(found, guest_cd_directory_cache);
      EXPECT_EQ(bytes(kRecord, 24), bytes(found, 24)) << "the caller's record is the entry's 24 bytes";
      EXPECT_EQ(bytes(kRecord, 3), bcd_position((s32)builder.lba_of(c.file)));
      EXPECT_EQ(word(kRecord + CDFILE_SIZE), c.size);
      // The cached name is the path's last component with its version, here "NAME.EXT;1" or
      // "ROOT.BIN;1".
      EXPECT_EQ(text(kRecord + CDFILE_NAME), std::string(c.path).substr(std::string(c.path).rfind('\\') + 1));
      EXPECT_EQ(word(guest_cd_path_table_shell_count), 3u);
      EXPECT_TRUE(messages().empty());
    });
  }
}

TEST_F(CdFileSearchTest, DirectoriesAndThePathTableAreReadOnlyWhenNeeded) {
  psx_test::DiscBuilder builder;
  builder.file("DIR/A.BIN", Bytes(10, 1)).file("DIR/B.BIN", Bytes(20, 2));
  disc_ = builder.cooked();
  const u32 dir = builder.lba_of("DIR");
  each_mode([&](RunMode mode) {
    path("\\DIR\\A.BIN;1");
    ASSERT_NE(call(kSearch, {kRecord, kPath}), 0u) << psx_test::run_mode_name(mode);
    path("\\DIR\\B.BIN;1");
    ASSERT_NE(call(kSearch, {kRecord, kPath}), 0u);
    EXPECT_EQ(word(kRecord + CDFILE_SIZE), 20u);
    // The path table's sector is the builder's choice, so it is taken from the log itself; the
    // check fixes the number of reads, the first and the third. The second file adds no read
    // because its directory is still cached.
    const std::vector<u32> once = {16, reads()[1], dir};
    EXPECT_EQ(reads(), once) << "descriptor, path table, the directory once";
    // A shell-open report since: the path table again, and the directory key cleared.
    cpu.write_word(guest_cd_shell_open_count, 4);
    ASSERT_NE(call(kSearch, {kRecord, kPath}), 0u);
    EXPECT_EQ(reads().size(), 6u);
    EXPECT_EQ(reads()[3], 16u);
    EXPECT_EQ(reads()[5], dir);
    EXPECT_EQ(word(guest_cd_path_table_shell_count), 4u);
  });
}

// A hand-made chain of directories D1 in the root, D2 in D1, ...
class CdPathDepthTest : public CdFileSearchTest {
 protected:
  void SetUp() override {
    CdFileSearchTest::SetUp();
    blank_disc();
    std::vector<Bytes> table = {path_record(std::string(1, '\0'), 20, 1)};
    // Directory numbers follow the record order, so Dk is number k + 1 and its parent is number k.
    // D2 is number 3, lies in sector 22 and has D1, number 2, as its parent.
    for (u32 k = 1; k <= 8; ++k) table.push_back(path_record("D" + std::to_string(k), 20 + k, k));
    lay_out(18, table);
    // Each directory holds its own F;1 whose size names the level, 77 + k, so the size found shows
    // which directory was searched: 77 for the root, 83 for D6. None is 0, which leaves 0 free to
    // mean "not found".
    for (u32 k = 0; k <= 8; ++k)
      lay_out(20 + k, {dir_record(std::string(1, '\0'), 20 + k, 2048), dir_record("\1", 20, 2048),
                       dir_record("F;1", 40 + k, 77 + k)});
  }
};

TEST_F(CdPathDepthTest, SixDirectoriesBelowTheRootResolveAndSevenAreTooDeep) {
  const struct {
    const char *path;
    u32 found_size;
    std::vector<u32> messages;
  } cases[] = {
      {"\\F;1", 77, {}},
      {"\\D1\\D2\\D3\\D4\\D5\\D6\\F;1", 83, {}},
      {"\\D1\\D2\\D3\\D4\\D5\\D6\\D7\\F;1", 0, {kTooDeep}},
      {"\\\\F;1", 77, {}}, // an empty component under the root is the root again
      {"\\D1\\\\F;1", 0, {kNotFound}},
      {"\\", 0, {kNotFound}},
      {"F;1", 0, {}},
      {"\\D1\\", 0, {kNoFile}},
      {"\\d1\\F;1", 0, {kNotFound}},
      {"\\D9\\F;1", 0, {kNotFound}},
  };
  // Message level 0 gives the same results without a message.
  for (const u32 level : {1u, 0u}) {
    // Level 0 must change only the messages; the expected results stay the same for each path.
    put_word(guest_cd_message_level, level);
    for (const auto &c : cases) {
      SCOPED_TRACE(c.path);
      SCOPED_TRACE(level);
      path(c.path);
      each_mode([&](RunMode mode) {
        const u32 found = call(kSearch, {kRecord, kPath});
        EXPECT_EQ(found ? word(kRecord + CDFILE_SIZE) : 0u, c.found_size) << psx_test::run_mode_name(mode);
        EXPECT_EQ(messages(), level ? c.messages : std::vector<u32>{});
        if (level && c.messages == std::vector<u32>{kTooDeep}) {
          EXPECT_EQ(stub_calls(kPrintf)[0].gpr[5], kPath);
          EXPECT_EQ(stub_calls(kPrintf)[0].gpr[6], 8u);
        }
      });
    }
  }
  put_word(guest_cd_message_level, 1);
  // The lookup itself: the empty name under parent 1 is the root.
  put_bytes(kPath, {0});
  // The lookup works on the cache alone, so the path table is loaded first. The root is its own
  // parent with an empty name, which is why parent 1 finds it. D2 is the only entry under parent
  // 2, so the empty name fails there.
  each_mode([&](RunMode) {
    call(kPathTableLoad);
    EXPECT_EQ(call(kLookup, {1, kPath}), 1u);
    EXPECT_EQ(call(kLookup, {2, kPath}), 0xFFFFFFFFu);
  });
}

TEST_F(CdPathDepthTest, FaultyPathsFailWithoutHarmingTheFrame) {
  const std::string long_name(40, 'X');
  const struct {
    std::string path;
    u32 message;
  } cases[] = {
      {"\\" + long_name + "\\F;1", kNotFound},
      {"\\D1\\" + long_name, kNotFound},
      {"\\D1\\" + std::string(31, 'Y'), kNoFile}, // 31 bytes still fit
  };
  // The message shows how far the search got. A 40-byte file name ends in kNotFound although D1
  // exists, while 31 bytes pass on to the directory scan and end in kNoFile.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    path(c.path);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kSearch, {kRecord, kPath}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(messages(), std::vector<u32>{c.message});
    });
  }
  // Quiet at message level 0.
  put_word(guest_cd_message_level, 0);
  path(cases[0].path);
  each_mode([&](RunMode) {
    EXPECT_EQ(call(kSearch, {kRecord, kPath}), 0u);
    EXPECT_TRUE(messages().empty());
  });
}

TEST_F(CdPathDepthTest, AFailedPathTableReloadFailsTheSearchAndIsTriedAgain) {
  path("\\F;1");
  // At message level 0 without its message.
  for (const auto &[failing, level] : {std::pair{16u, 1u}, std::pair{18u, 1u}, std::pair{18u, 0u}}) {
    SCOPED_TRACE(failing); // the volume descriptor, the path table
    SCOPED_TRACE(level);
    put_word(guest_cd_message_level, level);
    each_mode([&](RunMode mode) {
      // A noted count other than 3 makes the search reload the table. The failed load must leave
      // it that way, or the second search would trust a cache that was never filled.
      put_word(guest_cd_path_table_shell_count, 0xFFFFFFFFu);
      cpu.write_word(kFailing, failing);
      EXPECT_EQ(call(kSearch, {kRecord, kPath}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(messages(), level ? std::vector<u32>{failing == 16 ? 0x800E26D4u : 0x800E2738u} : std::vector<u32>{});
      EXPECT_EQ(word(guest_cd_path_table_shell_count), 0xFFFFFFFFu);
      cpu.write_word(kFailing, 0xFFFFFFFFu);
      EXPECT_NE(call(kSearch, {kRecord, kPath}), 0u);
      EXPECT_EQ(word(guest_cd_path_table_shell_count), 3u);
    });
  }
}

TEST_F(CdPathDepthTest, AtLevelTwoTheSearchNamesTheFileItLooksForAndFinds) {
  put_word(guest_cd_message_level, 2);
  const std::pair<const char *, u32> cases[] = {{"\\D1\\F;1", 0x800E26B8u}, {"\\D1\\G;1", kNoFile}};
  for (const auto &[p, outcome] : cases) {
    SCOPED_TRACE(p);
    path(p);
    each_mode([&](RunMode mode) {
      call(kSearch, {kRecord, kPath});
      const auto &c = stub_calls(kPrintf);
      ASSERT_GE(c.size(), 2u) << psx_test::run_mode_name(mode);
      // At level 2 the loads print their listings first, so only the last two messages belong to
      // the file name: the one that looks for it and the outcome.
      const auto &looking = c[c.size() - 2], &last = c.back();
      EXPECT_EQ(looking.gpr[4], 0x800E2698u);
      EXPECT_EQ(last.gpr[4], outcome);
      EXPECT_EQ(last.gpr[5], looking.gpr[5]) << "both name the component buffer";
      // The first four characters, "\D1\", are cut off, which leaves "F;1" or "G;1". The buffer is
      // read after the search has returned, so nothing may have overwritten it by then.
      EXPECT_EQ(text(looking.gpr[5]), std::string(p).substr(4));
    });
  }
}

TEST_F(CdPathDepthTest, ADescriptorWithAnotherIdentifierLoadsNoPathTable) {
  // The identifier takes bytes 1 to 5 of the descriptor, so this turns "CD001" into "CD002".
  disc_[16 * 2048 + 5] = '2';
  // Any number but 0 would do here: a successful load clears this word, so finding 5 afterwards
  // shows that the failed one left the directory cache's key alone.
  put_word(guest_cd_cached_directory, 5);
  for (const u32 level : {1u, 0u}) {
    SCOPED_TRACE(level);
    put_word(guest_cd_message_level, level);
    put_word(kReads, 0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kPathTableLoad), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(messages(), level ? std::vector<u32>{0x800E2708u} : std::vector<u32>{});
      EXPECT_EQ(reads(), std::vector<u32>{16}) << "the path table is not read";
      EXPECT_EQ(word(guest_cd_cached_directory), 5u);
    });
  }
}

TEST_F(CdPathDepthTest, AnUnreadableDirectoryFailsInsteadOfAnsweringFromTheOldOne) {
  // Message level 0 fails the same way without a message.
  for (const u32 level : {1u, 0u}) {
    SCOPED_TRACE(level);
    put_word(guest_cd_message_level, level);
    put_word(kFailing, 0xFFFFFFFFu);
    put_word(guest_cd_cached_directory, 0);
    path("\\D1\\F;1");
    each_mode([&](RunMode mode) {
      ASSERT_NE(call(kSearch, {kRecord, kPath}), 0u) << psx_test::run_mode_name(mode);
      // The read stub still delivers sector 22, so D2's records do reach the buffer. The size 78
      // checked below is that of D1's F;1; D2's would be 79.
      cpu.write_word(kFailing, 22); // D2's sector
      path("\\D1\\D2\\F;1");
      EXPECT_EQ(call(kSearch, {kRecord, kPath}), 0u);
      EXPECT_EQ(messages(), (level ? std::vector<u32>{0x800E27B4u, kNoDirectory} : std::vector<u32>{}));
      EXPECT_EQ(word(guest_cd_cached_directory), 2u) << "D1 stays cached";
      EXPECT_EQ(word(dir_entry(2) + CDFILE_SIZE), 78u);
    });
  }
}

TEST_F(CdFileSearchTest, NamesMatchOverTwelveBytesOrInFull) {
  // The root is cached already, with these records behind the two fixed names.
  blank_disc();
  lay_out(18, {path_record(std::string(1, '\0'), 20, 1)});
  // Equal counts and a cached directory number of 1 keep the search from loading anything, so the
  // hand-made entries stay in place.
  put_word(guest_cd_path_table_shell_count, 3);
  put_word(path_entry(0), 1);
  put_word(path_entry(0) + PATHTABLE_PARENT, 1);
  put_word(path_entry(0) + PATHTABLE_SECTOR, 20);
  put_byte(path_entry(0) + PATHTABLE_NAME, 0);
  // Parent 0 marks the end of the path table, since real parents start at 1. The directory cache
  // ends at an empty name instead, set below at entry 5.
  put_word(path_entry(1) + PATHTABLE_PARENT, 0);
  put_word(guest_cd_cached_directory, 1);
  const char *names[] = {".", "..", "FILE.DAT;1", "LONGNAME1234.BIN", "SHORT"};
  for (u32 j = 0; j < 5; ++j) {
    std::vector<u8> n(names[j], names[j] + std::string(names[j]).size() + 1);
    put_bytes(dir_entry(j) + CDFILE_NAME, n);
    put_word(dir_entry(j) + CDFILE_SIZE, 100 + j);
  }
  put_byte(dir_entry(5) + CDFILE_NAME, 0);
  // Twelve equal bytes are enough, so LONGNAME1234XYZ;1 finds LONGNAME1234.BIN. A shorter name
  // must end where the entry ends: LONGNAME123 meets its terminator against '4', and FILE.DAT
  // meets its own against ';'. Case counts too.
  const struct {
    const char *path;
    u32 entry; // 0: not found
  } cases[] = {
      {"\\FILE.DAT;1", 2},       {"\\FILE.DAT", 0},      {"\\file.dat;1", 0},   {"\\LONGNAME1234.BIN", 3},
      {"\\LONGNAME1234XYZ;1", 3}, {"\\LONGNAME123", 0},   {"\\SHORT", 4},        {"\\SHORTER", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    path(c.path);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kSearch, {kRecord, kPath}), c.entry ? dir_entry(c.entry) : 0u) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(reads().empty()) << "everything came from the caches";
    });
  }
}

TEST_F(CdFileSearchTest, ThePathTableCacheHoldsWhatFitsAndStopsAtRecordsPastTheSector) {
  blank_disc();
  std::vector<Bytes> many;
  // Each record takes 10 bytes, so all 130 fit in the sector with 1300 bytes. It is the cache's
  // 128 entries that end the load, not the end of the data.
  for (u32 k = 0; k < 130; ++k) many.push_back(path_record(std::string(1, (char)('A' + k % 26)), 100 + k, 1));
  lay_out(18, many);
  // Two names share this buffer: "LAST" starts at offset 1 and "Z" at offset 6.
  put_bytes(kPath, {0, 'L', 'A', 'S', 'T', 0, 'Z', 0});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kPathTableLoad), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(path_entry(127)), 128u);
    EXPECT_EQ(word(path_entry(127) + PATHTABLE_SECTOR), 227u);
    // The word at offset 4 of the buffer holds the upper half of the first record's extent, 0, and
    // its parent, 1, which reads as 0x00010000. A zero marker written over it would show.
    EXPECT_EQ(word(guest_cd_sector_buffer + 4), 0x00010000u) << "no marker behind a full cache";
    EXPECT_EQ(word(guest_cd_cached_directory), 0u);
    // The lookup reaches entry 128 and no further, even where the bytes
    // behind the cache would read as a matching entry.
    put_bytes(path_entry(127) + PATHTABLE_NAME, {'L', 'A', 'S', 'T', 0});
    EXPECT_EQ(call(kLookup, {1, kPath + 1}), 128u);
    put_word(path_entry(128) + PATHTABLE_PARENT, 7);
    put_bytes(path_entry(128) + PATHTABLE_NAME, {'Z', 0});
    EXPECT_EQ(call(kLookup, {7, kPath + 6}), 0xFFFFFFFFu);
  });
  // A 40-byte identifier keeps 31 bytes; a record that starts in the sector
  // but runs past it ends the table.
  blank_disc();
  size_t at = lay_out(18, {path_record(std::string(1, '\0'), 20, 1), path_record(std::string(40, 'L'), 21, 1),
                           path_record("NEXT", 22, 1)});
  // Fills the sector up to offset 2040. The first three records take 10 + 48 + 12 = 70 bytes, so
  // (2040 - 70 - 10) / 38 gives 51 pads and an offset of 2008. Holding back 10 bytes leaves room
  // for a header and a name in the closing record, here 24 characters long.
  const size_t cut = 2040, pads = (cut - at - 10) / 38;
  for (size_t k = 0; k < pads; ++k) at += lay_out_one(18, at, path_record(std::string(30, 'P'), 23, 1));
  const std::string last(cut - at - 8, 'Q');
  ASSERT_EQ(last.size() % 2, 0u);
  at += lay_out_one(18, at, path_record(last, 24, 1));
  ASSERT_EQ(at, cut);
  // Just the 8 header bytes lie inside the sector; the name runs on into sector 19. The marker is
  // therefore expected right behind the Q record, at index 3 + 51 + 1 = 55.
  lay_out_one(18, at, path_record(std::string(20, 'Z'), 25, 1));
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kPathTableLoad), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(text(path_entry(1) + PATHTABLE_NAME), std::string(31, 'L'));
    EXPECT_EQ(word(path_entry(2)), 3u);
    EXPECT_EQ(text(path_entry(2) + PATHTABLE_NAME), "NEXT");
    EXPECT_EQ(word(path_entry(2) + PATHTABLE_SECTOR), 22u);
    const u32 q = 3 + (u32)pads;
    EXPECT_EQ(text(path_entry(q) + PATHTABLE_NAME), last);
    EXPECT_EQ(word(path_entry(q + 1) + PATHTABLE_PARENT), 0u) << "the end marker";
  });
  // Sixty-four 32-byte records end exactly at the sector's end: the table
  // ends there, with its marker.
  blank_disc();
  std::vector<Bytes> exact;
  for (u32 k = 0; k < 64; ++k) exact.push_back(path_record(std::string(24, (char)('A' + k % 26)), 300 + k, 1));
  ASSERT_EQ(lay_out(18, exact), 2048u);
  // A value other than 0 is planted where the marker belongs, so the check for 0 proves that the
  // load wrote it.
  put_word(path_entry(64) + PATHTABLE_PARENT, 0x55u);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kPathTableLoad), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(path_entry(63)), 64u);
    EXPECT_EQ(word(path_entry(63) + PATHTABLE_SECTOR), 363u);
    EXPECT_EQ(text(path_entry(63) + PATHTABLE_NAME), std::string(24, (char)('A' + 63 % 26)));
    EXPECT_EQ(word(path_entry(64) + PATHTABLE_PARENT), 0u) << "the end marker";
  });
}

TEST_F(CdFileSearchTest, TheDirectoryCacheHoldsSixtyFourRecordsWithFixedFirstNames) {
  blank_disc();
  lay_out(18, {path_record(std::string(1, '\0'), 20, 1), path_record("D", 21, 1)});
  // 64 records of 32 bytes fill the sector (each identifier reaches into the next record).
  for (u32 k = 0; k < 64; ++k) {
    // The 34-byte record is cut to 32, which removes its identifier length and name. Both are then
    // read from the next record's first two bytes: a length of 32 and a name that begins with 'A'.
    Bytes r = dir_record("", 300 + k, 1000 + k);
    r.resize(32);
    r[0] = 32;
    r[1] = 'A';
    lay_out_one(20, 32 * k, r);
  }
  lay_out(21, {dir_record(std::string(1, '\0'), 21, 2048), dir_record("\1", 20, 2048),
               dir_record(std::string(20, 'N') + ";1", 400, 7), dir_record("AFTER;1", 401, 8)});
  each_mode([&](RunMode mode) {
    ASSERT_EQ(call(kPathTableLoad), 1u) << psx_test::run_mode_name(mode);
    ASSERT_EQ(call(kDirectoryLoad, {1}), 1u);
    EXPECT_EQ(text(dir_entry(0) + CDFILE_NAME), ".");
    EXPECT_EQ(text(dir_entry(1) + CDFILE_NAME), "..");
    EXPECT_EQ(bytes(dir_entry(0), 3), bcd_position(300));
    EXPECT_EQ(word(dir_entry(63) + CDFILE_SIZE), 1063u);
    EXPECT_EQ(bytes(dir_entry(63), 3), bcd_position(363));
    EXPECT_EQ(word(path_entry(0) + PATHTABLE_SECTOR), 20u) << "no marker behind a full cache";
    EXPECT_EQ(word(guest_cd_cached_directory), 1u);
    EXPECT_EQ(call(kDirectoryLoad, {1}), 1u);
    // The three reads are the descriptor, the path table and the root; the second load of
    // directory 1 adds none.
    EXPECT_EQ(reads().size(), 3u) << "a cached directory is not read again";
    // A 22-byte file identifier keeps 15 bytes; the next record and the marker follow.
    ASSERT_EQ(call(kDirectoryLoad, {2}), 1u);
    EXPECT_EQ(text(dir_entry(2) + CDFILE_NAME), std::string(15, 'N'));
    EXPECT_EQ(text(dir_entry(3) + CDFILE_NAME), "AFTER;1");
    EXPECT_EQ(word(dir_entry(3) + CDFILE_SIZE), 8u);
    EXPECT_EQ(bytes(dir_entry(3), 3), bcd_position(401));
    EXPECT_EQ(byte(dir_entry(4) + CDFILE_NAME), 0u) << "the marker";
    EXPECT_EQ(word(guest_cd_cached_directory), 2u);
    // A name none of a full cache's 64 records has: the scan ends at the
    // last entry and the search fails. The last record's identifier comes
    // from the two bytes behind the sector buffer (the stream's last
    // position word): a length of 1 and "Q".
    put_bytes(guest_stream_last_position, {1, 'Q'});
    // Directory 2 is cached at this point, so the search has to load the root again, and this time
    // its last record picks up the bytes planted behind the buffer.
    path("\\Z;1");
    EXPECT_EQ(call(kSearch, {kRecord, kPath}), 0u);
    EXPECT_EQ(word(guest_cd_cached_directory), 1u);
    EXPECT_EQ(text(dir_entry(63) + CDFILE_NAME), "Q");
    EXPECT_EQ(messages().back(), kNoFile);
  });
}


// A root and one directory whose parent field has bits above its low byte,
// and a root holding one file past its two fixed records.
class CdListingTest : public CdFileSearchTest {
 protected:
  void SetUp() override {
    CdFileSearchTest::SetUp();
    blank_disc();
    Bytes sub = path_record("SUB", 21, 0x81);
    // The parent field on the disc now reads 0x0181. The cache keeps 0x81, so a lookup under 0x81
    // finds SUB and one under 0x181 does not.
    sub[7] = 0x01;
    lay_out(18, {path_record(std::string(1, '\0'), 20, 1), sub});
    lay_out(20, {dir_record(std::string(1, '\0'), 20, 2048), dir_record("\1", 20, 2048),
                 dir_record("A.BIN;1", 300, 0x80000010u)});
  }
};

TEST_F(CdListingTest, FromLevelTwoTheLoadsListWhatTheyCache) {
  // kPrintf gets its format and three values in registers and further values on the stack. A file
  // row has five values, so two stack words must be recorded with each call.
  stub_stack_words(kPrintf, 2);
  const u32 table = 0x800E275Cu, table_row = 0x800E277Cu, table_count = 0x800E2790u, dir = 0x800E27D4u,
            dir_row = 0x800E27F8u, dir_count = 0x800E2814u;
  put_bytes(kPath, {'S', 'U', 'B', 0});
  // As a guest word -1 is 0xFFFFFFFF, which an unsigned comparison with 2 would take for a high
  // level and list everything. The expected silence shows that the level is compared as a signed
  // number.
  for (const s32 level : {2, 1, 0, -1}) {
    SCOPED_TRACE(level);
    put_word(guest_cd_message_level, (u32)level);
    each_mode([&](RunMode mode) {
      ASSERT_EQ(call(kPathTableLoad), 1u) << psx_test::run_mode_name(mode);
      ASSERT_EQ(call(kDirectoryLoad, {1}), 1u);
      EXPECT_EQ(word(path_entry(1) + PATHTABLE_PARENT), 0x81u) << "the parent's low byte, unsigned";
      EXPECT_EQ(call(kLookup, {0x81, kPath}), 2u);
      EXPECT_EQ(call(kLookup, {0x181, kPath}), 0xFFFFFFFFu);
      if (level < 2) {
        EXPECT_TRUE(messages().empty());
        return;
      }
      const std::vector<u32> listed = {table, table_row, table_row, table_count,
                                       dir,   dir_row,   dir_row,   dir_row,     dir_count};
      ASSERT_EQ(messages(), listed);
      const auto &c = stub_calls(kPrintf);
      const auto args = [&](size_t k) {
        return std::vector<u32>{c[k].gpr[5], c[k].gpr[6], c[k].gpr[7], c[k].stack[0]};
      };
      // Sector, number, parent and the name's address for each path-table row.
      EXPECT_EQ(args(1), (std::vector<u32>{20, 1, 1, path_entry(0) + PATHTABLE_NAME}));
      EXPECT_EQ(args(2), (std::vector<u32>{21, 2, 0x81, path_entry(1) + PATHTABLE_NAME}));
      EXPECT_EQ(c[3].gpr[5], 2u);
      // The position's three bytes, the size and the name's address for each file row.
      EXPECT_EQ(args(7), (std::vector<u32>{0x00, 0x06, 0x00, 0x80000010u}));
      EXPECT_EQ(c[7].stack[1], dir_entry(2) + CDFILE_NAME);
      EXPECT_EQ(c[8].gpr[5], 3u);
    });
  }
  // A negative level keeps the failures quiet too.
  put_word(guest_cd_message_level, 0xFFFFFFFFu);
  each_mode([&](RunMode) {
    ASSERT_EQ(call(kPathTableLoad), 1u);
    // The two loads report failure differently: the directory load returns -1 and the path-table
    // load returns 0.
    cpu.write_word(kFailing, 20);
    EXPECT_EQ(call(kDirectoryLoad, {1}), 0xFFFFFFFFu);
    cpu.write_word(kFailing, 16);
    EXPECT_EQ(call(kPathTableLoad), 0u);
    EXPECT_TRUE(messages().empty());
  });
}

TEST_F(CdListingTest, LongRecordsAreSteppedOverAndTheSectorsEndStopsTheLoad) {
  // Records of 200 and 178 bytes (room for system use) end exactly at the
  // sector's end, with a record-like byte just behind the buffer.
  std::vector<Bytes> records = {dir_record(std::string(1, '\0'), 20, 2048), dir_record("\1", 20, 2048)};
  // Grows a record to the given length and updates its length byte, so the loader must step by
  // that byte and not by the identifier's length. The length must not be below the record's own,
  // or the name would be cut.
  const auto padded = [](Bytes r, u8 length) {
    r.resize(length, 0x55);
    r[0] = length;
    return r;
  };
  records.push_back(padded(dir_record("BIG;1", 500, 9), 200));
  for (u32 k = 0; k < 10; ++k) records.push_back(padded(dir_record("F" + std::to_string(k) + ";1", 600 + k, k), 178));
  // 34 + 34 + 200 + 10 * 178 = 2048, so the last record ends exactly where the sector does.
  ASSERT_EQ(lay_out(20, records), 2048u);
  const Bytes behind = dir_record("EXTRA;1", 700, 1);
  // A read of one sector does not touch these bytes, so they stay a valid record. A loader that
  // looked past the sector would cache EXTRA;1 as entry 13, where the marker is expected.
  put_bytes(guest_cd_sector_buffer + 2048, behind);
  put_byte(dir_entry(3) + 3, 0xEE);
  each_mode([&](RunMode mode) {
    ASSERT_EQ(call(kPathTableLoad), 1u) << psx_test::run_mode_name(mode);
    ASSERT_EQ(call(kDirectoryLoad, {1}), 1u);
    EXPECT_EQ(text(dir_entry(2) + CDFILE_NAME), "BIG;1");
    EXPECT_EQ(bytes(dir_entry(2), 3), bcd_position(500));
    EXPECT_EQ(text(dir_entry(3) + CDFILE_NAME), "F0;1");
    EXPECT_EQ(byte(dir_entry(3) + 3), 0xEEu) << "the position's fourth byte is left";
    EXPECT_EQ(text(dir_entry(12) + CDFILE_NAME), "F9;1");
    EXPECT_EQ(word(dir_entry(12) + CDFILE_SIZE), 9u);
    EXPECT_EQ(byte(dir_entry(13) + CDFILE_NAME), 0u) << "the marker, nothing read past the sector";
  });
}

} // namespace
} // namespace cd_test
