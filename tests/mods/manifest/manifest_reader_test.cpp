// The package keys, targets, dependencies, features, options and
// constraints of manifest.toml.
#include "mods/manifest/manifest.h"

#include <gtest/gtest.h>

#include "tests/mods/mods_fixture.h"

using namespace VantrelixV4;
using mods_test::kFeature;
using mods_test::manifest_error;
using mods_test::ManifestText;

namespace {

// The numbers are written unquoted, so TOML reads them as integers, and nothing checks them here:
// callers rely on being able to write a step of 0 or a min above max. The text opens a table of
// its own, so it belongs in `tables`, after the package keys.
std::string integer_option(const std::string &id, int64_t min, int64_t max, int64_t step,
                           int64_t def, const std::string &feature = "f") {
  return "[[option]]\nfeature = \"" + feature + "\"\nid = \"" + id + "\"\nlabel = \"Label " + id +
         "\"\ntype = \"integer\"\nmin = " + std::to_string(min) + "\nmax = " + std::to_string(max) +
         "\nstep = " + std::to_string(step) + "\ndefault = " + std::to_string(def) + "\n";
}

// `default_line` is pasted in as a whole TOML line, not only a default: rows also pass
// `disabled_by = "c"`, or "" to leave the key out. The feature is fixed to "f", the one kFeature
// declares.
std::string boolean_option(const std::string &id, const std::string &default_line) {
  return "[[option]]\nfeature = \"f\"\nid = \"" + id + "\"\nlabel = \"" + id +
         "\"\ntype = \"boolean\"\n" + default_line + "\n";
}

// One row: a manifest that differs from the ManifestText defaults only in the fields it names, so
// the expected error can be traced to those fields.
struct Case {
  const char *what;
  ManifestText manifest;
  // Compared as a whole with the message after its path is cut off, so a reworded message in the
  // reader fails the row.
  std::string error; // "" when accepted
};

// EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and `what` tells which
// row failed.
void expect_cases(const std::vector<Case> &cases) {
  for (const Case &c : cases) EXPECT_EQ(manifest_error(c.manifest.text()), c.error) << c.what;
}

} // namespace

// The limits are tested from both sides: formats 1 and 5 pass while 0 and 6 fail, and an id of 96
// bytes passes while 97 fails.
TEST(ManifestReader, PackageKeys) {
  // Parentheses matter: braces would pick the initializer-list constructor and give a string of
  // two characters instead of 96.
  const std::string id96(96, 'a');
  // The "empty target list" row also turns the default target off, because TOML forbids adding a
  // [[target]] table to an array already written as `target = []`; the row would then test a
  // syntax error.
  expect_cases({
      {"format 1", {.format = 1}, ""},
      {"format 5", {.format = 5}, ""},
      {"format 0", {.format = 0}, "unsupported format_version"},
      {"format 6", {.format = 6}, "unsupported format_version"},
      {"id of 1 byte", {.id = "a"}, ""},
      {"id of 96 bytes", {.id = id96}, ""},
      {"id of allowed bytes", {.id = "a-b_c.9"}, ""},
      {"empty id", {.id = ""}, "invalid package id"},
      {"id of 97 bytes", {.id = id96 + "a"}, "invalid package id"},
      {"upper-case id", {.id = "Demo"}, "invalid package id"},
      {"id with a space", {.id = "de mo"}, "invalid package id"},
      {"leading dot", {.id = ".demo"}, "invalid package id"},
      {"trailing dot", {.id = "demo."}, "invalid package id"},
      {"two-part version", {.version = "1.2"}, "invalid semantic version"},
      {"empty name", {.name = ""}, "package name is empty"},
      {"builtin: alone", {.keys = "resolver = \"builtin:\"\n"}, ""},
      {"builtin without colon", {.keys = "resolver = \"builtin\"\n"},
       "resolver must be declarative or builtin:<id>"},
      {"Declarative", {.keys = "resolver = \"Declarative\"\n"},
       "resolver must be declarative or builtin:<id>"},
      {"save compatibility", {.keys = "save_compatibility = \"private\"\n"},
       "save_compatibility must be shared or isolated"},
      {"source URL", {.keys = "source_url = \"ftp://x\"\n"}, "source URL must use http or https"},
      {"no target", {.target = false}, "package has no [[target]] entries"},
      {"empty target list", {.keys = "target = []\n", .target = false},
       "package has no [[target]] entries"},
      {"empty game id", {.tables = "[[target]]\ngame_id = \"\"\n", .target = false},
       "target game_id is empty"},
      {"dependency id", {.tables = "[[dependency]]\nid = \"Other\"\n"}, "invalid dependency id"},
      {"conflict id", {.keys = "conflicts = [\"ok\", \"Bad\"]\n"}, "invalid conflict id"},
      {"duplicate link", {.tables = "[[author_link]]\nname = \"a\"\nurl = \"https://a\"\n"
                                    "[[author_link]]\nname = \"a\"\nurl = \"https://b\"\n"},
       "empty or duplicate author link name"},
      {"empty link name", {.tables = "[[author_link]]\nname = \"\"\nurl = \"https://a\"\n"},
       "empty or duplicate author link name"},
      {"link URL", {.tables = "[[author_link]]\nname = \"a\"\nurl = \"mailto:a\"\n"},
       "author link URL must use http or https"},
  });
}

// Leaves out keys on purpose to see what the reader fills in, then supplies one of them and reads
// again.
TEST(ManifestReader, KeptValuesAndDefaults) {
  ModPackage p;
  ManifestText m;
  // source_url comes without source_name, which is what brings out the "Project page" default
  // checked below.
  m.keys = "author = \"Ann\"\nsource_url = \"https://example.org\"\n";
  m.tables = "[[dependency]]\nid = \"base\"\n[[author_link]]\nname = \"site\"\nurl = "
             "\"http://a\"\n";
  // ASSERT stops the test here if the manifest is refused, since the checks below would only
  // describe an unfilled package.
  ASSERT_EQ(manifest_error(m.text(), &p), "");
  EXPECT_EQ(p.format_version, 5);
  EXPECT_EQ(p.source_name, "Project page");
  EXPECT_EQ(p.resolver, "declarative");
  EXPECT_EQ(p.save_compatibility, "shared");
  // The size must be asserted before element 0 is read; an EXPECT would carry on and index an
  // empty vector.
  ASSERT_EQ(p.dependencies.size(), 1u);
  EXPECT_EQ(p.dependencies[0].version, "*");
  ASSERT_EQ(p.author_links.size(), 1u);
  EXPECT_EQ(p.author_links[0].url, "http://a");
  // Added to `keys`, not `tables`: text() puts `keys` ahead of the first table header, while at
  // the end of `tables` the line would become part of [[author_link]]. The second read replaces
  // `p` completely, so "Home" cannot be mixed with results of the first.
  m.keys += "source_name = \"Home\"\n";
  ASSERT_EQ(manifest_error(m.text(), &p), "");
  EXPECT_EQ(p.source_name, "Home");
}

// With no [[feature]] in the manifest, the reader makes one feature from the package's own name,
// author and description and hangs the options on it.
TEST(ManifestReader, LegacyPackageGetsOneSyntheticFeature) {
  ModPackage p;
  ManifestText m;
  m.keys = "author = \"Ann\"\ndescription = \"Old style\"\n";
  // The option names a feature that does not exist. That is accepted here and rewritten to
  // "legacy", whereas a manifest that declares features is refused for the same thing in
  // FeaturesAndOptions.
  m.tables = integer_option("speed", 0, 4, 1, 2, "ignored");
  ASSERT_EQ(manifest_error(m.text(), &p), "");
  ASSERT_EQ(p.features.size(), 1u);
  // A reference into `p`, so it is valid only until `p` is read into again.
  const ModFeature &f = p.features[0];
  EXPECT_EQ(f.id, "legacy");
  EXPECT_TRUE(f.legacy);
  EXPECT_FALSE(f.default_enabled);
  EXPECT_EQ(f.name, "Demo");
  EXPECT_EQ(f.author, "Ann");
  EXPECT_EQ(f.description, "Old style");
  EXPECT_EQ(f.group, "General");
  ASSERT_EQ(p.options.size(), 1u);
  EXPECT_EQ(p.options[0].feature, "legacy");
  EXPECT_EQ(p.options[0].default_value, "2");
}

// Option ids need to be unique only within a feature: "n" in both "f" and "g" passes, "n" twice in
// "f" does not.
TEST(ManifestReader, FeaturesAndOptions) {
  const std::string f2 = "[[feature]]\nid = \"g\"\nname = \"G\"\n";
  // Steps count from min, not from zero: min 1 and step 2 allow 1, 3, 5, 7 and 9, so a default of
  // 4 is refused though it is a multiple of 2. The last row names "c" before it is declared, so a
  // reader that resolved disabled_by while still reading "b" would wrongly refuse it.
  expect_cases({
      {"empty feature list", {.keys = "feature = []\n"}, "package has no [[feature]] entries"},
      {"duplicate feature", {.tables = std::string(kFeature) + kFeature},
       "invalid or duplicate feature id"},
      {"feature name", {.tables = "[[feature]]\nid = \"f\"\nname = \"\"\n"}, "feature name is empty"},
      {"same option id in two features",
       {.tables = kFeature + f2 + integer_option("n", 0, 1, 1, 0) + integer_option("n", 0, 1, 1, 0, "g")},
       ""},
      {"same option id twice",
       {.tables = kFeature + integer_option("n", 0, 1, 1, 0) + integer_option("n", 0, 1, 1, 0)},
       "invalid or duplicate option id"},
      {"option of no feature", {.tables = kFeature + integer_option("n", 0, 1, 1, 0, "zz")},
       "option references unknown feature"},
      {"default off the step", {.tables = kFeature + integer_option("n", 1, 9, 2, 4)},
       "invalid integer bounds/default"},
      {"step 0", {.tables = kFeature + integer_option("n", 1, 9, 0, 1)},
       "invalid integer bounds/default"},
      {"min above max", {.tables = kFeature + integer_option("n", 9, 1, 1, 5)},
       "invalid integer bounds/default"},
      {"choice default",
       {.tables = kFeature + std::string("[[option]]\nfeature = \"f\"\nid = \"c\"\nlabel = \"C\"\n"
                                         "type = \"choice\"\ndefault = \"x\"\n"
                                         "[[option.choice]]\nvalue = \"y\"\nlabel = \"Y\"\n")},
       "choice default is not declared"},
      {"boolean default yes", {.tables = kFeature + boolean_option("b", "default = \"yes\"")},
       "boolean default must be true or false"},
      {"boolean default 1", {.tables = kFeature + boolean_option("b", "default = 1")},
       "boolean default must be true or false"},
      {"option type",
       {.tables = kFeature + std::string("[[option]]\nfeature = \"f\"\nid = \"s\"\nlabel = \"S\"\n"
                                         "type = \"string\"\n")},
       "unknown option type"},
      {"disabled_by itself",
       {.tables = kFeature + boolean_option("b", "disabled_by = \"b\"")},
       "option disabled_by references itself"},
      {"disabled_by an integer",
       {.tables = kFeature + boolean_option("b", "disabled_by = \"n\"") + integer_option("n", 0, 1, 1, 0)},
       "option disabled_by must name a boolean option in the same feature"},
      {"disabled_by a later boolean",
       {.tables = kFeature + boolean_option("b", "disabled_by = \"c\"") + boolean_option("c", "")},
       ""},
  });
}

// Whatever TOML type a default has in the manifest, the package keeps it as a string.
TEST(ManifestReader, OptionDefaultsAreValueText) {
  ModPackage p;
  ManifestText m;
  // The options are checked by index below, so their order here matters. The integer default fits
  // its grid: 1 + 2 * 2 = 5.
  m.tables = kFeature + integer_option("n", 1, 9, 2, 5) + boolean_option("t", "default = true") +
             boolean_option("s", "default = \"true\"") + boolean_option("u", "") +
             boolean_option("v", "default = false");
  ASSERT_EQ(manifest_error(m.text(), &p), "");
  ASSERT_EQ(p.options.size(), 5u);
  EXPECT_EQ(p.options[0].default_value, "5");
  // A TOML boolean reads as itself, like the string.
  EXPECT_EQ(p.options[1].default_value, "true");
  // Options "s" and "u": a quoted "true" is accepted as well, and a boolean with no default line
  // becomes "false", the same text as one written out in "v".
  EXPECT_EQ(p.options[2].default_value, "true");
  EXPECT_EQ(p.options[3].default_value, "false");
  EXPECT_EQ(p.options[4].default_value, "false");
}

TEST(ManifestReader, Constraints) {
  // "a" defaults to 5 and "b" to 3, so the order a, b satisfies nonincreasing and breaks
  // nondecreasing. Changing either default can flip the expected results of the rows below.
  const std::string two = kFeature + integer_option("a", 0, 9, 1, 5) + integer_option("b", 0, 9, 1, 3);
  const std::string g = "[[feature]]\nid = \"g\"\nname = \"G\"\n";
  // `options` is the inside of a TOML array, so callers supply the quotes and commas themselves.
  const auto ordered = [](const std::string &direction, const std::string &options) {
    return "[[constraint]]\nfeature = \"f\"\nkind = \"ordered_integer\"\ndirection = \"" + direction +
           "\"\noptions = [" + options + "]\n";
  };
  // `extra` continues the same [[constraint]] table, so it must hold plain key lines and come
  // before any new table header.
  const auto needs = [](const std::string &extra) {
    return "[[constraint]]\nfeature = \"f\"\nkind = \"requires_feature\"\nrequires_feature = \"g\"\n" +
           extra;
  };
  // Rows without a format use 5, where both kinds are allowed; ordered_integer starts at 3 and
  // requires_feature at 4. The "unknown feature" row also has an unknown kind, which pins that the
  // feature is checked first. In the last row "x" runs from 0 to 3, so the required value 4 is out
  // of range.
  expect_cases({
      {"at format 2", {.format = 2, .tables = two + ordered("nonincreasing", "\"a\", \"b\"")},
       "constraints require format_version 3"},
      {"defaults in order", {.format = 3, .tables = two + ordered("nonincreasing", "\"a\", \"b\"")}, ""},
      {"defaults out of order", {.tables = two + ordered("nondecreasing", "\"a\", \"b\"")},
       "constraint defaults are invalid: Label a must be less than or equal to Label b"},
      {"direction", {.tables = two + ordered("up", "\"a\", \"b\"")},
       "ordered_integer direction must be nondecreasing or nonincreasing"},
      {"one option", {.tables = two + ordered("nondecreasing", "\"a\"")},
       "ordered_integer requires at least two options"},
      {"unknown option", {.tables = two + ordered("nondecreasing", "\"a\", \"zz\"")},
       "ordered_integer must reference same-feature integer options"},
      {"duplicate option", {.tables = two + ordered("nonincreasing", "\"a\", \"b\", \"a\"")},
       "ordered_integer contains a duplicate option"},
      {"unknown kind", {.tables = two + "[[constraint]]\nfeature = \"f\"\nkind = \"exclusive\"\n"},
       "unknown constraint kind"},
      {"unknown feature", {.tables = two + "[[constraint]]\nfeature = \"zz\"\nkind = \"exclusive\"\n"},
       "constraint references unknown feature"},
      {"requires at format 3", {.format = 3, .tables = two + g + needs("")},
       "requires_feature constraints require format_version 4"},
      {"requires a feature", {.format = 4, .tables = two + g + needs("")}, ""},
      {"requires no feature", {.tables = two + needs("")}, "requires_feature references unknown feature"},
      {"requires half an option", {.tables = two + g + needs("requires_option = \"x\"\n")},
       "requires_feature option constraint requires both requires_option and requires_value"},
      {"requires an unknown option",
       {.tables = two + g + needs("requires_option = \"x\"\nrequires_value = \"1\"\n")},
       "requires_feature references unknown option"},
      {"requires an invalid value",
       {.tables = two + g + integer_option("x", 0, 3, 1, 0, "g") +
                  needs("requires_option = \"x\"\nrequires_value = \"4\"\n")},
       "requires_feature references invalid option value"},
  });
}

TEST(ManifestReader, BrokenTomlKeepsThePathPrefix) {
  // manifest_error reports "unprefixed: ..." when the path is missing.
  const std::string error = manifest_error("format_version = \n");
  // Only this part of the message is matched; the details around it may vary.
  EXPECT_NE(error.find("TOML syntax error"), std::string::npos) << error;
  // rfind with position 0 looks at the start of the string alone, so npos means the message did
  // carry its path.
  EXPECT_EQ(error.rfind("unprefixed", 0), std::string::npos) << error;
  // Here a string stands where an integer belongs, and below a lone 0xFF byte, which is not valid
  // UTF-8. Both checks ask only for some error, not for its wording.
  EXPECT_NE(manifest_error("format_version = \"5\"\n"), "");
  EXPECT_NE(manifest_error(std::string("id = \"\xff\"\n")), "");
}
