// The launcher's mod provider: the records it fills, its lists, its edits
// with the preview they rebuild, installs, and the commits it hands on.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "mods/runtime/mod_launcher_records.h"
#include "mods/runtime/runtime.h"
#include "mods/runtime/mod_launcher_provider.h"
#include "mods/runtime/runtime_mods.h"
#include "tests/mods/mods_fixture.h"

using namespace VantrelixV4;
namespace fs = std::filesystem;

// The commit half of the runtime, scripted by the tests below.
namespace {
// The tests set the results and the error text here, and read back in s_committed the path that
// the provider passed on.
bool s_commit_ok = true, s_clear_ok = true;
std::string s_commit_error, s_committed;
} // namespace

namespace VantrelixV4 {
// This stands in for the runtime's commit so that no disc is needed. The path is recorded even
// when failure is scripted, and the error is written only on failure and only if the caller wants
// it.
bool mod_runtime_commit(const fs::path &disc_path, std::string *error) {
  s_committed = disc_path.string();
  if (!s_commit_ok && error) *error = s_commit_error;
  return s_commit_ok;
}
// Leaves s_committed alone, because this call is given no path to record.
bool mod_runtime_clear_for_netplay(std::string *error) {
  if (!s_clear_ok && error) *error = "cannot drop the plan";
  return s_clear_ok;
}
} // namespace VantrelixV4

namespace {

const VorlinLauncherCModProvider &P() { return *mod_runtime_launcher_provider(); }

// Name and author are derived from the id, so a listed record shows which package its texts came
// from. No feature is added: tests that need one append it.
ModPackage package(const std::string &id, const std::string &version) {
  ModPackage p;
  p.id = id;
  p.version = version;
  p.name = id + " name";
  p.author = id + " author";
  return p;
}

// The provider reads and edits the global state(), and rt and m are references into that same
// object. A test can thus prepare packages directly and see the provider's edits without copying.
class Provider : public ::testing::Test {
 protected:
  void TearDown() override {
    // Assigning a fresh value keeps the object itself in place, so the references held by the
    // fixture stay valid while its contents are dropped.
    state() = RuntimeMods();
    s_commit_ok = s_clear_ok = true;
    fs::remove_all(dir_);
  }
  RuntimeMods &rt = state();
  ModPackageManager &m = state().manager;
  // The test's name in the path keeps tests from sharing a directory. The path is only computed
  // here; creating it is left to the tests that write files, and removing a directory that was
  // never made is harmless.
  fs::path dir_ = fs::temp_directory_path() /
                  ("psx_provider_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST(ProviderTable, HasEverySlotButThePickerTextsAndOwnerFiles) {
  const VorlinLauncherCModProvider &p = P();
  EXPECT_EQ(&p, mod_runtime_launcher_provider()) << "one constant table";
  EXPECT_EQ(p.user_data, nullptr);
  // The slots have different signatures, so they are cast to one pointer type to be checked in a
  // single loop.
  const void *const set[] = {
      (void *)p.package_count,      (void *)p.package_get,       (void *)p.option_get,
      (void *)p.choice_get,         (void *)p.version_count,     (void *)p.version_get,
      (void *)p.install,            (void *)p.remove,            (void *)p.enable,
      (void *)p.select,             (void *)p.set_option,        (void *)p.commit,
      (void *)p.error,              (void *)p.feature_count,     (void *)p.feature_get,
      (void *)p.feature_option_get, (void *)p.feature_choice_get, (void *)p.feature_enable,
      (void *)p.feature_set_option, (void *)p.diagnostic_count,  (void *)p.diagnostic_get,
      (void *)p.commit_netplay};
  for (const void *slot : set) EXPECT_NE(slot, nullptr);
  // These five slots are optional and stay null here, so code that uses the table has to test them
  // before calling.
  EXPECT_EQ((void *)p.install_extension, nullptr);
  EXPECT_EQ((void *)p.install_filter_name, nullptr);
  EXPECT_EQ((void *)p.owner_file_count, nullptr);
  EXPECT_EQ((void *)p.owner_file_get, nullptr);
  EXPECT_EQ((void *)p.owner_file_set, nullptr);
}

TEST_F(Provider, PackageRecordsCutLongTextsAndLinks) {
  ModPackage big = package("big", "1.0.0");
  // The record keeps 127 of these 200 characters. Likewise it keeps the first eight of the ten
  // links, which makes link7 the last one.
  big.name = std::string(200, 'n');
  for (int i = 0; i < 10; ++i) big.author_links.push_back({"link" + std::to_string(i), "https://x/" + std::to_string(i)});
  big.description = "about";
  big.license = "MIT";
  big.source_name = "home";
  big.source_url = "https://home";
  big.features.push_back({.id = "a", .name = "A"});
  big.features.push_back({.id = "b", .name = "B", .default_enabled = true});
  // The options belong to different features, yet the package record counts both of them, also the
  // one whose feature is off.
  big.options.push_back({.feature = "a", .id = "o1"});
  big.options.push_back({.feature = "b", .id = "o2"});
  m.packages["big"]["1.0.0"] = big;
  m.packages["gone"]["1.0.0"] = package("gone", "1.0.0");
  // The selection points at 2.0.0 while 1.0.0 is installed. The package still takes up index 1,
  // between big and off in id order, but its record cannot be filled. A caller must therefore go
  // on to the next index after a 0 instead of stopping.
  m.selections["gone"].version = "2.0.0"; // no longer installed
  m.packages["off"]["1.0.0"] = package("off", "1.0.0");
  m.packages["off"]["1.0.0"].features.push_back({.id = "a", .name = "A"});

  ASSERT_EQ(P().package_count(nullptr), 3) << "the package without its version still counts";
  VorlinLauncherCModPackage r{};
  ASSERT_EQ(P().package_get(nullptr, 0, &r), 1);
  EXPECT_EQ(std::string(r.id), "big");
  EXPECT_EQ(std::string(r.name), std::string(127, 'n'));
  EXPECT_EQ(r.author_link_count, 8);
  EXPECT_STREQ(r.author_links[7].name, "link7");
  EXPECT_STREQ(r.author_links[7].url, "https://x/7");
  EXPECT_STREQ(r.license, "MIT");
  EXPECT_STREQ(r.source_url, "https://home");
  EXPECT_STREQ(r.warning, "");
  EXPECT_EQ(r.enabled, 1) << "feature b is on by default";
  // An enabled package is reported as not removable. The package at index 2, whose single feature
  // is off by default, is the opposite case: enabled 0 and removable 1.
  EXPECT_EQ(r.removable, 0);
  EXPECT_EQ(r.option_count, 2);
  EXPECT_EQ(r.has_warning, 0);

  r = {};
  EXPECT_EQ(P().package_get(nullptr, 1, &r), 0) << "selected version not installed";
  EXPECT_EQ(P().package_get(nullptr, 2, &r), 1);
  EXPECT_EQ(r.enabled, 0);
  EXPECT_EQ(r.removable, 1);
  // The valid range is 0 to count - 1, so with three packages both -1 and 3 fail. A null record
  // fails even for a valid index.
  for (int index : {-1, 3}) EXPECT_EQ(P().package_get(nullptr, index, &r), 0) << index;
  EXPECT_EQ(P().package_get(nullptr, 0, nullptr), 0);
}

TEST_F(Provider, VersionsInTextOrderWithTheirFlags) {
  // Versions are ordered as text: "1.10.0" comes before "1.9.0" because '1' sorts before '9' at
  // the third character.
  for (const char *v : {"1.9.0", "1.10.0", "2.0.0"}) {
    m.packages["demo"][v] = package("demo", v);
    m.packages["demo"][v].features.push_back({.id = "f", .name = "F", .default_enabled = true});
  }
  m.selections["demo"].version = "1.9.0";
  ASSERT_EQ(P().version_count(nullptr, "demo"), 3);
  std::string listed;
  for (int i = 0; i < 3; ++i) {
    VorlinLauncherCModVersion v{};
    ASSERT_EQ(P().version_get(nullptr, "demo", i, &v), 1);
    // The two digits are the selected and removable flags. Only 1.9.0 is selected, so it reads
    // "10" and may not be removed, while the other two read "01".
    listed += std::string(v.version) + " " + std::to_string(v.selected) + std::to_string(v.removable) + ";";
  }
  EXPECT_EQ(listed, "1.10.0 01;1.9.0 10;2.0.0 01;");
  VorlinLauncherCModVersion v{};
  // Indexes past the end, unknown packages and null ids give 0 from both functions, so a caller
  // needs no check of its own before asking.
  EXPECT_EQ(P().version_get(nullptr, "demo", 3, &v), 0);
  EXPECT_EQ(P().version_get(nullptr, "none", 0, &v), 0);
  EXPECT_EQ(P().version_get(nullptr, nullptr, 0, &v), 0);
  EXPECT_EQ(P().version_count(nullptr, "none"), 0);
  EXPECT_EQ(P().version_count(nullptr, nullptr), 0);
}

TEST_F(Provider, OptionRecordsPackageAndFeatureValues) {
  ModPackage p = package("demo", "1.0.0");
  p.features.push_back({.id = "f", .name = "F"});
  p.features.push_back({.id = "g", .name = "G", .author = "guest"});
  // This option defaults to true and is named in disabled_by of the mode option below, so mode
  // starts out disabled until fast gets another value.
  p.options.push_back({.feature = "f", .id = "fast", .label = "Fast", .type = ModOptionType::boolean,
                       .default_value = "true"});
  p.options.push_back({.feature = "f",
                       .id = "mode",
                       .label = "Mode",
                       .type = ModOptionType::choice,
                       .default_value = "a",
                       .choices = {{"a", "Mode A"}, {"b", "Mode B"}},
                       .disabled_by = "fast"});
  p.options.push_back({.feature = "g", .id = "level", .type = ModOptionType::integer, .default_value = "3",
                       .min = 1, .max = 9, .step = 2});
  // This option repeats the id of one in feature f, has a type outside the enumeration and names a
  // controlling option that does not exist. It serves the lookup and fallback checks further down.
  p.options.push_back({.feature = "g", .id = "mode", .type = (ModOptionType)7, .choices = {{"x", "X"}},
                       .disabled_by = "missing"});
  m.packages["demo"]["1.0.0"] = p;
  // The value is stored under feature g, not at package level, so it is what feature_option_get
  // must find in place of the default 3.
  m.selections["demo"].features["g"].values["level"] = "7";

  VorlinLauncherCModOption o{};
  // The package-level index runs over the options of both features in declaration order: fast,
  // mode, level, then g's mode.
  ASSERT_EQ(P().option_get(nullptr, "demo", 1, &o), 1);
  EXPECT_STREQ(o.id, "mode");
  EXPECT_STREQ(o.value, "a") << "no package-level value: the default";
  EXPECT_EQ(o.type, VORLIN_MOD_OPTION_CHOICE);
  EXPECT_EQ(o.choice_count, 2);
  EXPECT_EQ(o.disabled, 1) << "its controlling option defaults to true";
  // A stored package value wins over the default of the controlling option, so mode becomes
  // available without any change to mode itself.
  m.selections["demo"].values["fast"] = "false";
  o = {};
  ASSERT_EQ(P().option_get(nullptr, "demo", 1, &o), 1);
  EXPECT_EQ(o.disabled, 0);
  o = {};
  ASSERT_EQ(P().option_get(nullptr, "demo", 3, &o), 1);
  EXPECT_EQ(o.type, VORLIN_MOD_OPTION_INT) << "an unknown stored type";
  EXPECT_EQ(o.disabled, 0) << "no such controlling option";
  EXPECT_EQ(P().option_get(nullptr, "demo", 4, &o), 0);
  EXPECT_EQ(P().option_get(nullptr, "demo", -1, &o), 0);

  VorlinLauncherCModChoice c{};
  // This lookup goes by option id alone. Both features have a mode, and the first one declared, in
  // f, supplies the choices.
  ASSERT_EQ(P().choice_get(nullptr, "demo", "mode", 1, &c), 1);
  EXPECT_STREQ(c.label, "Mode B") << "the first option of that id, whatever its feature";
  EXPECT_EQ(P().choice_get(nullptr, "demo", "mode", 2, &c), 0);
  EXPECT_EQ(P().choice_get(nullptr, "demo", "nope", 0, &c), 0);

  o = {};
  // Here the index counts only the options of g: level is 0 and mode is 1, so 2 is already out of
  // range although the package has four options.
  ASSERT_EQ(P().feature_option_get(nullptr, "demo", "g", 0, &o), 1);
  EXPECT_STREQ(o.id, "level");
  EXPECT_STREQ(o.value, "7") << "the feature's value";
  EXPECT_EQ(o.min, 1);
  EXPECT_EQ(o.max, 9);
  EXPECT_EQ(o.step, 2);
  EXPECT_EQ(P().feature_option_get(nullptr, "demo", "g", 2, &o), 0);
  ASSERT_EQ(P().feature_choice_get(nullptr, "demo", "g", "mode", 0, &c), 1);
  EXPECT_STREQ(c.value, "x") << "the option of both that feature and that id";
  // The option level exists, but in g. Asking for it under f fails instead of falling back to the
  // other feature.
  EXPECT_EQ(P().feature_choice_get(nullptr, "demo", "f", "level", 0, &c), 0);
}

TEST_F(Provider, FeaturesAcrossPackagesWithTheirPreviewDiagnostics) {
  ModPackage b = package("b.pkg", "1.0.0");
  b.features.push_back({.id = "legacy", .name = "Legacy", .legacy = true});
  ModPackage a = package("a.pkg", "2.0.0");
  a.author_links.push_back({"site", "https://a"});
  a.features.push_back({.id = "x", .name = "X"});
  a.features.push_back({.id = "y", .name = "Y", .author = "Yves"});
  a.options.push_back({.feature = "y", .id = "o"});
  // b.pkg is added first, but the listing follows the package ids, so the two features of a.pkg
  // take indexes 0 and 1 and legacy takes index 2.
  m.packages["b.pkg"]["1.0.0"] = b;
  m.packages["a.pkg"]["2.0.0"] = a;
  // This diagnostic names two features and counts for both, while the second one names a.pkg/x
  // alone. That gives two entries for x and one for legacy.
  rt.preview.diagnostics.push_back(
      {.message = "overlaps", .resource = "exe:0x100", .package = "a.pkg", .feature = "x",
       .other_package = "b.pkg", .other_feature = "legacy"});
  rt.preview.diagnostics.push_back(
      {.message = "second", .resource = "disc:7", .package = "a.pkg", .feature = "x"});

  ASSERT_EQ(P().feature_count(nullptr), 3);
  std::string order;
  for (int i = 0; i < 3; ++i) {
    VorlinLauncherCModFeature f{};
    ASSERT_EQ(P().feature_get(nullptr, i, &f), 1);
    // Each part shows a rule: a feature without its own author gets the package's, and one with
    // several diagnostics shows the first message. For y the message is empty, which leaves a
    // blank before the semicolon.
    order += std::string(f.package_id) + "/" + f.id + " by " + f.author + " " + f.diagnostic + ";";
    if (i == 1) {
      EXPECT_EQ(f.option_count, 1);
      EXPECT_EQ(f.author_link_count, 1);
      EXPECT_STREQ(f.package_version, "2.0.0");
      EXPECT_EQ(f.has_diagnostic, 0);
    }
  }
  EXPECT_EQ(order, "a.pkg/x by a.pkg author overlaps;a.pkg/y by Yves ;b.pkg/legacy by b.pkg author overlaps;");
  VorlinLauncherCModFeature f{};
  EXPECT_EQ(P().feature_get(nullptr, 3, &f), 0);

  EXPECT_EQ(P().diagnostic_count(nullptr, "a.pkg", "x"), 2);
  EXPECT_EQ(P().diagnostic_count(nullptr, "b.pkg", "legacy"), 1);
  VorlinLauncherCModDiagnostic d{};
  // The lookup matched the "other" side of the diagnostic, so the related feature is the first
  // side. The same entry asked for from a.pkg/x gives the reverse.
  ASSERT_EQ(P().diagnostic_get(nullptr, "b.pkg", "legacy", 0, &d), 1);
  EXPECT_EQ(d.severity, 2);
  EXPECT_STREQ(d.resource, "exe:0x100");
  EXPECT_EQ(std::string(d.related_package) + "/" + d.related_feature, "a.pkg/x") << "the side that did not match";
  d = {};
  ASSERT_EQ(P().diagnostic_get(nullptr, "a.pkg", "x", 0, &d), 1);
  EXPECT_EQ(std::string(d.related_package) + "/" + d.related_feature, "b.pkg/legacy");
  EXPECT_EQ(P().diagnostic_get(nullptr, "a.pkg", "x", 2, &d), 0);
  EXPECT_EQ(P().diagnostic_get(nullptr, "a.pkg", "x", -1, &d), 0);
  EXPECT_EQ(P().diagnostic_count(nullptr, nullptr, "x"), 0);

  // The legacy feature switches its package.
  ASSERT_EQ(P().feature_enable(nullptr, "b.pkg", "legacy", 1), 1) << P().error(nullptr);
  // The switch lands on the selection of the package as a whole, which is why the package record
  // then reads enabled as well.
  EXPECT_TRUE(m.selections["b.pkg"].enabled);
  VorlinLauncherCModPackage r{};
  ASSERT_EQ(P().package_get(nullptr, 1, &r), 1);
  EXPECT_EQ(r.enabled, 1);
}

// A record is filled over whatever the caller left in it: every byte the
// provider does not write reads 0.
template <typename Record, typename Get> void expect_filled_from_zero(const char *what, Get get) {
  // The record is filled twice from the same state, once over zeros and once over 0x5A. A byte
  // left unwritten would differ between the two, including padding and the space after the end of
  // a text. The record type must be named by the caller, since it cannot be deduced from the
  // lambda.
  Record clean, stale;
  std::memset(&clean, 0, sizeof clean);
  std::memset(&stale, 0x5A, sizeof stale);
  ASSERT_EQ(get(&clean), 1) << what;
  ASSERT_EQ(get(&stale), 1) << what;
  EXPECT_EQ(std::memcmp(&clean, &stale, sizeof(Record)), 0) << what;
}

// The package is given one link, one choice and one diagnostic so that each kind of record asked
// for below exists and can be filled.
TEST_F(Provider, RecordsAreZeroFilledBeforeTheyAreFilled) {
  ModPackage p = package("demo", "1.0.0");
  p.author_links.push_back({"site", "https://demo"});
  p.features.push_back({.id = "f", .name = "F"});
  p.options.push_back({.feature = "f", .id = "mode", .type = ModOptionType::choice, .default_value = "a",
                       .choices = {{"a", "A"}}});
  m.packages["demo"]["1.0.0"] = p;
  rt.preview.diagnostics.push_back({.message = "clash", .package = "demo", .feature = "f"});

  expect_filled_from_zero<VorlinLauncherCModPackage>(
      "package", [](auto *r) { return P().package_get(nullptr, 0, r); });
  expect_filled_from_zero<VorlinLauncherCModVersion>(
      "version", [](auto *r) { return P().version_get(nullptr, "demo", 0, r); });
  expect_filled_from_zero<VorlinLauncherCModOption>(
      "option", [](auto *r) { return P().option_get(nullptr, "demo", 0, r); });
  expect_filled_from_zero<VorlinLauncherCModOption>(
      "feature option", [](auto *r) { return P().feature_option_get(nullptr, "demo", "f", 0, r); });
  expect_filled_from_zero<VorlinLauncherCModChoice>(
      "choice", [](auto *r) { return P().choice_get(nullptr, "demo", "mode", 0, r); });
  expect_filled_from_zero<VorlinLauncherCModChoice>(
      "feature choice", [](auto *r) { return P().feature_choice_get(nullptr, "demo", "f", "mode", 0, r); });
  expect_filled_from_zero<VorlinLauncherCModDiagnostic>(
      "diagnostic", [](auto *r) { return P().diagnostic_get(nullptr, "demo", "f", 0, r); });
  expect_filled_from_zero<VorlinLauncherCModFeature>(
      "feature with a diagnostic", [](auto *r) { return P().feature_get(nullptr, 0, r); });

  // Without diagnostics the fields are not simply skipped: over a record full of 0x5A the flag
  // must read 0 and the message must be empty.
  rt.preview.diagnostics.clear();
  VorlinLauncherCModFeature f;
  std::memset(&f, 0x5A, sizeof f);
  ASSERT_EQ(P().feature_get(nullptr, 0, &f), 1);
  EXPECT_EQ(f.has_diagnostic, 0);
  EXPECT_STREQ(f.diagnostic, "");
  EXPECT_EQ(f.camera_controls, 0);
  EXPECT_STREQ(f.author_links[1].name, "") << "past the package's one link";
  VorlinLauncherCModPackage r;
  std::memset(&r, 0x5A, sizeof r);
  // The warning fields get the same check: nothing sets a warning for this package, so both must
  // come back cleared over the stale bytes.
  ASSERT_EQ(P().package_get(nullptr, 0, &r), 1);
  EXPECT_STREQ(r.warning, "");
  EXPECT_EQ(r.has_warning, 0);
}

TEST_F(Provider, EditsRebuildThePreviewOnlyOnSuccess) {
  ModPackage p;
  // Parsing a manifest fills p with features and constraints together. Feature a needs b's option
  // o to be 2, while c, which is on by default, needs it to be 1. The two can therefore not be
  // enabled at once, and that supplies the failing edit below.
  ASSERT_EQ(mods_test::manifest_error(
                mods_test::ManifestText{
                    .tables = "[[feature]]\nid = \"a\"\nname = \"a\"\n[[feature]]\nid = \"b\"\nname = \"b\"\n"
                              "[[feature]]\nid = \"c\"\nname = \"c\"\ndefault_enabled = true\n"
                              "[[option]]\nfeature = \"b\"\nid = \"o\"\nlabel = \"Label o\"\ntype = "
                              "\"integer\"\nmin = 0\nmax = 9\nstep = 1\ndefault = 1\n"
                              "[[constraint]]\nfeature = \"a\"\nkind = \"requires_feature\"\n"
                              "requires_feature = \"b\"\nrequires_option = \"o\"\nrequires_value = \"2\"\n"
                              "[[constraint]]\nfeature = \"c\"\nkind = \"requires_feature\"\n"
                              "requires_feature = \"b\"\nrequires_option = \"o\"\nrequires_value = \"1\"\n"}
                    .text(),
                &p, dir_),
            "");
  m.packages["demo"]["1.0.0"] = p;

  // Before a commit has named the image the preview stays empty.
  rt.preview.diagnostics.push_back({.message = "old", .package = "demo", .feature = "b"});
  ASSERT_EQ(P().feature_enable(nullptr, "demo", "b", 1), 1) << P().error(nullptr);
  EXPECT_EQ(rt.preview, ModResolution{});
  EXPECT_EQ(P().diagnostic_count(nullptr, "demo", "b"), 0);
  EXPECT_STREQ(P().error(nullptr), "");

  // With an image the preview is the resolution of the choices.
  rt.image_path = "disc.cue";
  rt.game_id = "gorb";
  // The value 1 is what c requires, so the resolution is ok, and it must equal one computed
  // directly from the manager for the same game id.
  ASSERT_EQ(P().feature_set_option(nullptr, "demo", "b", "o", "1"), 1) << P().error(nullptr);
  EXPECT_EQ(rt.preview, m.resolve("gorb", "", ""));
  EXPECT_TRUE(rt.preview.ok);

  // A failing edit keeps the preview and says why.
  rt.preview.diagnostics.push_back({.message = "kept", .package = "demo", .feature = "a"});
  const ModResolution before = rt.preview;
  // The error names c although a was switched on, because what a demands of option o breaks the
  // requirement of c.
  EXPECT_EQ(P().feature_enable(nullptr, "demo", "a", 1), 0);
  EXPECT_STREQ(P().error(nullptr), "demo/c: requires b Label o = 1");
  EXPECT_EQ(rt.preview, before);
  EXPECT_EQ(P().diagnostic_count(nullptr, "demo", "a"), 1);

  // Null texts fail without touching the error.
  EXPECT_EQ(P().enable(nullptr, nullptr, 1) + P().select(nullptr, "demo", nullptr) +
                P().set_option(nullptr, "demo", nullptr, "1") + P().remove(nullptr, nullptr, "1.0.0") +
                P().feature_set_option(nullptr, "demo", "b", "o", nullptr) + P().install(nullptr, nullptr),
            0);
  EXPECT_STREQ(P().error(nullptr), "demo/c: requires b Label o = 1");

  // Unlike a null argument, a version that is not installed is a real failure and replaces the
  // error text kept from before.
  EXPECT_EQ(P().select(nullptr, "demo", "9.9.9"), 0);
  EXPECT_STRNE(P().error(nullptr), "demo/c: requires b Label o = 1") << "a new failure, a new text";
  EXPECT_STRNE(P().error(nullptr), "");
}

TEST_F(Provider, InstallSelectsTheNewVersion) {
  // The store lies inside the test's own directory, so TearDown removes the installed packages
  // along with the zip files.
  m.set_root(dir_ / "mods");
  // Each archive holds a manifest whose version matches the one in its file name. It is written
  // next to the store, not into it, so it counts as a package only after install.
  const auto zip = [&](const std::string &version) {
    const fs::path path = dir_ / ("demo-" + version + ".zip");
    mods_test::write_zip(path, {{"manifest.toml", mods_test::ManifestText{.version = version,
                                                                          .tables = mods_test::kFeature}
                                                      .text()}});
    return path.string();
  };
  fs::create_directories(dir_);
  // The newer version goes in first, so the selection of 1.0.0 afterwards shows that the last
  // install decides, not the highest number.
  ASSERT_EQ(P().install(nullptr, zip("2.0.0").c_str()), 1) << P().error(nullptr);
  ASSERT_EQ(P().install(nullptr, zip("1.0.0").c_str()), 1) << P().error(nullptr);
  EXPECT_EQ(P().version_count(nullptr, "demo"), 2) << "the store was scanned again";
  EXPECT_EQ(m.selections["demo"].version, "1.0.0") << "the new version, though older";
  VorlinLauncherCModPackage r{};
  // The package record follows the selection, so it describes 1.0.0 even though 2.0.0 is installed
  // too.
  ASSERT_EQ(P().package_get(nullptr, 0, &r), 1);
  EXPECT_STREQ(r.version, "1.0.0");

  // A failed install reports its reason and leaves the earlier selection in force.
  EXPECT_EQ(P().install(nullptr, (dir_ / "missing.zip").c_str()), 0);
  EXPECT_STRNE(P().error(nullptr), "");
  EXPECT_EQ(m.selections["demo"].version, "1.0.0");
}

TEST_F(Provider, CommitsReportTheRuntimesResult) {
  struct Case {
    const char *name;
    bool netplay, ok;
    const char *path;
    int result;
    const char *error;
  };
  // A null path reaches the runtime as an empty one. The netplay cases succeed or fail whatever
  // the path is, and their error text comes from the scripted clear above, not from
  // s_commit_error.
  const Case cases[] = {
      {"commit", false, true, "/discs/game.cue", 1, ""},
      {"commit without a path", false, true, nullptr, 1, ""},
      {"failed commit", false, false, "/discs/game.cue", 0, "stock overlay range checksum failed"},
      {"netplay clear", true, true, nullptr, 1, ""},
      {"failed netplay clear", true, false, "ignored", 0, "cannot drop the plan"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The old text has to disappear in every case: success must leave an empty error and failure
    // the runtime's own message.
    rt.last_error = "stale";
    s_committed = "untouched";
    s_commit_ok = s_clear_ok = c.ok;
    s_commit_error = c.error;
    EXPECT_EQ(c.netplay ? P().commit_netplay(nullptr, c.path) : P().commit(nullptr, c.path), c.result);
    EXPECT_STREQ(P().error(nullptr), c.error);
    // The netplay call hands on no path, so s_committed says nothing about it and is compared for
    // plain commits only.
    if (!c.netplay) {
      EXPECT_EQ(s_committed, c.path ? c.path : "");
    }
  }
}

} // namespace
