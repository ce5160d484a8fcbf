// Loading modules: every refusal, pair reuse, the shortfall, the lazy
// loader's choice and published modules.
#include <gtest/gtest.h>

#include "tests/overlay/overlay_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <string>

using namespace overlay_test;
namespace fs = std::filesystem;

namespace {

std::string last_msg() { return overlay_loader_last_msg(); }

// Runs the candidate at the head of the entry's chain and returns the number it leaves in the word
// passed in place of the CPU state. In the good module that is 1 for 0x12000 and 101 for 0x12100.
// Use it with fixture modules alone, as there is no real CPUState behind the pointer. 0 means no
// candidate or one without a function.
u32 run_first(u32 entry) {
  const OverlayCandidate *c = overlay_candidate_at(overlay_candidate_first(entry));
  if (!c || !c->fn) return 0;
  u32 tag = 0;
  c->fn(reinterpret_cast<CPUState *>(&tag));
  return tag;
}

TEST(OverlayLoading, GoodModuleRegistersItsFunctionsWithTheRightCrc) {
  CacheFixture cache;
  // The manifest takes its CRCs from guest RAM at this moment, so the fixture, which fills that
  // RAM, has to exist first.
  const fs::path so = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
  EXPECT_EQ(load_one_dll(so.c_str(), nullptr, nullptr), 2);
  EXPECT_NE(last_msg().find("loaded " + so.string() + " -> 2 candidates"), std::string::npos) << last_msg();
  ASSERT_EQ(overlay_candidate_count(), 2);
  const OverlayCandidate *c = overlay_candidate_at(overlay_candidate_first(0x80012100u));
  ASSERT_NE(c, nullptr);
  // The lookup used 0x80012100 but the candidate holds 0x12100: entries are stored without the
  // segment bits, and either form finds them.
  EXPECT_EQ(c->entry, 0x12100u);
  EXPECT_EQ(c->state, OVERLAY_CAND_VALID);
  EXPECT_EQ(c->rank, OVERLAY_KIND_GCC);
  EXPECT_EQ(c->expected_crc, ram_crc(0x12100, 0x100));
  EXPECT_EQ(run_first(0x12100), 101u);
  EXPECT_TRUE(loaded_path_known(so.c_str()));
}

TEST(OverlayLoading, RefusedModulesRegisterNothing) {
  struct Case {
    const char *what;
    const char *module;
    bool with_pair;
    const char *message;
  };
  // Each case is wrong in one respect. The pair id has to agree in both directions: another id is
  // refused, and so is a module with an id whose manifest has no P line.
  const Case cases[] = {
      {"export missing", OVL_FIXTURE_ONE, true, "manifest/export mismatch in "},
      {"other pair id", OVL_FIXTURE_OTHERPAIR, true, "DLL/manifest pair mismatch in "},
      {"pair id without a P line", OVL_FIXTURE_GOOD, false, "DLL/manifest pair mismatch in "},
      {"ABI 20", OVL_FIXTURE_ABI20, true, "ABI/flavor mismatch in "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    CacheFixture cache;
    const fs::path so = cache.install(cache.folder("gcc"), c.module, "00012000_00000001", fixture_manifest(c.with_pair));
    EXPECT_EQ(load_one_dll(so.c_str(), nullptr, nullptr), 0);
    // rfind with position 0 tests for a prefix; the rest of the message depends on the temporary
    // path.
    EXPECT_EQ(last_msg().rfind(c.message, 0), 0u) << last_msg();
    EXPECT_EQ(overlay_candidate_count(), 0);
    EXPECT_FALSE(loaded_path_known(so.c_str()));
  }
  CacheFixture cache;
  const fs::path so = cache.install(cache.folder("gcc"), OVL_FIXTURE_ONE, "00012000_00000001", fixture_manifest());
  EXPECT_EQ(load_one_dll(so.c_str(), nullptr, nullptr), 0);
  EXPECT_NE(last_msg().find("missing func_80012100 -- rejecting whole DLL"), std::string::npos);
  // The refusal above did not mark the path as loaded, so the same call gets as far as reading the
  // manifest again and now fails for a different reason.
  fs::remove(cache.folder("gcc") / "00012000_00000001.ranges");
  EXPECT_EQ(load_one_dll(so.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(last_msg().rfind("no/empty manifest ", 0), 0u);
}

// A module's manifest that is a pipe, a folder or a device: named at once,
// and the module is left to the interpreter.
TEST(OverlayLoading, AManifestThatIsNoFileIsNamed) {
  for (const psx_test::NotAFile &n : psx_test::kNotAFile) {
    SCOPED_TRACE(n.what);
    CacheFixture cache;
    const fs::path so = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
    const fs::path ranges = cache.folder("gcc") / "00012000_00000001.ranges";
    // install has written a regular manifest under this name; it must go before something else can
    // take its place.
    fs::remove(ranges);
    psx_test::make_not_a_file(ranges, n, "/dev/zero");
    // Neither a success nor a refusal returns -2, so a load that does not finish in time also
    // fails the check for 0.
    int loaded = -2;
    // Opening a pipe that has no writer can block and /dev/zero has no end, so the load runs under
    // a limit of five seconds.
    EXPECT_TRUE(psx_test::returns_within(5, [&] { loaded = load_one_dll(so.c_str(), nullptr, nullptr); }, {ranges}));
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(last_msg(), ranges.string() + " is " + n.kind_text + " — DLL left to interpreter");
    EXPECT_EQ(overlay_candidate_count(), 0);
  }
}

TEST(OverlayLoading, SamePairUnderTwoNamesLoadsOnce) {
  CacheFixture cache;
  const std::string m = fixture_manifest();
  const fs::path a = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", m);
  const fs::path b = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000002", m);
  EXPECT_EQ(load_one_dll(a.c_str(), nullptr, nullptr), 2);
  // A duplicate gives -1, apart from the 0 of a refusal: nothing is registered, but the second
  // path counts as loaded and the alias counter goes up by one.
  EXPECT_EQ(load_one_dll(b.c_str(), nullptr, nullptr), -1);
  EXPECT_EQ(last_msg(), "validated duplicate overlay pair in " + b.string() + " -- reusing canonical candidate bundle");
  EXPECT_EQ(loaded_pair_aliases(), 1u);
  EXPECT_EQ(overlay_candidate_count(), 2);
  EXPECT_TRUE(loaded_path_known(b.c_str()));
}

TEST(OverlayLoading, ShortfallRefusesTheWholeModuleAndSuppressesItsEntry) {
  CacheFixture cache;
  std::string m;
  char line[64];
  // Twelve entries, 0x10 apart, of which the module exports at most two. The message expected
  // below is about slots, so the room in the table has to be checked before the exports are
  // compared.
  for (u32 i = 0; i < 12; ++i) {
    const u32 at = 0x80012000u + 0x10u * i;
    snprintf(line, sizeof line, "F %08X 0\nR %08X 10\n", at, at);
    m += line;
  }
  const fs::path so = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", m);
  // The suppressed mark lives in the cache entry, so the module must be indexed before it is
  // loaded.
  overlay_modules_scan();
  ASSERT_EQ(cache_entry_count(), 1);
  OverlayManifestRecord filler{};
  filler.from_f = 1;
  filler.range_count = 1;
  filler.range_size[0] = 0x200;
  for (int i = 0; candidates_free() > 10; ++i) {
    // The fillers go round 480 pages, 0x80020000 to 0x801FF000, clear of the module at 0x80012000.
    // Each round moves the entry up by 4, so i = 0 gives 0x80020000 and i = 480 gives 0x80020004.
    // The last round stays near 0x110, inside the 0x200 bytes of the range, and no entry comes
    // twice.
    filler.range_start[0] = 0x80000000u | ((0x20u + (u32)i % 480u) << 12);
    filler.entry = filler.range_start[0] + 4u * ((u32)i / 480u);
    ASSERT_EQ(cand_register(filler.entry, nullptr, &filler, 0, OVERLAY_KIND_TCC), 1);
  }
  EXPECT_EQ(load_one_dll(so.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(last_msg(), "*** CANDIDATE TABLE SHORTFALL (32768): suppressing " + so.string() +
                            " (12 manifest candidates, 10 slots remain); native coverage is falling back to the "
                            "interpreter");
  EXPECT_EQ(cache_entry_at(0)->suppressed, 1);
  // Ten of the twelve would have fitted, yet none is taken and all twelve count as dropped: a
  // module goes in whole or not at all.
  EXPECT_EQ(candidates_free(), 10);
  EXPECT_EQ(candidates_dropped(), 12u);
}

TEST(OverlayLoading, ModuleThatDoesNotLoadIsMarkedAndNeverRetried) {
  CacheFixture cache;
  const fs::path so =
      cache.install(cache.folder("gcc"), OVL_FIXTURE_UNRESOLVED, "00012000_00000001", fixture_manifest());
  // With the marker present the module gets into the index, so that its failure shows up in the
  // region load and not in the scan.
  psx_test::write_file(cache.folder("gcc") / ".abi_00000015.ok", ""); // checked before it was added
  overlay_modules_scan();
  ASSERT_EQ(cache_entry_count(), 1);
  EXPECT_EQ(overlay_modules_try_load_region(0x80012000u), 0);
  EXPECT_EQ(last_msg().rfind("dlopen(" + so.string() + ") failed: ", 0), 0u) << last_msg();
  EXPECT_EQ(cache_entry_at(0)->load_failed, 1);
  // Puts a known text in the message buffer. A second dlopen would fail again and overwrite it, so
  // finding it unchanged shows that the load_failed mark stopped the retry.
  loader_log("untouched");
  EXPECT_EQ(overlay_modules_try_load_region(0x80012000u), 0);
  EXPECT_EQ(last_msg(), "untouched");
  EXPECT_EQ(overlay_candidate_count(), 0);
}

TEST(OverlayLoading, GccIsChosenOverTccAndHeadsTheChain) {
  CacheFixture cache;
  const std::string m = fixture_manifest();
  cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", m);
  const fs::path tcc = cache.install(cache.folder("tcc"), OVL_FIXTURE_TCC, "00012000_00000001", m);
  overlay_modules_scan();
  ASSERT_EQ(cache_entry_count(), 2);
  // Two modules cover the region but one load is reported: the lazy loader picks a single build,
  // and the tag 1 below shows that it was gcc's.
  EXPECT_EQ(overlay_modules_try_load_region(0x80012000u), 1);
  EXPECT_EQ(run_first(0x12000), 1u);
  // The tcc build loaded as well (same pair, other compiler: no alias) goes behind it.
  ASSERT_EQ(load_one_dll(tcc.c_str(), nullptr, nullptr), 2);
  EXPECT_EQ(run_first(0x12000), 1u);
  // next is a candidate index, not a pointer. The chain is ordered by rank, so the tcc function
  // stays reachable behind the gcc one.
  const OverlayCandidate *head = overlay_candidate_at(overlay_candidate_first(0x12000));
  EXPECT_EQ(overlay_candidate_at(head->next)->rank, OVERLAY_KIND_TCC);
}

TEST(OverlayLoading, ResidentModulesLoadEagerly) {
  CacheFixture cache;
  cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
  psx_test::write_file(cache.folder("gcc") / "00012000_00000001.resident", "vantrelix bios resident shard v1");
  overlay_modules_scan();
  EXPECT_EQ(overlay_modules_load_resident(), 1);
  EXPECT_EQ(last_msg(), "preloaded 1 exact-guarded BIOS resident shard(s), 2 candidates");
  // The shard is already loaded, so a second call has nothing to add and does not count it again.
  EXPECT_EQ(overlay_modules_load_resident(), 0);
}

TEST(OverlayPublished, PathsOutsideTheCacheOrBadlyNamedAreRefused) {
  CacheFixture cache;
  psx_test::TempDir outside;
  const fs::path good = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
  const fs::path away = cache.install(outside.path(), OVL_FIXTURE_GOOD, "00012000_00000002", fixture_manifest());
  const fs::path link = cache.folder("gcc") / "00012000_00000003.so";
  // The link has a good name in a good folder but resolves outside the cache, so the check has to
  // be made on the resolved path.
  fs::create_symlink(away, link);
  // Nine digits follow the underscore instead of eight, which is enough to refuse the name
  // although the file exists.
  const fs::path long_name = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_000000011", "");
  char canonical[OVERLAY_PATH_MAX] = "";
  EXPECT_EQ(published_path_valid(good.c_str(), canonical), 1);
  EXPECT_EQ(fs::path(canonical), fs::canonical(good));
  // The last path is well named and inside the cache, but no such file was installed.
  for (const fs::path &p : {away, link, long_name, cache.folder("gcc") / "00012000_00000009.so"}) {
    SCOPED_TRACE(p.string());
    EXPECT_EQ(published_path_valid(p.c_str(), canonical), 0);
    EXPECT_EQ(overlay_loader_prepare_published(p.c_str()), nullptr);
  }
  EXPECT_EQ(published_path_valid("", canonical), 0);
  // Commit takes the null that a refused prepare returns and loads nothing, so the two calls can
  // be chained without a test between them.
  EXPECT_EQ(overlay_loader_commit_published(nullptr), 0);
}

TEST(OverlayPublished, TheCheckedFileIsTheOneThatRuns) {
  CacheFixture cache;
  const fs::path so = cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00012000_00000001", fixture_manifest());
  OverlayPrepared *prepared = overlay_loader_prepare_published(so.c_str());
  ASSERT_NE(prepared, nullptr);
  const fs::path swap = cache.folder("gcc") / "swap.tmp";
  fs::copy_file(OVL_FIXTURE_TCC, swap);
  // A rename puts a new file under the name and leaves the old one intact for whoever holds it.
  // Overwriting in place would change the very file that was prepared, and the test would prove
  // nothing.
  fs::rename(swap, so);
  EXPECT_EQ(overlay_loader_commit_published(prepared), 2);
  // Tag 1 comes from the module that was prepared, not from the tcc build now standing at the
  // path.
  EXPECT_EQ(run_first(0x12000), 1u);
  // Committing the same path again loads nothing.
  EXPECT_EQ(overlay_loader_commit_published(overlay_loader_prepare_published(so.c_str())), 0);
  EXPECT_EQ(overlay_candidate_count(), 2);
  overlay_loader_set_load_freeze(1);
  EXPECT_EQ(overlay_modules_try_load_region(0x80012000u), 0);
  // The freeze is a loader setting, not part of this fixture, so it is lifted before other tests
  // load modules.
  overlay_loader_set_load_freeze(0);
}

} // namespace

namespace {

TEST(OverlayLoading, WarmUpMapsFirstRegionModulesAheadOfTheRealLoad) {
  CacheFixture cache;
  cache.install(cache.folder("gcc"), OVL_FIXTURE_GOOD, "00010000_00000001", fixture_manifest());
  // The second module gets code that matches its manifest, so it is left out of the warm-up for
  // its region and not for a wrong CRC.
  fill_code(0x20000, 0x10);
  char other[64];
  snprintf(other, sizeof other, "F 80020000 %08X\nR 80020000 10\n", ram_crc(0x20000, 0x10));
  cache.install(cache.folder("gcc"), OVL_FIXTURE_ONE, "00020000_00000001", other); // not the first region
  overlay_modules_scan();
  // The counter may already hold loads from earlier in the process, so the difference is compared.
  const int loaded_before = overlay_modules_warmup_loaded();
  ASSERT_EQ(overlay_modules_warmup_start(0), 1);
  // The warm-up runs in the background; this polls for at most 500 times 10 ms, about five
  // seconds.
  for (int i = 0; i < 500 && overlay_modules_warmup_pending() > 0; ++i) usleep(10000);
  ASSERT_EQ(overlay_modules_warmup_pending(), 0);
  EXPECT_EQ(overlay_modules_warmup_loaded(), loaded_before + 1);
  EXPECT_EQ(overlay_modules_warmup_start(0), 0); // already claimed
  // Warming up does not register the functions. The region load still has its work to do and
  // reports one module.
  EXPECT_EQ(overlay_modules_try_load_region(0x80012000u), 1);
  EXPECT_EQ(run_first(0x12000), 1u);
}

} // namespace
