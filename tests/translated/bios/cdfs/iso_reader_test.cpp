// The ISO 9660 reader in every run mode over hand-written volumes: the
// mount and its identity value, the lookup's wildcards, depth and caches,
// and the limits of its buffers.
#include "tests/translated/bios/cdfs/cdfs_fixture.h"

#include "translated/bios/cdfs/guest_bios_cdfs.h"

namespace cdfs_test {
namespace {

constexpr u32 kPath = kScratch;
constexpr u32 kRootLba = 20, kPathLba = 18;

// Four characters for each index used here, such as "N138" for 38, so the sizes of the records are
// easy to work out.
std::string name_of(int i) { return "N" + std::to_string(100 + i); }

class IsoReaderTest : public CdfsTest {
 protected:
  void SetUp() override {
    CdfsTest::SetUp();
    fake_sector_read();
    // Lookups answer with a record's index in its directory, counting the two records for the
    // directory itself and its parent. In the root that makes "AB" 2, "ABC" 3, "ABC;1" 4, "ABCD" 5
    // and "SUB" 6.
    image.pvd(0x1234, kPathLba)
        .path_table(kPathLba, {{std::string(1, '\0'), kRootLba, 1}, {"SUB", 21, 1}, {"DEEP", 22, 2}})
        .directory(kRootLba, {{std::string(1, '\0'), kRootLba, 2048},
                              {std::string(1, '\1'), kRootLba, 2048},
                              {"AB", 30, 1},
                              {"ABC", 31, 2},
                              {"ABC;1", 32, 3},
                              {"ABCD", 33, 4},
                              {"SUB", 21, 2048}})
        .directory(21, {{std::string(1, '\0'), 21, 2048}, {std::string(1, '\1'), kRootLba, 2048}, {"IN.TXT;1", 40, 9}})
        .directory(22, {{std::string(1, '\0'), 22, 2048}, {std::string(1, '\1'), 21, 2048}});
    // The fake reads this copy, so a test that changes the image must copy it again.
    disc = image.bytes;
  }
  u32 mount() {
    // Clearing the list here makes it start with the mount's own reads; later lookups add to it.
    sectors_read.clear();
    return call(kMount);
  }
  u32 lookup(const std::string &path, u32 from = 0) {
    put_text(kPath, path);
    return call(kLookup, {from, kPath});
  }
  u32 dir_word(u32 index, u32 field) { return word(bios_cd_dir_cache + 24 * index + field); }
  IsoSectors image;
};

TEST_F(IsoReaderTest, AMountCachesThePathTableAndTheIdentity) {
  u32 identity = 0x1234;
  // The identity is the volume size XORed with all 512 words of the path table's sector, including
  // the zeros after its records.
  for (u32 i = 0; i < 512; ++i) identity ^= image.word(kPathLba, i);
  // A leftover directory number, which the mount must reset to 0 so that the old directory cache
  // is not used.
  put_word(bios_cd_dir_number, 3);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(mount(), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(sectors_read, (std::vector<u32>{16, kPathLba}));
    EXPECT_EQ(word(bios_cd_identity), identity);
    EXPECT_EQ(word(bios_cd_path_count), 3u);
    EXPECT_EQ(word(bios_cd_dir_number), 0u);
    // Entries are 44 bytes and directory numbers start at 1, so the third entry holds number 3.
    // Its parent, 2, is "SUB".
    const u32 deep = bios_cd_path_cache + 2 * 44;
    EXPECT_EQ(word(deep + BIOS_CD_PATH(number)), 3u);
    EXPECT_EQ(word(deep + BIOS_CD_PATH(parent)), 2u);
    EXPECT_EQ(word(deep + BIOS_CD_PATH(extent)), 22u);
    EXPECT_EQ(text_at(deep + BIOS_CD_PATH(name)), "DEEP");
  });
}

TEST_F(IsoReaderTest, AFailedMountChangesNothingOrOnlyTheVolumeSize) {
  // The volume size goes into the identity word before the path table is read. If that read fails,
  // the word is left at 0x1234, while the counts and the cache keep their old values. The two
  // earlier failures leave the identity alone as well.
  struct Case {
    const char *what;
    std::string id;
    std::vector<u32> bad;
    u32 identity;
  } const cases[] = {{"a wrong identifier", "CD002", {}, 0x5A5A5A5Au},
                     {"an unreadable volume descriptor", "CD001", {16}, 0x5A5A5A5Au},
                     {"an unreadable path table", "CD001", {kPathLba}, 0x1234u}};
  for (const Case &k : cases) {
    image.pvd(0x1234, kPathLba, k.id);
    disc = image.bytes;
    bad_sectors = k.bad;
    put_word(bios_cd_identity, 0x5A5A5A5Au);
    put_word(bios_cd_path_count, 7);
    put_word(bios_cd_dir_number, 2);
    put_word(bios_cd_path_cache, 0x77);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(mount(), 0u) << k.what << ", " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(bios_cd_identity), k.identity) << k.what;
      EXPECT_EQ(word(bios_cd_path_count), 7u) << k.what;
      EXPECT_EQ(word(bios_cd_dir_number), 2u) << k.what;
      EXPECT_EQ(word(bios_cd_path_cache), 0x77u) << k.what;
    });
  }
}

// An image whose identifier text is shorter than five bytes: a NUL in both
// at the same place ends the comparison with success, a NUL in one alone
// is a difference.
TEST_F(IsoReaderTest, TheIdentifiersNulEndsTheComparisonEarly) {
  psx_test::RomImageBuilder short_id = psx_test::RomImageBuilder::shipped();
  short_id.text(bios_rom_iso_identifier, "CD");
  // The set-up has already installed the shipped image, so the changed one has to be activated and
  // the listing loaded again.
  activate(short_id.install());
  load_listing(PSX_LISTING("cdfs.s"), 0xBFC02DD8u);
  struct Case {
    std::string id;
    u32 mounted;
  } const cases[] = {{std::string("CD\0XY", 5), 1}, {"CD001", 0}};
  for (const Case &k : cases) {
    image.pvd(0x1234, kPathLba, k.id);
    disc = image.bytes;
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(mount(), k.mounted) << psx_test::run_mode_name(mode);
      // A refused volume costs one read, the descriptor; only an accepted one goes on to the path
      // table.
      EXPECT_EQ(sectors_read.size(), 1u + k.mounted);
    });
  }
}

TEST_F(IsoReaderTest, ThePathCacheStopsAt45EntriesAtTheSectorsEndAndCutsLongNames) {
  // 46 records, one more than the cache holds. They take less than 600 bytes, so it is the entry
  // limit and not the sector's end that stops the walk. The long name is at index 44, the last one
  // kept.
  std::vector<PathRecord> many{{std::string(1, '\0'), kRootLba, 1}};
  for (int i = 1; i < 46; ++i) many.push_back({i == 44 ? std::string(40, 'L') : name_of(i), 100u + i, 1});
  image.path_table(kPathLba, many);
  disc = image.bytes;
  put_word(bios_cd_identity + 4, 0x5A5A5A5Au); // what follows the count and identity
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(mount(), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(bios_cd_path_count), 45u);
    const u32 last = bios_cd_path_cache + 44 * 44;
    // The name field has 32 bytes: 31 characters and the closing NUL.
    EXPECT_EQ(text_at(last + BIOS_CD_PATH(name)), std::string(31, 'L')) << "cut to its field";
    EXPECT_EQ(word(last + BIOS_CD_PATH(extent)), 144u);
    EXPECT_EQ(word(bios_cd_identity + 4), 0x5A5A5A5Au);
  });
  // Long records: ten start inside the first sector (the tenth ends past
  // it), the eleventh would start in the next.
  std::vector<PathRecord> wide;
  // Each record takes 208 bytes. The tenth starts at 1872 and ends at 2080, so it is still taken;
  // the eleventh would start at 2080, past the 2048 bytes of the sector.
  for (int i = 0; i < 12; ++i) wide.push_back({std::string(200, (char)('A' + i)), 60u + i, 1});
  image.path_table(kPathLba, wide);
  disc = image.bytes;
  in_all_modes([&](RunMode) {
    EXPECT_EQ(mount(), 1u);
    EXPECT_EQ(word(bios_cd_path_count), 10u);
    EXPECT_EQ(word(bios_cd_path_cache + 9 * 44 + BIOS_CD_PATH(extent)), 69u);
  });
}

TEST_F(IsoReaderTest, TheLookupMatchesTheLastComponentWithWildcards) {
  struct Case {
    std::string path;
    u32 from, index;
  } const cases[] = {
      {"\\AB??", 0, 2},  {"\\AB??", 3, 3},   {"\\AB??", 4, 5},   {"\\ABC", 0, 3},   {"\\ABC;1", 0, 4},
      {"\\ABC", 4, ~0u}, {"\\", 0, 0},       {"\\SUB\\IN.TXT;1", 0, 2}, {"\\SUB\\", 1, ~0u},
      {"\\NONE\\X", 0, ~0u}, {"\\AB", 7, ~0u}, {"\\ABCDE", 0, ~0u}, {"\\?", 2, ~0u},
  };
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(mount(), 1u);
      // A mark that a failed lookup must leave in place; a match replaces it with its index.
      put_word(bios_cd_last_match, 0x99);
      EXPECT_EQ(lookup(k.path, k.from), k.index) << k.path << " from " << k.from << ", " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(bios_cd_last_match), k.index == ~0u ? 0x99u : k.index);
    });
  }
}

TEST_F(IsoReaderTest, ALookupWhoseDirectorySectorCannotBeReadFails) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(mount(), 1u);
    put_word(bios_cd_last_match, 0x99);
    bad_sectors = {21};
    EXPECT_EQ(lookup("\\SUB\\IN.TXT;1"), ~0u);
    // The first two reads belong to the mount. The failed sector is asked for once, with no second
    // try at this level.
    EXPECT_EQ(sectors_read, (std::vector<u32>{16, kPathLba, 21}));
    EXPECT_EQ(word(bios_cd_dir_number), 0u) << "the cache still marked empty";
    EXPECT_EQ(word(bios_cd_last_match), 0x99u);
    bad_sectors.clear();
  });
}

TEST_F(IsoReaderTest, TheDirectoryCacheSparesSectorReadsUntilTheNextMount) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(mount(), 1u);
    EXPECT_EQ(lookup("\\SUB\\IN.TXT;1"), 2u);
    // A different pattern in the same directory is answered from the cache, so the list below has
    // sector 21 only once.
    EXPECT_EQ(lookup("\\SUB\\I?.TXT;1"), 2u);
    EXPECT_EQ(sectors_read, (std::vector<u32>{16, kPathLba, 21}));
    EXPECT_EQ(word(bios_cd_dir_number), 2u);
    EXPECT_EQ(word(bios_cd_dir_count), 3u);
    EXPECT_EQ(dir_word(2, BIOS_CD_DIR(extent)), 40u);
    EXPECT_EQ(dir_word(2, BIOS_CD_DIR(size)), 9u);
    // The disc is unchanged, yet the mount marks the directory cache empty, and the same lookup
    // has to read sector 21 again.
    EXPECT_EQ(mount(), 1u);
    EXPECT_EQ(lookup("\\SUB\\IN.TXT;1"), 2u);
    EXPECT_EQ(sectors_read, (std::vector<u32>{16, kPathLba, 21}));
  });
}

TEST_F(IsoReaderTest, SevenDirectoriesPassAndAnEighthFails) {
  std::vector<PathRecord> chain{{std::string(1, '\0'), kRootLba, 1}};
  // D1 is directory number 2, after the root, so each new entry's parent is simply i. The chain
  // exists only in the path table: the directories themselves list no subdirectories, and the
  // lookup still gets through.
  for (u16 i = 1; i <= 8; ++i) chain.push_back({"D" + std::to_string(i), 50u + i, i});
  image.path_table(kPathLba, chain);
  for (u32 i = 1; i <= 8; ++i) image.directory(50 + i, {{std::string(1, '\0'), 50 + i, 2048}, {"F", 90 + i, 1}});
  disc = image.bytes;
  in_all_modes([&](RunMode) {
    EXPECT_EQ(mount(), 1u);
    EXPECT_EQ(lookup("\\D1\\D2\\D3\\D4\\D5\\D6\\D7\\F"), 1u);
    // The file in each directory has extent 90 + i, so 97 proves that the match came from D7.
    EXPECT_EQ(dir_word(1, BIOS_CD_DIR(extent)), 97u);
    // D8 and its file are on the volume, so it is the depth that makes this fail.
    EXPECT_EQ(lookup("\\D1\\D2\\D3\\D4\\D5\\D6\\D7\\D8\\F"), ~0u);
  });
}

TEST_F(IsoReaderTest, TheDirectoryCacheHoldsFortyRecordsOfTheFirstSectorAndCutsLongNames) {
  std::vector<DirRecord> many{{std::string(1, '\0'), kRootLba, 2048}, {std::string(1, '\1'), kRootLba, 2048}};
  for (int i = 2; i < 41; ++i) many.push_back({i == 39 ? "LONGNAME1234567.X;1" : name_of(i), 200u + i, (u32)i});
  image.directory(kRootLba, many); // 41 records, all in the first sector
  image.directory(kRootLba + 1, {{"LATER", 300, 1}});
  disc = image.bytes;
  in_all_modes([&](RunMode) {
    EXPECT_EQ(mount(), 1u);
    EXPECT_EQ(lookup("\\" + name_of(38)), 38u);
    // The count also shows up in the last name. Entry 39's name starts at 24 * 39 + 12 = 948 and
    // has 12 bytes before the count at 960; the count's low byte, 40, is 0x28, the character "(".
    EXPECT_EQ(word(bios_cd_dir_count), 40u);
    EXPECT_EQ(lookup("\\" + name_of(40)), ~0u) << "the 41st record";
    EXPECT_EQ(lookup("\\LATER"), ~0u) << "the second sector";
    // Cut to 14, into the count, which is stored over the name's tail.
    EXPECT_EQ(text_at(bios_cd_dir_cache + 24 * 39 + 12), "LONGNAME1234(");
    EXPECT_EQ(cpu.read_byte(bios_cd_dir_count + 2), 0u);
  });
}

TEST_F(IsoReaderTest, ARecordThatCrossesTheSectorsEndEndsTheWalk) {
  std::vector<DirRecord> wide{{std::string(1, '\0'), kRootLba, 2048}};
  // The first record takes 34 bytes and each of these 234, and 34 + 8 * 234 = 1906 is where "EDGE"
  // starts.
  for (int i = 0; i < 8; ++i) wide.push_back({std::string(200, (char)('A' + i)), 60u + i, 1}); // to 1906
  wide.push_back({"EDGE", 9, 9});
  image.directory(kRootLba, wide);
  image.directory(kRootLba + 1, {{"NEXT", 1, 1}});
  for (const u8 length : {38, 143}) { // ends at 1944; at 2049
    // Overwrites just the length byte of "EDGE". With 38 the record fits and becomes the tenth;
    // with 143 it ends one byte past 2048, and the walk stops at nine without taking it.
    image.bytes[kRootLba * 2048 + 1906] = length;
    disc = image.bytes;
    in_all_modes([&](RunMode) {
      EXPECT_EQ(mount(), 1u);
      EXPECT_EQ(lookup("\\EDGE"), length == 38 ? 9u : ~0u) << (int)length;
      EXPECT_EQ(word(bios_cd_dir_count), length == 38 ? 10u : 9u);
    });
  }
}

TEST_F(IsoReaderTest, RelativePathsJoinTheCurrentDirectoryAndLoseTheirFirstCharacter) {
  // The join puts a backslash between the two parts, and the first character of the whole is then
  // dropped without a look at what it is. So "XSUB" works as well as "\SUB", while "SUB" turns
  // into "UB" and is not found.
  struct Case {
    std::string current, path;
    u32 index;
  } const cases[] = {{"", "ABC", 3}, {"\\SUB", "IN.TXT;1", 2}, {"XSUB", "IN.TXT;1", 2}, {"SUB", "IN.TXT;1", ~0u}};
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(mount(), 1u);
      put_text(bios_cd_current_dir, k.current);
      EXPECT_EQ(lookup(k.path), k.index) << "'" << k.current << "' + '" << k.path << "'";
    });
  }
}

TEST_F(IsoReaderTest, PathsLongerThanTheirBuffersFail) {
  // A mark in the word that an overlong joined path would run into.
  put_word(bios_cd_search_pattern, 0x5A5A5A5Au);
  struct Case {
    std::string current, path;
    u32 index;
  } const cases[] = {{"", "\\" + std::string(60, 'A'), ~0u},  // a component over 43: the frame stays
                     {"", "\\" + std::string(200, 'A'), ~0u}, // the joined path over 127
                     {"\\" + std::string(126, 'A'), "X", ~0u},  // 129 joined
                     {"\\SUB", "IN.TXT;1", 2}};
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(mount(), 1u);
      put_text(bios_cd_current_dir, k.current);
      EXPECT_EQ(lookup(k.path), k.index) << k.current.size() << " + " << k.path.size();
      EXPECT_EQ(word(bios_cd_search_pattern), 0x5A5A5A5Au) << "nothing past the joined path";
    });
  }
}

TEST_F(IsoReaderTest, TheAppendJoinsTwoTexts) {
  put_text(kPath, "AB");
  put_text(kPath + 0x40, "CDE");
  in_all_modes([&](RunMode) {
    // The second text is added in place at the end of the first, so the destination needs room for
    // both. Each mode has to start from "AB" again for the result to be the same.
    call(kAppend, {kPath, kPath + 0x40});
    EXPECT_EQ(text_at(kPath), "ABCDE");
  });
}

} // namespace
} // namespace cdfs_test
