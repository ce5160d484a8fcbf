// Editing the player's choices: requirements switched on and cascaded off,
// constraint rules with their messages, and the manager's edits and views.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "mods/selection/selection.h"
#include "mods/store/store.h"
#include "tests/mods/mods_fixture.h"

using namespace VantrelixV4;

namespace {

// Name and id are the same text, so messages that mention a feature read alike whichever of the
// two they use.
std::string feature(const std::string &id, bool on = false) {
  return "[[feature]]\nid = \"" + id + "\"\nname = \"" + id + "\"\ndefault_enabled = " +
         (on ? "true" : "false") + "\n";
}

// The label differs from the id ("Label o" for o), so the messages checked below show that the
// label is what the player sees. Values run from 0 to 9.
std::string integer(const std::string &feature, const std::string &id, int def) {
  return "[[option]]\nfeature = \"" + feature + "\"\nid = \"" + id + "\"\nlabel = \"Label " + id +
         "\"\ntype = \"integer\"\nmin = 0\nmax = 9\nstep = 1\ndefault = " + std::to_string(def) +
         "\n";
}

// Without an option the rule only asks for the other feature to be on. With one it also asks for
// that option to hold the given value. The trailing underscore is there because requires is a
// C++20 keyword.
std::string requires_(const std::string &owner, const std::string &required,
                      const std::string &option = "", const std::string &value = "") {
  std::string text = "[[constraint]]\nfeature = \"" + owner +
                     "\"\nkind = \"requires_feature\"\nrequires_feature = \"" + required + "\"\n";
  if (!option.empty())
    text += "requires_option = \"" + option + "\"\nrequires_value = \"" + value + "\"\n";
  return text;
}

// The options text goes into a TOML array as it is, so the caller supplies the quotes and commas.
std::string ordered(const std::string &owner, const std::string &options) {
  return "[[constraint]]\nfeature = \"" + owner +
         "\"\nkind = \"ordered_integer\"\ndirection = \"nondecreasing\"\noptions = [" + options +
         "]\n";
}

// Works on a manager held in memory: packages are put into its map directly and no store folder is
// scanned. Selections start empty, so features and options show their manifest defaults until a
// test edits them.
class Selection : public ::testing::Test {
 protected:
  // Reads a manifest of `tables` and installs it in memory as demo 1.0.0.
  void install(const std::string &tables, const std::string &keys = "") {
    ModPackage package;
    // A manifest the reader rejects ends this helper before anything is stored.
    ASSERT_EQ(mods_test::manifest_error(
                  mods_test::ManifestText{.keys = keys, .tables = tables}.text(), &package,
                  dir_),
              "");
    manager_.packages["demo"]["1.0.0"] = package;
  }
  // Returns a reference into the map, so a test can alter the installed package in place.
  ModPackage &package() { return manager_.packages["demo"]["1.0.0"]; }
  // Gives the stored choice itself, not the effective value that feature_enabled() reports.
  // Indexing adds an empty entry for an untouched feature, so tests that compare the size of the
  // map ask the manager instead.
  const ModFeatureSelection &entry(const std::string &id) {
    return manager_.selections["demo"].features[id];
  }

  // The test's name is part of the path, so two tests do not share a folder.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("psx_selection_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ModPackageManager manager_;
  std::string error_;

  void TearDown() override { std::filesystem::remove_all(dir_); }
};

TEST_F(Selection, RequirementSwitchesOnAndCascadesOff) {
  install(feature("a") + feature("b") + integer("b", "o", 0) + requires_("a", "b", "o", "2"));
  // A needs B on with o at 2. B starts off and o at 0, so one edit has to change both.
  ASSERT_TRUE(manager_.set_feature_enabled("demo", "a", true, &error_)) << error_;
  EXPECT_TRUE(entry("b").enabled);
  // enabled_set marks a choice that was made, as opposed to a default that was never touched.
  // Switching a feature on or off through a requirement counts as such a choice.
  EXPECT_TRUE(entry("b").enabled_set);
  EXPECT_EQ(manager_.feature_option_value("demo", "b", "o"), "2");

  // Another value of B's option takes A's requirement away.
  ASSERT_TRUE(manager_.set_feature_option("demo", "b", "o", "3", &error_)) << error_;
  EXPECT_FALSE(manager_.feature_enabled("demo", "a"));
  EXPECT_TRUE(entry("a").enabled_set);

  // So does switching B off.
  ASSERT_TRUE(manager_.set_feature_enabled("demo", "a", true, &error_)) << error_;
  // Enabling A again first had to bring o back from 3 to 2, so the requirement holds until B goes
  // off here.
  ASSERT_TRUE(manager_.set_feature_enabled("demo", "b", false, &error_)) << error_;
  EXPECT_FALSE(manager_.feature_enabled("demo", "a"));
  EXPECT_FALSE(entry("a").enabled);
  EXPECT_TRUE(entry("a").enabled_set);
}

TEST_F(Selection, MutualRequirementEnablesBoth) {
  // The requirements form a circle, so enabling must stop at a feature it has already dealt with
  // instead of following them forever.
  install(feature("a") + feature("b") + requires_("a", "b") + requires_("b", "a"));
  ASSERT_TRUE(manager_.set_feature_enabled("demo", "a", true, &error_)) << error_;
  EXPECT_TRUE(manager_.feature_enabled("demo", "a"));
  EXPECT_TRUE(manager_.feature_enabled("demo", "b"));
}

TEST_F(Selection, FailedEnableLeavesSelectionAsItWas) {
  install(feature("a") + feature("b") + feature("c", true) + integer("b", "o", 1) +
          requires_("a", "b", "o", "2") + requires_("c", "b", "o", "1"));
  // C is on by default and needs B with o at 1, which is o's default. Switching B on makes C's
  // rule hold, so the selection is sound before the failing edit.
  ASSERT_TRUE(manager_.set_feature_enabled("demo", "b", true, &error_)) << error_;
  const ModSelection before = manager_.selections["demo"];
  // Enabling A would move o to 2 and break C's rule. C is not switched off to make room: the whole
  // edit is refused, the message names C, and o stays at 1.
  EXPECT_FALSE(manager_.set_feature_enabled("demo", "a", true, &error_));
  EXPECT_EQ(error_, "demo/c: requires b Label o = 1");
  EXPECT_EQ(manager_.selections["demo"].features.size(), before.features.size());
  EXPECT_FALSE(manager_.feature_enabled("demo", "a"));
  EXPECT_EQ(manager_.feature_option_value("demo", "b", "o"), "1");

  // A requirement on a feature the package lacks (the reader refuses one,
  // so it is made by hand here) fails the enable and changes nothing.
  package().constraints.front().requires_feature = "missing";
  EXPECT_FALSE(manager_.set_feature_enabled("demo", "a", true, &error_));
  // This error starts with the bare feature id, while a broken rule is reported with the package
  // in front, as in demo/c above.
  EXPECT_EQ(error_, "a: has an invalid feature requirement");
  EXPECT_FALSE(manager_.feature_enabled("demo", "a"));
  EXPECT_EQ(manager_.selections["demo"].features.size(), before.features.size());
}

TEST_F(Selection, RequirementMessages) {
  install(feature("a", true) + feature("b") + integer("b", "o", 0) + requires_("a", "b") +
          requires_("a", "b", "o", "2"));
  // A selection of its own, apart from the manager's. It has no entry for A, whose default is on,
  // so A's rules apply.
  ModSelection selection;
  struct Case {
    size_t constraint;
    bool b_on;
    std::string expected; // empty: satisfied
  } cases[] = {
      {0, false, "requires b to be enabled"},
      {0, true, ""},
      {1, true, "requires b Label o = 2"},
  };
  for (const Case &c : cases) {
    // The whole entry is replaced in each round, so no option value is stored and o counts as its
    // default 0. That is why the third case fails even with B on.
    selection.features["b"] = {.enabled = c.b_on, .enabled_set = true};
    std::string message;
    EXPECT_EQ(runtime_constraint_satisfied(package(), selection, package().constraints[c.constraint],
                                           &message),
              c.expected.empty())
        << c.constraint;
    EXPECT_EQ(message, c.expected);
  }
  // Rules of a switched-off feature hold whatever the values.
  selection.features["a"] = {.enabled = false, .enabled_set = true};
  selection.features["b"] = {.enabled = false, .enabled_set = true};
  // Both rules belong to A, so B being off no longer matters. The two output pointers may be null.
  EXPECT_TRUE(package_constraints_satisfied(package(), selection, nullptr, nullptr));
}

TEST_F(Selection, OrderedRuleAgainstValues) {
  install(feature("f", true) + integer("f", "a", 1) + integer("f", "b", 2) +
          integer("f", "c", 3) + ordered("f", "\"a\", \"b\", \"c\""));
  ModSelection selection;
  // Only values are set, so F stays on by default. 1 <= 3 holds and 3 <= 2 does not, and the
  // message names that failing pair, not the whole list.
  selection.features["f"].values = {{"a", "1"}, {"b", "3"}, {"c", "2"}};
  std::string failed, message;
  EXPECT_FALSE(package_constraints_satisfied(package(), selection, &failed, &message));
  EXPECT_EQ(failed, "f");
  EXPECT_EQ(message, "Label b must be less than or equal to Label c");

  // As a number, 02 would satisfy the order (1 <= 2 <= 2). It is refused because a leading zero is
  // not accepted as an integer value.
  selection.features["f"].values["b"] = "02";
  EXPECT_FALSE(package_constraints_satisfied(package(), selection, &failed, &message));
  EXPECT_EQ(message, "constraint references a non-integer value");

  selection.features["f"].enabled = false;
  selection.features["f"].enabled_set = true;
  EXPECT_TRUE(package_constraints_satisfied(package(), selection, &failed, &message));

  // Through the manager a breaking value is refused and the old one stays.
  ASSERT_TRUE(manager_.set_feature_option("demo", "f", "b", "2", &error_)) << error_;
  // The manager has its own selection, with a at 1 and c at 3 by default. Setting b to 2 fits
  // between them; 4 exceeds c.
  EXPECT_FALSE(manager_.set_feature_option("demo", "f", "b", "4", &error_));
  EXPECT_EQ(error_, "demo/f: Label b must be less than or equal to Label c");
  EXPECT_EQ(manager_.feature_option_value("demo", "f", "b"), "2");
}

TEST_F(Selection, ManagerEditsAndViews) {
  install(feature("f") + integer("f", "n", 4));
  using Edit = std::function<bool(std::string *)>;
  ModPackageManager &m = manager_;
  // Every edit here must be refused with its own message. F declares a [[feature]] table, so the
  // package-wide calls do not apply to it, and neither does the id legacy.
  const struct {
    const char *name;
    Edit edit;
    std::string error;
  } cases[] = {
      {"enable a feature-style package", [&](auto e) { return m.set_enabled("demo", true, e); },
       "feature-style packages must be enabled per feature"},
      {"switch the legacy feature",
       [&](auto e) { return m.set_feature_enabled("demo", "legacy", true, e); },
       "unknown package feature"},
      {"option without a feature", [&](auto e) { return m.set_option("demo", "n", "1", e); },
       "feature-style package options must name a feature"},
      {"unknown feature option",
       [&](auto e) { return m.set_feature_option("demo", "f", "x", "1", e); },
       "unknown feature option"},
      {"out of range", [&](auto e) { return m.set_feature_option("demo", "f", "n", "12", e); },
       "invalid feature option value"},
      {"missing version", [&](auto e) { return m.select_version("demo", "2.0.0", e); },
       "package version is not installed"},
      {"missing package", [&](auto e) { return m.set_enabled("other", true, e); },
       "package is not installed"},
  };
  for (const auto &c : cases) {
    std::string message;
    EXPECT_FALSE(c.edit(&message)) << c.name;
    EXPECT_EQ(message, c.error) << c.name;
    // The same edit again without a place for the message: the error pointer is optional.
    EXPECT_FALSE(c.edit(nullptr)) << c.name;
  }
  // None of the refused edits left a trace. Reading an unknown option or package gives an empty
  // text, not an error.
  EXPECT_FALSE(manager_.feature_enabled("demo", "f"));
  EXPECT_EQ(manager_.feature_option_value("demo", "f", "n"), "4");
  EXPECT_EQ(manager_.feature_option_value("demo", "f", "zz"), "");
  EXPECT_EQ(manager_.feature_option_value("other", "f", "n"), "");

  ASSERT_TRUE(manager_.set_feature_enabled("demo", "f", true, &error_)) << error_;
  manager_.packages["demo"]["1.1.0"] = package();
  // Choices belong to the package, not to one version, so F is still on after the switch to 1.1.0.
  ASSERT_TRUE(manager_.select_version("demo", "1.1.0", &error_)) << error_;
  EXPECT_EQ(manager_.selections["demo"].version, "1.1.0");
  EXPECT_TRUE(manager_.feature_enabled("demo", "f"));
  EXPECT_NE(manager_.selected_feature("demo", "f"), nullptr);
}

TEST_F(Selection, LegacyPackageEdits) {
  // No [[feature]] table is written, so the package is a legacy one. Its option is edited through
  // set_option() and read back under the feature id legacy, whatever feature name the manifest
  // gave it.
  install(integer("ignored", "speed", 2));
  ASSERT_TRUE(manager_.set_enabled("demo", true, &error_)) << error_;
  EXPECT_TRUE(manager_.feature_enabled("demo", "legacy"));
  ASSERT_TRUE(manager_.set_option("demo", "speed", "3", &error_)) << error_;
  EXPECT_EQ(manager_.feature_option_value("demo", "legacy", "speed"), "3");
  EXPECT_FALSE(manager_.set_option("demo", "speed", "99", &error_));
  EXPECT_EQ(error_, "invalid option value");
  EXPECT_FALSE(manager_.set_option("demo", "gone", "1", &error_));
  EXPECT_EQ(error_, "unknown package option");
  // Neither refused edit touched the stored 3.
  EXPECT_EQ(manager_.feature_option_value("demo", "legacy", "speed"), "3");
}

TEST_F(Selection, DiamondChainEnablesQuickly) {
  // f0 requires l0 and r0, both require f1, and so on: 2^40 paths to f40.
  std::string tables, constraints;
  const int depth = 40;
  for (int i = 0; i <= depth; ++i) {
    const std::string n = std::to_string(i);
    tables += feature("f" + n);
    // The last feature, f40, requires nothing and ends the chain.
    if (i == depth) break;
    tables += feature("l" + n) + feature("r" + n);
    const std::string next = "f" + std::to_string(i + 1);
    // Four rules per level give 160 rules over 121 features. Handling each feature once is quick;
    // following every path separately would never meet the time limit below.
    constraints += requires_("f" + n, "l" + n) + requires_("f" + n, "r" + n) +
                   requires_("l" + n, next) + requires_("r" + n, next);
  }
  install(tables + constraints);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(manager_.set_feature_enabled("demo", "f0", true, &error_)) << error_;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_TRUE(manager_.feature_enabled("demo", "f40"));
}

} // namespace
