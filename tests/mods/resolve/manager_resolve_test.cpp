// The whole plan from installed packages and the player's choices: order of
// contributions, overlays read again, built-in resolvers, the failed-plan
// shape and the fingerprint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/files/files.h"
#include "mods/registry/mod_resolvers.h"
#include "mods/resolve/resolve.h"
#include "mods/store/store.h"
#include "tests/mods/mods_fixture.h"
#include "tests/support/test_env.h"

using namespace VantrelixV4;

namespace {

// 64 lower-case hex characters, the form that a SHA-256 text takes.
const std::string kDisc(64, 'd');
// The feature is on by default, so a package with this table takes part without any stored
// selection.
const char kOn[] = "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n";

// Hashes the bytes of a text, so that tests can work out the expected fingerprints and payload
// hashes themselves.
std::string sha(const std::string &text) {
  return fingerprint_text({reinterpret_cast<const uint8_t *>(text.data()), text.size()});
}

// Builds one patch table for feature f. The executable is addressed by "address" and the disc
// views by "offset". The number is written in decimal, so 0x80010000 becomes 2147549184, while
// expected and replace are hex texts.
std::string patch(const std::string &target, uint64_t address, const std::string &expected,
                  const std::string &replace) {
  const char *place = target == "main_exe" ? "address" : "offset";
  return "[[patch]]\nfeature = \"f\"\ntarget = \"" + target + "\"\n" + place + " = " +
         std::to_string(address) + "\nexpected = \"" + expected + "\"\nreplace = \"" + replace +
         "\"\n";
}

std::string dependency(const std::string &id) {
  return "[[dependency]]\nid = \"" + id + "\"\nversion = \"*\"\n";
}

// A target every game and image matches.
const char kAnyGame[] = "[[target]]\ngame_id = \"*\"\n";

// Runs the real path from disk to plan: install() writes a package below a temporary root and
// rescans it, and resolve() then plans from what the manager holds. A test changes the player's
// choices through manager_.selections between two calls of resolve().
class Resolve : public ::testing::Test {
 protected:
  // Writes the manifest (and `files`) of one version below the mods root.
  void install(const std::string &id, const std::string &tables, const std::string &keys = "",
               const std::vector<std::pair<std::string, std::string>> &files = {}) {
    const std::filesystem::path dir = root_ / "packages" / id / "1.0.0";
    // The payload files are in place before the manifest is read below.
    for (const auto &[name, data] : files) {
      std::filesystem::create_directories(dir);
      psx_test::write_file(dir / name, data);
    }
    // Each caller passes its own target table in `tables`, so the helper is told not to supply
    // one.
    mods_test::write_manifest(
        dir, mods_test::ManifestText{.id = id, .keys = keys, .tables = tables, .target = false}
                 .text());
    std::string error;
    ModPackage read;
    // Reading the manifest directly first gives the exact error if the text is bad. An ASSERT
    // leaves only this function; the calling test runs on after the failure.
    ASSERT_TRUE(ModPackageManager::read_manifest(dir / "manifest.toml", read, &error)) << error;
    ASSERT_TRUE(manager_.scan(&error)) << error;
    ASSERT_TRUE(manager_.packages.contains(id)) << id;
  }
  ModResolution resolve(const std::string &game = "gorb", const std::string &exe = "") {
    // The disc hash is fixed to kDisc; a test that needs another one calls the manager itself.
    return manager_.resolve(game, exe, kDisc);
  }
  // Keeps the order of the plan, which the dependency test compares.
  static std::vector<std::string> ids(const ModResolution &plan) {
    std::vector<std::string> out;
    for (const ModPackage *package : plan.packages) out.push_back(package->id);
    return out;
  }

  // The order of these two members matters: manager_ is built from the path of root_, and is
  // destroyed before the folder goes away.
  psx_test::TempDir root_;
  ModPackageManager manager_{root_.path()};
};

TEST_F(Resolve, NothingTakingPartIsAnEmptyPlan) {
  // This feature has no default_enabled and no selection, so it stays off and the package takes no
  // part.
  install("idle", kAnyGame + std::string("[[feature]]\nid = \"f\"\nname = \"F\"\n"));
  const ModResolution plan = resolve();
  EXPECT_TRUE(plan.ok);
  EXPECT_TRUE(plan.errors.empty() && plan.packages.empty() && plan.writes.empty());
  // With nothing active, the disc line is the whole fingerprint input.
  EXPECT_EQ(plan.fingerprint, sha("source_disc=" + kDisc + "\n"));
}

TEST_F(Resolve, ContributionsFollowDependencyOrder) {
  // a needs b and b needs c, so the plan has to run c, b, a, although the ids sort the other way.
  // d has no ties and comes last. The addresses lie four bytes apart, so no patch meets another.
  install("a", kAnyGame + std::string(kOn) + dependency("b") + patch("main_exe", 0x80010000, "00", "0a"));
  install("b", kAnyGame + std::string(kOn) + dependency("c") + patch("main_exe", 0x80010004, "00", "0b"));
  install("c", kAnyGame + std::string(kOn) + patch("main_exe", 0x80010008, "00", "0c"));
  install("d", kAnyGame + std::string(kOn) + patch("main_exe", 0x8001000c, "00", "0d"));
  const ModResolution plan = resolve();
  ASSERT_TRUE(plan.ok) << ::testing::PrintToString(plan.errors);
  EXPECT_EQ(ids(plan), (std::vector<std::string>{"c", "b", "a", "d"}));
  std::string owners;
  // One letter per write spells out the order of the writes, which has to match the order of the
  // packages.
  for (const ModResolution::Write &write : plan.writes) owners += write.package;
  EXPECT_EQ(owners, "cbad");
  EXPECT_EQ(plan.fingerprint.size(), 64u);
}

TEST_F(Resolve, EarlyStageErrorsBuildNoContribution) {
  install("a", kAnyGame + std::string(kOn) + dependency("b") + patch("main_exe", 0x80010000, "00", "01"));
  install("b", kAnyGame + std::string(kOn) + dependency("a"));
  const ModResolution plan = resolve();
  EXPECT_FALSE(plan.ok);
  // The cycle is reported once, under a, and not again for b. The patch of a is sound in itself,
  // but never reaches the plan.
  EXPECT_EQ(plan.errors, std::vector<std::string>{"dependency cycle includes a"});
  EXPECT_TRUE(plan.packages.empty() && plan.writes.empty() && plan.fingerprint.empty());
}

TEST_F(Resolve, FailedPlanKeepsOnlyItsFindings) {
  // The first patch of a covers 0x80010000 and 0x80010001 and puts 02 in the second byte, where b
  // wants 03. The patch at 0x80020000 conflicts with nothing, yet it is dropped with the rest of
  // the plan.
  install("a", kAnyGame + std::string(kOn) + patch("main_exe", 0x80010000, "0000", "0102") +
                   patch("main_exe", 0x80020000, "00", "01"));
  install("b", kAnyGame + std::string(kOn) + patch("main_exe", 0x80010001, "00", "03"));
  const ModResolution plan = resolve();
  EXPECT_FALSE(plan.ok);
  EXPECT_EQ(plan.errors,
            std::vector<std::string>{"b/f collides at main_exe:0x80010001-0x80010002 with a/f"});
  ASSERT_EQ(plan.diagnostics.size(), 1u);
  EXPECT_EQ(plan.diagnostics[0].message, plan.errors[0]);
  EXPECT_TRUE(plan.packages.empty() && plan.writes.empty() && plan.overlays.empty() &&
              plan.plugins.empty() && plan.derived_discs.empty() && plan.fingerprint.empty());
}

TEST_F(Resolve, OverlaysAreReadAndHashedAgain) {
  // This target names one game and one disc, which match the "gorb" and kDisc that resolve()
  // passes by default.
  const std::string target = "[[target]]\ngame_id = \"gorb\"\ndisc_sha256 = \"" + kDisc + "\"\n";
  // one.bin goes to offset 0 and two.bin to 4096, so the two never overlap. The hash is taken from
  // the text given here, not from the file, so a later change on disk no longer agrees with it.
  const auto overlay = [](const std::string &file, const std::string &data,
                          const std::string &when = "") {
    return "[[overlay]]\nfeature = \"f\"\ntarget = \"disc_user\"\noffset = " +
           std::to_string(file == "one.bin" ? 0 : 4096) + "\nfile = \"" + file +
           "\"\nsha256 = \"" + sha(data) + "\"\n" + when + "\n";
  };
  // gate has two features: f is on by default and keeps the package taking part, while g starts
  // off.
  install("gate", target + kOn + "[[feature]]\nid = \"g\"\nname = \"G\"\n");
  install("lay", target + kOn + overlay("one.bin", "first") +
                     overlay("two.bin", "second",
                             "when_feature = { package = \"gate\", feature = \"g\", enabled = false }"),
          "", {{"one.bin", "first"}, {"two.bin", "second"}});
  ModResolution plan = resolve();
  ASSERT_TRUE(plan.ok) << ::testing::PrintToString(plan.errors);
  // No choice is stored yet, so g is off, the condition holds and both overlays are laid.
  ASSERT_EQ(plan.overlays.size(), 2u);
  EXPECT_EQ(plan.overlays[0].bytes, (std::vector<uint8_t>{'f', 'i', 'r', 's', 't'}));
  EXPECT_EQ(plan.overlays[0].sha256, sha("first"));

  // The second overlay is laid only while gate/g is off; a package that does
  // not take part counts as off.
  ModSelection &gate = manager_.selections["gate"];
  // Turning g on breaks the condition of two.bin and leaves one.bin alone.
  gate.features["g"] = {.enabled = true, .enabled_set = true, .values = {}};
  EXPECT_EQ(resolve().overlays.size(), 1u);
  // With f and g both off, gate drops out of the plan altogether, and two.bin comes back.
  gate.features["f"] = gate.features["g"] = {.enabled = false, .enabled_set = true, .values = {}};
  EXPECT_EQ(resolve().overlays.size(), 2u);

  // A comparison of sizes would miss this change; only hashing the contents again finds it.
  psx_test::write_file(root_ / "packages/lay/1.0.0/one.bin", "fir5t"); // same length
  std::filesystem::remove(root_ / "packages/lay/1.0.0/two.bin");
  plan = resolve();
  EXPECT_FALSE(plan.ok);
  // One bad payload does not stop the check of the next, so both are reported, in manifest order.
  ASSERT_EQ(plan.errors.size(), 2u);
  EXPECT_EQ(plan.errors[0], "lay/f: overlay payload changed after installation");
  // Only the start is compared, because the rest of the message depends on the temporary folder.
  EXPECT_EQ(plan.errors[1].rfind("lay/f: cannot open ", 0), 0u) << plan.errors[1];
}

// Built-in resolvers registered for one test and taken away after it.
class ResolveBuiltin : public Resolve {
 protected:
  // Starts from an empty registry, so only resolvers added by the test can be found.
  void SetUp() override {
    saved_ = builtin_resolvers();
    builtin_resolvers().clear();
  }
  // Putting the old map back also destroys the test's lambdas. One of them refers to a local
  // variable of the test body and must not be called after that body ends.
  void TearDown() override { builtin_resolvers() = saved_; }
  void add(const std::string &name, ModBuiltinResolver resolver) {
    ASSERT_TRUE(mod_register_builtin_resolver(name, std::move(resolver)));
  }
  std::map<std::string, ModBuiltinResolver> saved_;
};

TEST_F(ResolveBuiltin, WritesOfBuiltinResolvers) {
  int calls = 0;
  add("test.ok", [&](const ModPackage &package, const ModSelection &, const ModBuiltinResolverContext &context,
                     std::vector<ModResolution::Write> &writes, std::vector<std::string> &) {
    ++calls;
    // A resolver sees the other packages of the plan too, not just the one it works for.
    EXPECT_TRUE(context.packages.contains("decl"));
    // The empty list after the replacement means that there are no sparse fields: the one
    // replacement byte covers the one guard byte.
    writes.push_back({ModPatchTarget::main_exe, 0x80010000, {0}, {7}, {}, package.id, "f"});
    return true;
  });
  add("test.short", [](const ModPackage &package, const ModSelection &, const ModBuiltinResolverContext &,
                       std::vector<ModResolution::Write> &writes, std::vector<std::string> &) {
    // Two guard bytes but one replacement byte and no fields is a bad shape. Returning true does
    // not get such a write past the later check.
    writes.push_back({ModPatchTarget::main_exe, 0x80020000, {0, 0}, {7}, {}, package.id, "f"});
    return true;
  });
  add("test.fails", [](const ModPackage &, const ModSelection &, const ModBuiltinResolverContext &,
                       std::vector<ModResolution::Write> &, std::vector<std::string> &) {
    return false;
  });
  // Its own patches are not used; the built-in resolver decides.
  install("built", kAnyGame + std::string(kOn) + patch("main_exe", 0x80030000, "00", "01"),
          "resolver = \"builtin:test.ok\"\n");
  install("decl", kAnyGame + std::string(kOn));
  ModResolution plan = resolve();
  ASSERT_TRUE(plan.ok) << ::testing::PrintToString(plan.errors);
  // Only the resolver's write is there; the manifest patch at 0x80030000 has been left out.
  ASSERT_EQ(plan.writes.size(), 1u);
  EXPECT_EQ(plan.writes[0].replace, std::vector<uint8_t>{7});
  EXPECT_EQ(calls, 1);

  install("shorty", kAnyGame + std::string(kOn), "resolver = \"builtin:test.short\"\n");
  install("zfail", kAnyGame + std::string(kOn), "resolver = \"builtin:test.fails\"\n");
  plan = resolve();
  // zfail reports first: the shape test runs after every contribution.
  EXPECT_EQ(plan.errors, (std::vector<std::string>{"zfail: built-in resolver failed",
                                                   "shorty/f: resolver emitted invalid write"}));
  // With its only feature off, shorty is no longer resolved, so its finding goes away and the one
  // from zfail stays.
  manager_.selections["shorty"].features["f"] = {.enabled = false, .enabled_set = true, .values = {}};
  EXPECT_EQ(resolve().errors, (std::vector<std::string>{"zfail: built-in resolver failed"}));

  install("absent", kAnyGame + std::string(kOn), "resolver = \"builtin:test.missing\"\n");
  calls = 0;
  plan = resolve();
  // The missing name is the only error, although zfail is still installed. Names are looked up
  // before any resolver runs, which is also why the counter stays at 0.
  EXPECT_EQ(plan.errors,
            (std::vector<std::string>{"absent: built-in resolver is unavailable: test.missing"}));
  EXPECT_EQ(calls, 0);
}

// The two disc views are different targets: writes to one physical byte
// through each never meet.
TEST_F(Resolve, DiscByteThroughBothViewsIsNoConflict) {
  // A raw sector has 2352 bytes, and in a Mode 2 sector the user data starts at byte 24. Raw
  // offset 4728 and user offset 4096 are therefore both the first data byte of sector 2. The
  // replacements differ, 01 against 02, so a comparison across views would report a collision.
  install("raw", kAnyGame + std::string(kOn) + patch("disc_raw", 2352 * 2 + 24, "00", "01"));
  install("user", kAnyGame + std::string(kOn) + patch("disc_user", 2048 * 2, "00", "02"));
  const ModResolution plan = resolve();
  EXPECT_TRUE(plan.ok);
  EXPECT_TRUE(plan.errors.empty());
  EXPECT_TRUE(plan.diagnostics.empty());
  EXPECT_EQ(plan.writes.size(), 2u);
}

TEST_F(Resolve, FingerprintFollowsDiscAndStoredChoicesOnly) {
  // The patch does not refer to the option "unused", so its value cannot change any write.
  install("p", kAnyGame + std::string(kOn) + patch("main_exe", 0x80010000, "00", "01") +
                   "[[option]]\nfeature = \"f\"\nid = \"unused\"\nlabel = \"U\"\ntype = \"integer\"\n"
                   "min = 0\nmax = 9\nstep = 1\ndefault = 0\n");
  const std::string base = resolve().fingerprint;
  ASSERT_EQ(base.size(), 64u);
  // Another game id and executable hash give the same fingerprint, since the wildcard target
  // accepts both and the writes are the same.
  EXPECT_EQ(resolve("other", std::string(64, 'e')).fingerprint, base);
  EXPECT_NE(manager_.resolve("gorb", "", std::string(64, 'c')).fingerprint, base);
  // Storing 3 in place of the default 0 changes the fingerprint even though the writes stay as
  // they were.
  manager_.selections["p"].features["f"].values["unused"] = "3";
  EXPECT_NE(resolve().fingerprint, base);
}

} // namespace
