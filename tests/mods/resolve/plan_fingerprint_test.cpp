// The canonical text of an accepted plan: stored choices per package, then
// every contribution, line by line.
#include <gtest/gtest.h>

#include <string>

#include "mods/resolve/plan_fingerprint.h"

using namespace VantrelixV4;

namespace {

// Builds a plan by hand and compares its whole canonical text with one expected string, so a
// change in line order, spelling or number form fails the test. The helpers fill the packages, the
// selections map holds the stored choices, and the plan only points at the local packages, which
// must therefore outlive the call.
ModFeature feature(const std::string &id, bool on, bool legacy = false) {
  ModFeature f;
  f.id = id;
  f.default_enabled = on;
  f.legacy = legacy;
  return f;
}

ModOption option(const std::string &feature, const std::string &id, const std::string &value) {
  ModOption o;
  o.feature = feature;
  o.id = id;
  o.default_value = value;
  return o;
}

ModPackage package(const std::string &id, std::vector<ModFeature> features,
                   std::vector<ModOption> options) {
  ModPackage p;
  p.id = id;
  p.version = "1.2.0";
  p.features = std::move(features);
  p.options = std::move(options);
  return p;
}

TEST(CanonicalPlanText, EveryLineForm) {
  // The feature is off by default, yet its line reads enabled because a legacy feature follows the
  // package switch. Its values also come from the package entry: speed prints the stored 3, mode
  // falls back to a.
  const ModPackage old = package("old", {feature("legacy", false, true)},
                                 {option("legacy", "speed", "1"), option("legacy", "mode", "a")});
  // Options are listed as g, f, h on purpose: the text groups them under their features, in
  // feature order.
  const ModPackage fresh = package("fresh", {feature("f", true), feature("g", false), feature("h", true)},
                                   {option("g", "x", "5"), option("f", "y", "0"), option("h", "z", "2")});
  const ModPackage plain = package("plain", {feature("f", true)}, {option("f", "y", "4")});
  std::map<std::string, ModSelection> selections;
  selections["old"].enabled = true;
  selections["old"].values = {{"speed", "3"}};
  // g: values stored though its switch was never set; h: switched off.
  selections["fresh"].features["g"].values = {{"x", "7"}};
  // With enabled_set true the stored false beats the default of on. The option line for z is still
  // printed, with its default 2.
  selections["fresh"].features["h"] = {.enabled = false, .enabled_set = true, .values = {}};

  ModResolution plan;
  plan.packages = {&old, &fresh, &plain};
  // Addresses print as bare hex. A write with fields takes the sparse form, where each field ends
  // in a comma, the last one too.
  plan.writes = {{ModPatchTarget::main_exe, 0x80010000, {0x0a, 0}, {1, 0xff}, {}, "old", "legacy"},
                 {ModPatchTarget::disc_user, 0x10, {1, 2, 3}, {}, {{0, {9}}, {2, {0xab}}}, "fresh", "f"}};
  plan.overlays = {{ModPatchTarget::disc_raw, 0x930, {1}, "aa", "", "fresh", "f"},
                   {ModPatchTarget::disc_user, 0, {1}, "bb", "cc", "fresh", "f"}};
  // The patch path d.vcdiff does not reach the text, and the size prints in decimal.
  plan.derived_discs = {{"vcdiff", "d.vcdiff", "ee", 1000, "ff", "old"}};
  plan.plugins = {{"x.one", "fresh", "f"}};
  EXPECT_EQ(canonical_plan_text(plan, selections, "dd"),
            "source_disc=dd\n"
            "old@1.2.0\n"
            "feature:legacy=enabled\n"
            "feature:legacy:speed=3\n"
            "feature:legacy:mode=a\n"
            "fresh@1.2.0\n"
            "feature:f=enabled\n"
            "feature:f:y=0\n"
            "feature:g=disabled\n"
            "feature:g:x=7\n"
            "feature:h=disabled\n"
            "feature:h:z=2\n"
            "plain@1.2.0\n"
            "feature:f=enabled\n"
            "feature:f:y=4\n"
            "main_exe@80010000:0a00>01ff:old:legacy\n"
            "sparse_disc_user@10:guard=010203:owned=0=09,2=ab,:fresh:f\n"
            "disc_raw_overlay@930:aa::fresh:f\n"
            "disc_user_overlay@0:bb:cc:fresh:f\n"
            "derived_disc:vcdiff:ee:1000:ff:old\n"
            "plugin:x.one:fresh:f\n");
}

} // namespace
