/*
 * Lays out package folders on disk and checks what a scan puts into store.packages, which problems
 * it skips and which make it fail. The later tests look up a version among the scanned ones and
 * switch the store to another root.
 */
#include "tests/mods/store/store_fixture.h"

using namespace VantrelixV4;

TEST_F(StoreTest, NoPackagesFolderScansEmpty) {
  EXPECT_EQ(scan(), "");
  EXPECT_TRUE(store.packages.empty());
}

TEST_F(StoreTest, ScanSkipsWhatCannotBeRead) {
  install("good", "1.0.0");
  // An unsupported manifest format, a version folder without a manifest, a stray file and a
  // dangling link are passed over without failing the scan.
  mods_test::write_manifest(root() / "packages/broken/1.0.0", "format_version = 9\n");
  std::filesystem::create_directories(root() / "packages/empty/1.0.0");
  psx_test::write_file(root() / "packages/stray.txt", "x");
  std::filesystem::create_symlink(root() / "nowhere", root() / "packages/dangling");
  ASSERT_EQ(scan(), "");
  ASSERT_EQ(store.packages.size(), 1u);
  const ModPackage &p = store.packages.at("good").at("1.0.0");
  EXPECT_EQ(p.directory, root() / "packages/good/1.0.0");
}

// Unlike an unreadable manifest, one that names another package or version fails the whole scan.
TEST_F(StoreTest, ScanRefusesAManifestInAnotherPackagesFolder) {
  mods_test::ManifestText a;
  a.id = "a";
  install("b", "1.0.0", a);
  EXPECT_EQ(scan(), "package path does not match manifest id/version: " +
                        (root() / "packages/b/1.0.0/manifest.toml").string());
  mods_test::ManifestText v;
  v.version = "2.0.0";
  // With b still there the next scan would fail because of it and prove nothing about the version
  // mismatch.
  std::filesystem::remove_all(root() / "packages/b");
  install("demo", "1.0.0", v);
  EXPECT_NE(scan(), "");
}

TEST_F(StoreTest, ScanReplacesWhatItHeld) {
  install("one", "1.0.0");
  ASSERT_EQ(scan(), "");
  std::filesystem::remove_all(root() / "packages/one");
  install("two", "1.0.0");
  ASSERT_EQ(scan(), "");
  EXPECT_EQ(store.packages.count("one"), 0u);
  EXPECT_EQ(store.packages.count("two"), 1u);
}

TEST_F(StoreTest, FindSelectedPicksTheNewestOrTheChosen) {
  install("p", "1.2.0");
  install("p", "1.10.0");
  // Compared as text, 1.2.0 would beat 1.10.0 and the -rc would beat its release. Comparison by
  // version puts 1.10.0 on top.
  install("p", "1.10.0-rc");
  ASSERT_EQ(scan(), "");
  ModSelection none;
  ASSERT_NE(find_selected(store.packages, "p", none), nullptr);
  EXPECT_EQ(find_selected(store.packages, "p", none)->version, "1.10.0");
  ModSelection chosen;
  chosen.version = "1.2.0";
  EXPECT_EQ(find_selected(store.packages, "p", chosen)->version, "1.2.0");
  // A chosen version that is not installed gives null; there is no fallback to the newest.
  chosen.version = "1.3.0";
  EXPECT_EQ(find_selected(store.packages, "p", chosen), nullptr);
  EXPECT_EQ(find_selected(store.packages, "q", none), nullptr);
}

TEST_F(StoreTest, SetRootStartsOver) {
  install("p", "1.0.0");
  ASSERT_EQ(scan(), "");
  store.selections["p"].enabled = true;
  store.set_root(dir / "elsewhere");
  EXPECT_TRUE(store.packages.empty());
  EXPECT_TRUE(store.selections.empty());
  EXPECT_EQ(store.root, dir / "elsewhere");
}
