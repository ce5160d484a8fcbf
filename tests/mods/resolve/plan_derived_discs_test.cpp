// Derived-disc recipes: legacy packages that are switched on, conditions met.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/resolve/plan_derived_discs.h"

using namespace VantrelixV4;

namespace {

// The two recipes need different values of one option, so at most one applies at a time. The
// package has to be switched on as a whole through the selection, not through a feature.
TEST(PlanDerivedDiscs, SwitchedOnLegacyWithConditionsMet) {
  ModPackage package;
  package.id = "conv";
  package.features.push_back({.id = "legacy", .legacy = true});
  package.options.push_back({.feature = "legacy", .id = "region", .type = ModOptionType::choice,
                             .default_value = "eu"});
  package.derived_discs.push_back({.patch_path = "a.vcdiff", .patch_sha256 = "11",
                                   .output_size = 7, .output_sha256 = "22",
                                   .conditions = {{"region", "eu"}}});
  package.derived_discs.push_back({.patch_path = "b.vcdiff", .conditions = {{"region", "us"}}});

  const struct {
    const char *what;
    bool enabled;
    std::string region; // empty: the default
    std::vector<std::filesystem::path> paths;
  } cases[] = {
      {"switched off", false, "", {}},
      {"default region", true, "", {"a.vcdiff"}},
      {"chosen region", true, "us", {"b.vcdiff"}},
  };
  for (const auto &c : cases) {
    ModSelection selection;
    selection.enabled = c.enabled;
    // With no stored value, the option's default "eu" decides, which picks a.vcdiff. Storing "us"
    // picks b.vcdiff instead.
    if (!c.region.empty()) selection.values["region"] = c.region;
    std::vector<ModResolution::DerivedDisc> discs;
    // The recipes arrive through an output vector, so each case starts with a new one and cannot
    // see the results of the case before.
    add_package_derived_discs(package, selection, discs);
    std::vector<std::filesystem::path> paths;
    for (const auto &d : discs) paths.push_back(d.patch_path);
    EXPECT_EQ(paths, c.paths) << c.what;
  }
  ModSelection on;
  on.enabled = true;
  std::vector<ModResolution::DerivedDisc> discs;
  add_package_derived_discs(package, on, discs);
  ASSERT_EQ(discs.size(), 1u);
  // Path, hashes and output size are carried over from the recipe unchanged. The kind "vcdiff" and
  // the package id are added, and the id is what lets a later conflict name its owner.
  EXPECT_EQ(discs[0], (ModResolution::DerivedDisc{"vcdiff", "a.vcdiff", "11", 7, "22", "conv"}));
}

} // namespace
