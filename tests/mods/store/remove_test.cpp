/*
 * Installs packages on disk, scans them into the store and checks which versions remove_version
 * refuses and what a removal leaves behind. The tests then switch a feature or package off in
 * store.selections, in memory only, and try the same removal again.
 */
#include "tests/mods/store/store_fixture.h"

using namespace VantrelixV4;
namespace fs = std::filesystem;

namespace {

const char kOnByDefault[] = "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n";
const char kOffByDefault[] = "[[feature]]\nid = \"f\"\nname = \"F\"\n";

} // namespace

class RemoveTest : public StoreTest {
 protected:
  // Gives "" on success and the error text otherwise, so one comparison covers both.
  std::string remove(const std::string &id, const std::string &version) {
    std::string error;
    return store.remove_version(id, version, &error) ? "" : error;
  }
};

TEST_F(RemoveTest, TheActiveVersionStays) {
  install("p", "1.0.0", kOnByDefault);
  install("p", "2.0.0", kOnByDefault);
  ASSERT_EQ(scan(), "");
  EXPECT_EQ(remove("p", "2.0.0"), "cannot remove an active package version");
  // An explicit off: enabled is false and enabled_set is true. With enabled_set false, the
  // manifest default would apply and keep 2.0.0 active.
  store.selections["p"].features["f"] = {false, true, {}};
  EXPECT_EQ(remove("p", "2.0.0"), "");
  EXPECT_FALSE(fs::exists(root() / "packages/p/2.0.0"));
  EXPECT_EQ(store.packages.at("p").count("2.0.0"), 0u);
}

TEST_F(RemoveTest, AVersionADependencyAcceptsStays) {
  install("base", "1.0.0");
  install("base", "1.5.0");
  install("user", "1.0.0", kOnByDefault + std::string("[[dependency]]\nid = \"base\"\nversion = \"^1.0.0\"\n"));
  ASSERT_EQ(scan(), "");
  // Refused even though 1.5.0 would still satisfy the range.
  EXPECT_EQ(remove("base", "1.0.0"), "cannot remove a version required by user");
  // With its only feature off, user is inactive and its ^1.0.0 range no longer holds base.
  store.selections["user"].features["f"] = {false, true, {}};
  EXPECT_EQ(remove("base", "1.0.0"), "");
}

TEST_F(RemoveTest, LegacyPackagesFollowTheirSwitch) {
  install("old", "1.0.0");
  ASSERT_EQ(scan(), "");
  store.selections["old"].enabled = true;
  EXPECT_EQ(remove("old", "1.0.0"), "cannot remove an active package version");
  store.selections["old"].enabled = false;
  EXPECT_EQ(remove("old", "1.0.0"), "");
  EXPECT_EQ(store.packages.count("old"), 0u); // its last version
  // The emptied package folder and the selection both outlive the last version.
  EXPECT_TRUE(fs::is_directory(root() / "packages/old"));
  EXPECT_EQ(store.selections.count("old"), 1u);
}

TEST_F(RemoveTest, OnlyInstalledVersions) {
  install("p", "1.0.0", kOffByDefault);
  ASSERT_EQ(scan(), "");
  // A missing version of a known package and an unknown package give the same message.
  EXPECT_EQ(remove("p", "1.1.0"), "package version is not installed");
  EXPECT_EQ(remove("q", "1.0.0"), "package version is not installed");
  EXPECT_EQ(store.packages.at("p").size(), 1u);
}
