#include "mods/selection/selection.h"

namespace VantrelixV4 {

bool apply_feature_requirements(const ModPackage &package, ModSelection &selection,
                                const std::string &feature, std::set<std::string> &visited,
                                std::string *error) {
  // Walking a feature only switches features on and sets the values its
  // requirements name, so a second walk of it in the same call changes
  // nothing; skipping it keeps diamond-shaped requirement graphs linear.
  if (!visited.insert(feature).second) return true;
  for (const ModConstraint &constraint : package.constraints) {
    if (constraint.kind != ModConstraintKind::requires_feature || constraint.feature != feature)
      continue;
    const ModFeature *required = find_feature(package, constraint.requires_feature);
    if (!required || required->legacy)
      return mod_fail(error, feature + ": has an invalid feature requirement");
    ModFeatureSelection &entry = selection.features[constraint.requires_feature];
    entry.enabled = true;
    entry.enabled_set = true;
    if (!constraint.requires_option.empty())
      entry.values[constraint.requires_option] = constraint.requires_value;
    if (!apply_feature_requirements(package, selection, constraint.requires_feature, visited,
                                    error))
      return false;
  }
  return true;
}

void cascade_unsatisfied_feature_requirements(const ModPackage &package,
                                              ModSelection &selection) {
  // Each pass only switches features off, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (const ModConstraint &constraint : package.constraints) {
      if (constraint.kind != ModConstraintKind::requires_feature) continue;
      const ModFeature *owner = find_feature(package, constraint.feature);
      if (!owner || owner->legacy || !feature_enabled(selection, *owner)) continue;
      if (runtime_constraint_satisfied(package, selection, constraint, nullptr)) continue;
      ModFeatureSelection &entry = selection.features[constraint.feature];
      entry.enabled = false;
      entry.enabled_set = true;
      changed = true;
    }
  }
}

} // namespace VantrelixV4
