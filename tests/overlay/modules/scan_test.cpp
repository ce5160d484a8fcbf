// The cache scan: index, ABI preflight, warnings, marks and the back end.
#include <gtest/gtest.h>

#include "tests/overlay/overlay_fixture.h"

#include <filesystem>
#include <string>

using namespace overlay_test;
namespace fs = std::filesystem;

namespace {

// The scan leaves this file in a folder once every module there has passed the ABI preflight.
const char kMarker[] = ".abi_00000015.ok";

bool indexed(const fs::path &so) { return cache_entry_find(so.c_str()) >= 0; }

TEST(OverlayScan, AbiPreflightRejectsStaleModulesAndMarksCleanFolders) {
  CacheFixture cache;
  const std::string m = fixture_manifest();
  const fs::path good = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", m);
  const fs::path stale = cache.install(cache.folder("gcc"), OVL_FIXTURE_ABI20, "00012000_00000002", m);
  const fs::path tcc = cache.install(cache.folder("tcc"), OVL_FIXTURE_TCC, "00012000_00000003", m);
  overlay_modules_scan();
  // One stale module is enough to withhold the marker from the whole folder, while the good module
  // beside it is still indexed.
  EXPECT_FALSE(fs::exists(cache.folder("gcc") / kMarker));
  EXPECT_TRUE(fs::exists(cache.folder("tcc") / kMarker));
  EXPECT_TRUE(indexed(good));
  EXPECT_FALSE(indexed(stale));
  EXPECT_TRUE(indexed(tcc));
  EXPECT_EQ(cache_entry_count(), 2);
  const OverlayCacheEntry *e = cache_entry_at(cache_entry_find(tcc.c_str()));
  EXPECT_EQ(e->kind, OVERLAY_KIND_TCC);
  // Region and CRC come from the file name: 00012000_00000003 gives 0x12000 and 3. The manifest is
  // the source of the record counts.
  EXPECT_EQ(e->region, 0x12000u);
  EXPECT_EQ(e->crc, 3u);
  EXPECT_EQ(e->manifest_records, 2);
  EXPECT_EQ(e->indexed_records, 2);
  EXPECT_GT(e->write_time, 0u);
  EXPECT_TRUE(overlay_modules_entry_bit(0x80012100u));
  // The bit stands for an exact entry address. 0x80012104 lies inside the second function's range
  // but has no F line of its own.
  EXPECT_FALSE(overlay_modules_entry_bit(0x80012104u));
}

TEST(OverlayScan, OtherConfigurationFolderGivesTheMismatchWarning) {
  CacheFixture cache;
  // This folder differs from the one the build reads in the configuration hash alone, so the
  // module is not indexed and the warning names the folder that was found.
  cache.install(cache.folder_for("gcc", 0xBADu), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
  overlay_modules_scan();
  EXPECT_EQ(cache_entry_count(), 0);
  const std::string msg = overlay_loader_last_msg();
  EXPECT_NE(msg.find("*** OVERLAY CACHE HASH MISMATCH: this build reads gcc/cg10_"), std::string::npos) << msg;
  EXPECT_NE(msg.find("_gc00000bad_f0"), std::string::npos) << msg;
  EXPECT_EQ(msg.size(), 255u); // the message is cut to the buffer

  cache.install(cache.folder_for("tcc", 0xBADu), OVL_FIXTURE_TCC, "00012000_00000001", fixture_manifest());
  overlay_modules_scan();
  // The text before it, "*** OVERLAY CACHE HASH MISMATCH: ", is 33 characters long, so this checks
  // both the start of the message and that the tcc folder is now the one reported.
  EXPECT_EQ(std::string(overlay_loader_last_msg()).find("this build reads tcc/"), 33u);
}

TEST(OverlayScan, RescanAddsNewModulesAndKeepsOldMarks) {
  CacheFixture cache;
  const fs::path first = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
  overlay_modules_scan();
  ASSERT_EQ(cache_entry_count(), 1);
  // Set by hand in place of a real failure; the rescan has to carry both marks over to the new
  // entry for the same path.
  cache_entry_at(0)->load_failed = 1;
  cache_entry_at(0)->suppressed = 1;
  const u32 gen = overlay_modules_lazy_generation();
  const fs::path second = cache.install(cache.folder("gcc"), OVL_FIXTURE_ONE, "00012000_00000002",
                                        "F 80012000 0\nR 80012000 100\n");
  // The first scan left the marker here. Without it the second scan checks the folder afresh, the
  // new module included.
  fs::remove(cache.folder("gcc") / kMarker);
  overlay_modules_scan();
  ASSERT_EQ(cache_entry_count(), 2);
  // Entries are looked up by path, because a rescan may give them other positions.
  const OverlayCacheEntry *old = cache_entry_at(cache_entry_find(first.c_str()));
  EXPECT_EQ(old->load_failed, 1);
  EXPECT_EQ(old->suppressed, 1);
  EXPECT_EQ(cache_entry_at(cache_entry_find(second.c_str()))->manifest_records, 1);
  // Whoever remembered a miss under the old generation must look again, since the new module may
  // cover that address.
  EXPECT_NE(overlay_modules_lazy_generation(), gen);
}

TEST(OverlayScan, ResidentFlagAndInventory) {
  CacheFixture cache;
  const fs::path so = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
  // The text is found although other characters stand before and after it, so it need not be the
  // whole file.
  psx_test::write_file(cache.folder("gcc") / "00012000_00000001.resident", "x vantrelix bios resident shard v1\n");
  {
    psx_test::ScopedEnv env("PSX_OVERLAY_CACHE_INVENTORY", "1");
    testing::internal::CaptureStderr();
    overlay_modules_scan();
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "overlay cache scan: 1 shared library file(s) indexed [arch=linux-x64]\n"
                   "  [0] 00012000_00000001.so (region=0x00012000, functions=2, BIOS-resident)\n");
  }
  EXPECT_EQ(cache_entry_at(0)->bios_resident, 1);
  // The value counts, not just the presence of the variable: "0" keeps the inventory off.
  psx_test::ScopedEnv env("PSX_OVERLAY_CACHE_INVENTORY", "0");
  testing::internal::CaptureStderr();
  overlay_modules_scan();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A side file that is a pipe, a folder or a device marks nothing and is
// named; the scan never waits on it.
TEST(OverlayScan, ASideFileThatIsNoFileIsNamed) {
  for (const psx_test::NotAFile &n : psx_test::kNotAFile) {
    SCOPED_TRACE(n.what);
    CacheFixture cache;
    cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
    const fs::path side = cache.folder("gcc") / "00012000_00000001.resident";
    psx_test::make_not_a_file(side, n, "/dev/zero");
    // A pipe without a writer would hold the scan up, hence the time limit.
    EXPECT_TRUE(psx_test::returns_within(5, [] { overlay_modules_scan(); }, {side}));
    EXPECT_EQ(std::string(overlay_loader_last_msg()), side.string() + " is " + n.kind_text);
    // The module stays in the index; it just loses the resident mark.
    EXPECT_EQ(cache_entry_at(0)->bios_resident, 0);
  }
}

TEST(OverlayScan, FolderWritableByOthersIsNotLoaded) {
  CacheFixture cache;
  cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
  fs::permissions(cache.folder("gcc"), fs::perms::others_write, fs::perm_options::add);
  overlay_modules_scan();
  EXPECT_EQ(cache_entry_count(), 0);
  // Without a marker the folder is not taken as already checked by a later scan.
  EXPECT_FALSE(fs::exists(cache.folder("gcc") / kMarker));
  EXPECT_NE(std::string(overlay_loader_last_msg()).find("is writable by other users"), std::string::npos);
}

TEST(OverlayBackend, ConfiguredNameAndOverride) {
  struct Case {
    const char *env; // null: unset
    const char *configured;
    int gcc;
    int want;
  };
  // 1 is gcc and 3 is tcc. An unknown configured name acts like auto, so "clang" with gcc present
  // gives 1. An unknown override is ignored in favour of the configured name: "gccc" over "tcc"
  // gives 3, where auto would have given 1. Names are case-sensitive, so "GCC" is unknown too,
  // while a plain "gcc" gives 1 even when the gcc flag is 0.
  const Case cases[] = {
      {nullptr, "gcc", 0, 1},          {nullptr, "tcc", 1, 3},      {nullptr, "auto-no-gcc", 1, 3},
      {nullptr, nullptr, 1, 1},        {nullptr, "", 0, 3},         {nullptr, "clang", 1, 1},
      {"auto", "gcc", 0, 3},           {"auto", "tcc", 1, 1},       {"gcc", "tcc", 0, 1},
      {"auto-no-gcc", "gcc", 1, 3},    {"tcc", "gcc", 1, 3},        {"gccc", "tcc", 1, 3},
      {"GCC", "auto-no-gcc", 1, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.env ? c.env : "-") + " " + (c.configured ? c.configured : "-"));
    psx_test::ScopedEnv env("PSX_OVERLAY_BACKEND", c.env ? std::optional<std::string>(c.env) : std::nullopt);
    EXPECT_EQ(overlay_backend_resolve(c.configured, c.gcc), c.want);
    // Resolving also stores the choice, which the rest of the back end reads through this call.
    EXPECT_EQ(overlay_backend_active(), c.want);
  }
  // 2 and 4 have names, but resolving settles both automatic modes to 1 or 3. A number out of
  // range is named like 2.
  EXPECT_STREQ(overlay_backend_name(2), "auto");
  EXPECT_STREQ(overlay_backend_name(4), "auto-no-gcc");
  EXPECT_STREQ(overlay_backend_name(9), "auto");
}

} // namespace

namespace {

TEST(OverlayScan, CachedCrcAnswersForIndexedModulesMatchingRam) {
  CacheFixture cache;
  cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_0000ABCD", fixture_manifest());
  overlay_modules_scan();
  // Two things must agree: the region and CRC in the file name, and the manifest's CRCs with the
  // code in RAM.
  EXPECT_EQ(overlay_loader_has_cached_crc(0x12000, 0xABCD), 1);
  EXPECT_EQ(overlay_loader_has_cached_crc(0x12000, 0xABCE), 0);
  EXPECT_EQ(overlay_loader_has_cached_crc(0x13000, 0xABCD), 0);
  // Changes the first word of the second function. The first still matches, but one wrong function
  // is enough to turn the answer to 0.
  put_word(0x12100, 0x11111111u);
  overlay_modules_scan(); // fresh verdicts
  EXPECT_EQ(overlay_loader_has_cached_crc(0x12000, 0xABCD), 0);
  const u32 gen = overlay_modules_lazy_generation();
  overlay_loader_clear_lazy_miss();
  // Clearing the misses works by moving the generation on, the same signal a rescan gives.
  EXPECT_NE(overlay_modules_lazy_generation(), gen);
}

} // namespace
