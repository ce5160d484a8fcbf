// The player's choices checked against a package version: option values as
// they stand, constraint rules, and the walk that switches on what an
// enabled feature requires or off what lost its requirement.
#pragma once

#include <set>
#include <string>

#include "mods/package/package.h"
#include "mods/store/store.h"

namespace VantrelixV4 {

// The player's entry for a feature-style feature; null for legacy or
// unknown features and for features never touched.
const ModFeatureSelection *find_feature_selection(const ModPackage &package,
                                                  const ModSelection &selection,
                                                  const std::string &feature);

// The stored value, else the option's default, else empty text.
std::string effective_option_value(const ModPackage &package, const ModSelection &selection,
                                   const std::string &feature, const std::string &option);

// One rule against the selection; rules of absent or switched-off features hold.
bool runtime_constraint_satisfied(const ModPackage &package, const ModSelection &selection,
                                  const ModConstraint &constraint, std::string *error);

// Every rule in manifest order; the first failure names its feature.
bool package_constraints_satisfied(const ModPackage &package, const ModSelection &selection,
                                   std::string *failed_feature, std::string *error);

// Switches on, depth first, everything `feature` requires, with the required
// option values. `visited` collects the features walked in this call: a
// feature met again (a cycle, or a second path to it) is not walked twice.
bool apply_feature_requirements(const ModPackage &package, ModSelection &selection,
                                const std::string &feature, std::set<std::string> &visited,
                                std::string *error);

// Switches off every enabled feature whose requirement no longer holds,
// until nothing changes.
void cascade_unsatisfied_feature_requirements(const ModPackage &package,
                                              ModSelection &selection);

} // namespace VantrelixV4
