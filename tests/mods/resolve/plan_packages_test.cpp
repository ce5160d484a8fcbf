// Which packages take part in a plan, the checks on each, and their
// dependency order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mods/resolve/plan_packages.h"
#include "tests/mods/mods_fixture.h"

using namespace VantrelixV4;

namespace {

// Runs plan_packages over small packages parsed from manifest text and checks who is active, in
// what order, and with which errors. Each test installs packages into packages_, may store choices
// in selections_, and then calls plan, which reads both. The results show a rule that callers
// depend on: active can be filled while there are errors, but ordered is then empty.
const char kOn[] = "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n";

std::string dependency(const std::string &id, const std::string &version = "*") {
  return "[[dependency]]\nid = \"" + id + "\"\nversion = \"" + version + "\"\n";
}

class PlanPackages : public ::testing::Test {
 protected:
  // A failed assertion here leaves only this helper, not the calling test. Pass target as false
  // when the tables bring their own [[target]].
  void install(const std::string &id, const std::string &tables, const std::string &keys = "",
               const std::string &version = "1.0.0", bool target = true) {
    ModPackage package;
    const mods_test::ManifestText text{
        .id = id, .version = version, .keys = keys, .tables = tables, .target = target};
    ASSERT_EQ(mods_test::manifest_error(text.text(), &package, dir_ / id / version), "") << id;
    packages_[id][version] = package;
  }
  std::vector<std::string> ordered_ids(const ModPlanPackages &plan) {
    std::vector<std::string> ids;
    for (const ModPackage *package : plan.ordered) ids.push_back(package->id);
    return ids;
  }
  // The third identity field is the one matched against disc_sha256, as the target test shows.
  ModPlanPackages plan(const ModPlanIdentity &identity = {"gorb", "", ""}) {
    return plan_packages(packages_, selections_, identity);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The test name in the path keeps the tests of this fixture out of each other's folders.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("psx_plan_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ModPackageMap packages_;
  std::map<std::string, ModSelection> selections_;
};

TEST_F(PlanPackages, DependenciesComeFirstThenIdOrder) {
  install("a", kOn + dependency("b"));
  install("b", kOn + dependency("c"));
  install("c", kOn);
  install("d", kOn);
  install("e", kOn);
  // The walk starts at a, which pulls in b, which pulls in c, so c, b, a come out first. The
  // independent d and e follow by id.
  const ModPlanPackages result = plan();
  EXPECT_TRUE(result.errors.empty());
  EXPECT_EQ(ordered_ids(result), (std::vector<std::string>{"c", "b", "a", "d", "e"}));
}

TEST_F(PlanPackages, CycleFailsOnce) {
  install("a", kOn + dependency("b"));
  install("b", kOn + dependency("a"));
  const ModPlanPackages result = plan();
  // Both packages are on the cycle, but only the one where the walk began is named.
  EXPECT_EQ(result.errors, std::vector<std::string>{"dependency cycle includes a"});
  EXPECT_TRUE(result.ordered.empty());
}

TEST_F(PlanPackages, WhoTakesPart) {
  install("feat", kOn);  // no selection entry, on by default
  install("old", "");    // legacy-style: only the package switch counts
  install("gone", kOn);
  // Only the version is set, yet a stored choice that is not installed is an error even while the
  // package is off.
  selections_["gone"].version = "9.9.9"; // a disabled choice of a missing version
  const ModPlanPackages result = plan();
  EXPECT_EQ(result.errors,
            std::vector<std::string>{"selected package/version is not installed: gone"});
  // The error about gone does not stop feat from being counted as active.
  EXPECT_TRUE(result.active.contains("feat"));
  EXPECT_FALSE(result.active.contains("old"));
  EXPECT_TRUE(result.ordered.empty());
}

TEST_F(PlanPackages, TargetsAgainstIdentities) {
  install("any", kOn + std::string("[[target]]\ngame_id = \"*\"\n"), "", "1.0.0", false);
  // The std::string wrapper is needed because two character arrays cannot be joined with +.
  install("disc", kOn + std::string("[[target]]\ngame_id = \"*\"\ndisc_sha256 = \"") +
                      std::string(64, 'a') + "\"\n",
          "", "1.0.0", false);
  // The wildcard game id admits any to both identities. The disc package also needs its hash in
  // the third field: an empty one fails, and the row with 64 times a there matches.
  struct Case {
    ModPlanIdentity identity;
    bool disc_matches;
  } cases[] = {
      {{"other", "", ""}, false},
      {{"other", std::string(64, 'b'), std::string(64, 'a')}, true},
  };
  for (const Case &c : cases) {
    const ModPlanPackages result = plan(c.identity);
    EXPECT_TRUE(result.active.contains("any"));
    EXPECT_EQ(result.active.contains("disc"), c.disc_matches);
    EXPECT_EQ(result.errors.empty(), c.disc_matches);
    if (!c.disc_matches) {
      EXPECT_EQ(result.errors,
                std::vector<std::string>{"package does not target this game/image: disc"});
    }
  }
}

TEST_F(PlanPackages, PackageChecks) {
  // The installed b is 1.0.0, which is outside ^2.0.0.
  install("a", kOn + dependency("b", "^2.0.0") + dependency("missing"), "conflicts = [\"c\"]");
  install("b", kOn);
  install("c", kOn, "conflicts = [\"a\"]\nresolver = \"builtin:none\"");
  install("d", kOn + std::string("[[option]]\nfeature = \"f\"\nid = \"n\"\nlabel = \"N\"\n"
                                 "type = \"integer\"\nmin = 0\nmax = 3\nstep = 1\ndefault = 1\n"));
  // The value 7 lies above the option's maximum of 3. The feature's own switch is not set, so it
  // stays on by default and the value gets checked.
  selections_["d"].features["f"].values["n"] = "7";
  const ModPlanPackages result = plan();
  // Errors are collected, not cut off at the first. They follow package order, and within a
  // package dependencies come before conflicts and conflicts before the resolver. A conflict
  // declared on both sides is reported from both.
  EXPECT_EQ(result.errors, (std::vector<std::string>{
                               "a requires b ^2.0.0",
                               "a requires enabled package missing",
                               "a conflicts with c",
                               "c conflicts with a",
                               "c: built-in resolver is unavailable: none",
                               "d/f: invalid value for n",
                           }));
  EXPECT_TRUE(result.ordered.empty());
}

} // namespace
