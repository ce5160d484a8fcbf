/*
 * Tests a package's rules against a selection and, when one fails, words the reason.
 * package_constraints_satisfied hands the rules one by one to runtime_constraint_satisfied, which
 * first asks whether the feature owning the rule is on and then branches on the rule's kind.
 * Values are read through effective_option_value, so an option the player never touched counts
 * with its default. Nothing here changes the selection.
 */
#include "mods/selection/selection.h"
#include "mods/version/version.h"

namespace VantrelixV4 {
namespace {

// A null feature counts as off, so a rule with an unknown owner holds, while a requirement that
// names an unknown feature fails.
bool feature_on(const ModSelection &selection, const ModFeature *feature) {
  return feature && feature_enabled(selection, *feature);
}

bool requirement_satisfied(const ModPackage &package, const ModSelection &selection,
                           const ModConstraint &constraint, std::string *error) {
  const ModFeature *required = find_feature(package, constraint.requires_feature);
  const std::string name =
      required && !required->name.empty() ? required->name : constraint.requires_feature;
  if (!feature_on(selection, required))
    return mod_fail(error, "requires " + name + " to be enabled");
  if (constraint.requires_option.empty()) return true;
  // Compared as text: a stored "1" does not meet a required "01".
  if (effective_option_value(package, selection, constraint.requires_feature,
                             constraint.requires_option) == constraint.requires_value)
    return true;
  const ModOption *option =
      find_option(package, constraint.requires_feature, constraint.requires_option);
  const std::string label =
      option && !option->label.empty() ? option->label : constraint.requires_option;
  return mod_fail(error, "requires " + name + " " + label + " = " + constraint.requires_value);
}

} // namespace

bool runtime_constraint_satisfied(const ModPackage &package, const ModSelection &selection,
                                  const ModConstraint &constraint, std::string *error) {
  if (!feature_on(selection, find_feature(package, constraint.feature))) return true;
  switch (constraint.kind) {
  case ModConstraintKind::ordered_integer:
    return constraint_satisfied(
        package, constraint,
        [&](const std::string &option) {
          return effective_option_value(package, selection, constraint.feature, option);
        },
        error);
  case ModConstraintKind::requires_feature:
    return requirement_satisfied(package, selection, constraint, error);
  }
  // Reached only by a kind outside the cases above, which is refused instead of passing unchecked.
  return mod_fail(error, "unsupported constraint kind");
}

bool package_constraints_satisfied(const ModPackage &package, const ModSelection &selection,
                                   std::string *failed_feature, std::string *error) {
  for (const ModConstraint &constraint : package.constraints) {
    if (runtime_constraint_satisfied(package, selection, constraint, error)) continue;
    if (failed_feature) *failed_feature = constraint.feature;
    return false;
  }
  return true;
}

} // namespace VantrelixV4
