/*
 * Checks how the store writes its selections to state.toml and reads them back: the exact text
 * saved, the input that loads or is refused, and what remains after a failure. Most load tests
 * pass text through the helper load, which writes the file and then has the store read it. The
 * save tests compare the whole file, so a change in table order or quoting shows up here.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "tests/mods/store/store_fixture.h"

using namespace VantrelixV4;
namespace fs = std::filesystem;

namespace {

// f is on by default and g is off, which lets a test tell a saved default from an explicit choice.
const char kTwoFeatures[] =
    "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n"
    "[[feature]]\nid = \"g\"\nname = \"G\"\n";

} // namespace

class StateTest : public StoreTest {
 protected:
  // Replaces state.toml with the text and loads it. The result is "" on success, otherwise the
  // error without its leading "<path>: ". A message that lacks the path comes back marked
  // "unprefixed: ", so it can't match an expected error by accident.
  std::string load(const std::string &text) {
    fs::create_directories(root());
    psx_test::write_file(root() / "state.toml", text);
    std::string error;
    if (store.load_state(&error)) return "";
    const std::string prefix = (root() / "state.toml").string() + ": ";
    return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : "unprefixed: " + error;
  }
};

TEST_F(StateTest, RoundTripInTheFileFormat) {
  install("legacy", "1.0.0");
  install("feat", "1.0.0", kTwoFeatures);
  ASSERT_EQ(scan(), "");
  ModSelection &legacy = store.selections["legacy"];
  legacy.enabled = true;
  // The dotted key has to be quoted in the file, as TOML reads a bare a.b as key b inside table a.
  legacy.values = {{"a.b", "x \"q\""}, {"plain", "5"}};
  ModSelection &feat = store.selections["feat"];
  feat.enabled = true;                           // not saved: feature-style
  feat.values = {{"ignored", "1"}};              // likewise
  feat.features["f"] = {false, false, {}};       // saved with its default
  feat.features["g"] = {true, true, {{"speed", "3"}}};
  // For a package that is not installed only the version is kept; enabled and the values are
  // dropped from the file.
  ModSelection &gone = store.selections["gone"]; // not installed
  gone.version = "2.0.0";
  gone.enabled = true;
  gone.values = {{"k", "v"}};
  std::string error;
  ASSERT_TRUE(store.save_state(&error)) << error;
  // Packages are written in id order, and all of them before the features. A [package.values]
  // table belongs to the [[package]] just above it, so it must follow its own package directly.
  EXPECT_EQ(psx_test::read_file(root() / "state.toml"),
            "format_version = 2\n"
            "\n[[package]]\nid = \"feat\"\n"
            "\n[[package]]\nid = \"gone\"\nversion = \"2.0.0\"\n"
            "\n[[package]]\nid = \"legacy\"\nenabled = true\n[package.values]\n"
            "\"a.b\" = \"x \\\"q\\\"\"\nplain = \"5\"\n"
            "\n[[feature]]\npackage_id = \"feat\"\nid = \"f\"\nenabled = true\n"
            "\n[[feature]]\npackage_id = \"feat\"\nid = \"g\"\nenabled = true\n"
            "[feature.values]\nspeed = \"3\"\n");
  // No temporary file is left beside the saved one.
  EXPECT_EQ(mods_test::tree(root()).find("tmp"), std::string::npos);

  // This loads into the store that still holds the selections from above. The empty values of feat
  // and the disabled gone further down show that loading replaces them instead of merging.
  ASSERT_TRUE(store.load_state(&error)) << error;
  ASSERT_EQ(store.selections.size(), 3u);
  EXPECT_TRUE(store.selections["legacy"].enabled);
  EXPECT_EQ(store.selections["legacy"].values, (ModValues{{"a.b", "x \"q\""}, {"plain", "5"}}));
  const ModFeatureSelection &f = store.selections["feat"].features["f"];
  // f went in as {false, false, {}} and was saved with its default of true, so it comes back as an
  // explicit choice to enable it.
  EXPECT_TRUE(f.enabled);
  EXPECT_TRUE(f.enabled_set);
  EXPECT_EQ(store.selections["feat"].features["g"].values, (ModValues{{"speed", "3"}}));
  EXPECT_TRUE(store.selections["feat"].values.empty());
  EXPECT_EQ(store.selections["gone"].version, "2.0.0");
  EXPECT_FALSE(store.selections["gone"].enabled);
}

TEST_F(StateTest, KeysThatAreNotBareStayOneKey) {
  // A space, a tab and control characters can't stand in a bare TOML key, so these need quotes and
  // escapes. p is not installed here, yet its feature values survive the round trip.
  store.selections["p"].features["f"].values = {{"with space", "1"}, {"tab\there", "\t"}, {"c\x01", "\x01\x7f"}};
  std::string error;
  ASSERT_TRUE(store.save_state(&error)) << error;
  ASSERT_TRUE(store.load_state(&error)) << error;
  EXPECT_EQ(store.selections["p"].features["f"].values,
            (ModValues{{"with space", "1"}, {"tab\there", "\t"}, {"c\x01", "\x01\x7f"}}));
}

TEST_F(StateTest, WhatLoads) {
  // Format 1 still loads. Option values are held as text whatever their TOML type: true becomes
  // "true" and -5 becomes "-5".
  EXPECT_EQ(load("format_version = 1\n[[package]]\nid = \"p\"\nenabled = true\n"
                 "[package.values]\nb = true\ni = -5\ns = \"x\"\n"
                 "[[feature]]\npackage_id = \"p\"\nid = \"f\"\nenabled = true\n"),
            "");
  // This reference points into store.selections, so use it only before the next load, which
  // replaces the entries.
  ModSelection &p = store.selections["p"];
  EXPECT_TRUE(p.enabled);
  EXPECT_EQ(p.values, (ModValues{{"b", "true"}, {"i", "-5"}, {"s", "x"}}));
  EXPECT_TRUE(p.features.empty()); // format 1 has no features
  EXPECT_EQ(load("format_version = 2\n[[feature]]\npackage_id = \"q\"\nid = \"f\"\nenabled = false\n"),
            "");
  EXPECT_FALSE(store.selections["q"].enabled);
  EXPECT_TRUE(store.selections["q"].features["f"].enabled_set);
  // Values of the wrong type are ignored, not refused: the integer 1 does not enable the package
  // and the integer 2 leaves the version empty.
  EXPECT_EQ(load("format_version = 2\n[[package]]\nid = \"p\"\nenabled = 1\nversion = 2\n"), "");
  EXPECT_FALSE(store.selections["p"].enabled);
  EXPECT_EQ(store.selections["p"].version, "");
  // 96 characters is the longest id accepted; the refusal cases below try 97.
  EXPECT_EQ(load("format_version = 2\n[[package]]\nid = \"" + std::string(96, 'a') + "\"\n"), "");
  // A missing file counts as an empty state: the load succeeds and clears the selection left by
  // the load above.
  fs::remove(root() / "state.toml");
  std::string error;
  EXPECT_TRUE(store.load_state(&error));
  EXPECT_TRUE(store.selections.empty());
}

TEST_F(StateTest, WhatIsRefused) {
  // Stops right before the id value, so a case adds the value with its own quotes.
  const std::string pkg = "format_version = 2\n[[package]]\nid = ";
  const struct {
    std::string text, error;
  } cases[] = {
      {"format_version = 3\n", "unsupported state format_version"},
      {pkg + "\"Foo\"\n", "invalid state package id"},
      {pkg + "\".a\"\n", "invalid state package id"},
      {pkg + "\"a.\"\n", "invalid state package id"},
      {pkg + "\"" + std::string(97, 'a') + "\"\n", "invalid state package id"},
      {pkg + "\"p\"\n[package.values]\nx = 1.5\n", "state option values must be scalar"},
      {pkg + "\"p\"\n[package.values]\nx = [1]\n", "state option values must be scalar"},
      {"format_version = 2\n[[feature]]\npackage_id = \"P\"\nid = \"f\"\nenabled = true\n",
       "invalid state feature identity"},
      {"format_version = 2\n[[feature]]\npackage_id = \"p\"\nid = \"f\"\nenabled = true\n"
       "[feature.values]\nx = { y = 1 }\n",
       "state feature option values must be scalar"},
  };
  for (const auto &c : cases) EXPECT_EQ(load(c.text), c.error) << c.text;
  // The TOML library's own messages after the path.
  for (const std::string text :
       {"format_version = 2\n[[feature]]\npackage_id = \"p\"\nid = \"f\"\n", "format_version = \n",
        "[[package]]\nid = \"p\"\n", "format_version = 2\npackage = 1\n"}) {
    // Only the path prefix is checked here, as the wording after it belongs to the library. The
    // texts lack, in turn, a feature's enabled, the value of format_version, the format_version
    // itself and a package that is an array of tables.
    const std::string error = load(text);
    EXPECT_NE(error, "") << text;
    EXPECT_EQ(error.rfind("unprefixed", 0), std::string::npos) << error;
  }
}

TEST_F(StateTest, SelectionsBeforeAFailureStay) {
  // "a" is stored before the capital in "B" stops the load, and nothing is rolled back. A caller
  // that sees an error may therefore hold part of the file.
  EXPECT_EQ(load("format_version = 2\n[[package]]\nid = \"a\"\n[[package]]\nid = \"B\"\n"),
            "invalid state package id");
  EXPECT_EQ(store.selections.count("a"), 1u);
}

// The child exits with 0 only if the save fails with the expected message, with 1 if it succeeds
// or fails otherwise, and with 2 if it can't give up root.
TEST_F(StoreTest, FailedSaveKeepsTheOldStateFile) {
  fs::create_directories(root());
  psx_test::write_file(root() / "state.toml", "format_version = 2\n# old\n");
  store.selections["p"].enabled = true;
  // The child may run as another user, who needs read and execute rights here to reach the mods
  // folder at all.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
  // Without a write bit on the folder, no file can be created in it or renamed over state.toml.
  fs::permissions(root(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  // Root ignores permission bits, so the save runs in a child without them.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        std::string error;
        const bool saved = store.save_state(&error);
        _exit(!saved && error.rfind("cannot publish state: ", 0) == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // Gives write access back, without which a user other than root can't delete the folder's
  // contents.
  fs::permissions(root(), fs::perms::owner_all);
  EXPECT_EQ(psx_test::read_file(root() / "state.toml"), "format_version = 2\n# old\n");
  EXPECT_EQ(mods_test::tree(root()), "state.toml\n");
}

TEST_F(StoreTest, SaveCreatesTheRoot) {
  store.selections["p"].version = "1.0.0";
  std::string error;
  ASSERT_TRUE(store.save_state(&error)) << error;
  EXPECT_EQ(psx_test::read_file(root() / "state.toml"),
            "format_version = 2\n\n[[package]]\nid = \"p\"\nversion = \"1.0.0\"\n");
  // A plain file in place of the parent folder makes creating the root fail even for root, which
  // permission bits would not.
  psx_test::write_file(dir / "file", "");
  ModPackageManager blocked(dir / "file" / "mods");
  EXPECT_FALSE(blocked.save_state(&error));
  EXPECT_EQ(error.rfind("cannot create mods directory: ", 0), 0u) << error;
}
