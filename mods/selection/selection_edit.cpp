/*
 * Applies the player's edits to the stored selections, after looking up what each edit names and
 * refusing what is unknown. The two feature edits work on a copy, let the requirement walks adjust
 * it and hand it to commit_checked, which replaces the stored entry only when every rule holds; a
 * refused edit therefore leaves the stored choices as they were. Package-level edits set one field
 * or value directly and run no rules.
 */
#include "mods/selection/selection.h"

namespace VantrelixV4 {
namespace {

// Adopts `working` when every rule holds; else names the failing feature.
bool commit_checked(const ModPackage &package, const std::string &id,
                    const std::string &feature, ModSelection &working, ModSelection &stored,
                    std::string *error) {
  std::string failed, message;
  // The rule that fails may belong to a feature other than the edited one, and the message then
  // names that one: if B is on and needs mode = 2, and switching A on sets mode = 1, the edit is
  // refused under B.
  if (!package_constraints_satisfied(package, working, &failed, &message))
    return mod_fail(error, id + "/" + (failed.empty() ? feature : failed) + ": " + message);
  stored = std::move(working);
  return true;
}

} // namespace

bool ModPackageManager::set_enabled(const std::string &id, bool enabled, std::string *error) {
  if (!packages.contains(id)) return mod_fail(error, "package is not installed");
  const ModPackage *package = selected_package(id);
  if (!package) return mod_fail(error, "package/version is not installed");
  if (!is_legacy_style(*package))
    return mod_fail(error, "feature-style packages must be enabled per feature");
  selections[id].enabled = enabled;
  return true;
}

bool ModPackageManager::select_version(const std::string &id, const std::string &version,
                                       std::string *error) {
  const auto versions = packages.find(id);
  if (versions == packages.end() || !versions->second.contains(version))
    return mod_fail(error, "package version is not installed");
  // Only the version changes; stored values and feature entries stay as they are.
  selections[id].version = version;
  return true;
}

bool ModPackageManager::set_option(const std::string &id, const std::string &option,
                                   const std::string &value, std::string *error) {
  const ModPackage *package = selected_package(id);
  if (!package) return mod_fail(error, "package/version is not installed");
  if (!is_legacy_style(*package))
    return mod_fail(error, "feature-style package options must name a feature");
  // Legacy options are looked up under the feature id "legacy".
  const ModOption *declared = find_option(*package, "legacy", option);
  if (!declared) return mod_fail(error, "unknown package option");
  if (!valid_option_value(*declared, value)) return mod_fail(error, "invalid option value");
  selections[id].values[option] = value;
  return true;
}

bool ModPackageManager::set_feature_enabled(const std::string &id, const std::string &feature,
                                            bool enabled, std::string *error) {
  const ModPackage *package = selected_package(id);
  const ModFeature *known = package ? find_feature(*package, feature) : nullptr;
  if (!known || known->legacy) return mod_fail(error, "unknown package feature");
  ModSelection &stored = selections[id];
  ModSelection working = stored;
  std::set<std::string> visited;
  if (enabled && !apply_feature_requirements(*package, working, feature, visited, error))
    return false;
  ModFeatureSelection &entry = working.features[feature];
  entry.enabled = enabled;
  entry.enabled_set = true;
  // Must run after the entry is off, or features that require it would still look satisfied: with
  // A requiring B, switching B off takes A along.
  if (!enabled) cascade_unsatisfied_feature_requirements(*package, working);
  return commit_checked(*package, id, feature, working, stored, error);
}

bool ModPackageManager::set_feature_option(const std::string &id, const std::string &feature,
                                           const std::string &option, const std::string &value,
                                           std::string *error) {
  const ModPackage *package = selected_package(id);
  const ModFeature *known = package ? find_feature(*package, feature) : nullptr;
  const ModOption *declared = known ? find_option(*package, feature, option) : nullptr;
  // declared is non-null only when known is, so testing it first guards the read of known->legacy.
  if (!declared || known->legacy) return mod_fail(error, "unknown feature option");
  if (!valid_option_value(*declared, value)) return mod_fail(error, "invalid feature option value");
  ModSelection &stored = selections[id];
  ModSelection working = stored;
  working.features[feature].values[option] = value;
  // A feature that required the old value is switched off here, so it does not cause the new value
  // to be refused.
  cascade_unsatisfied_feature_requirements(*package, working);
  return commit_checked(*package, id, feature, working, stored, error);
}

} // namespace VantrelixV4
