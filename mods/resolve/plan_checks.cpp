/*
 * Checks one package against the active packages and the player's selections. It appends messages
 * and carries on after a problem, so a single call can report a missing dependency, a conflict and
 * a bad option value together.
 */
#include "mods/registry/mod_resolvers.h"
#include "mods/resolve/plan_packages.h"
#include "mods/selection/selection.h"
#include "mods/version/version.h"

namespace VantrelixV4 {
namespace {

// A value the player stored for an option that is in play must still be
// one the option accepts.
const std::string *stored_value(const ModSelection &selection, const ModFeature &feature,
                                const std::string &option) {
  // A legacy feature's values sit on the selection itself; other features keep theirs in an entry
  // of their own. Null means there is nothing to check: the feature is off or the player stored no
  // value for this option.
  const std::map<std::string, std::string> *values = nullptr;
  if (feature.legacy) {
    if (selection.enabled) values = &selection.values;
  } else if (feature_enabled(selection, feature)) {
    const auto entry = selection.features.find(feature.id);
    if (entry != selection.features.end()) values = &entry->second.values;
  }
  if (!values) return nullptr;
  const auto value = values->find(option);
  return value == values->end() ? nullptr : &value->second;
}

} // namespace

void check_plan_package(const ModPackage &package, const ModPlanPackages &plan,
                        const std::map<std::string, ModSelection> &selections,
                        std::vector<std::string> &errors) {
  const std::string &id = package.id;
  for (const ModRequirement &dependency : package.dependencies) {
    // The version is compared only when the dependency is active, so each requirement adds at most
    // one message.
    const auto found = plan.active.find(dependency.id);
    if (found == plan.active.end())
      errors.push_back(id + " requires enabled package " + dependency.id);
    else if (!version_satisfies(found->second->version, dependency.version))
      errors.push_back(id + " requires " + dependency.id + " " + dependency.version);
  }
  // Looks only at this package's own list, so a conflict declared by one side is reported when
  // that side is checked.
  for (const std::string &conflict : package.conflicts)
    if (plan.active.contains(conflict)) errors.push_back(id + " conflicts with " + conflict);

  const ModSelection &selection = selection_for(selections, id);
  std::string failed, message;
  if (!package_constraints_satisfied(package, selection, &failed, &message))
    errors.push_back(id + "/" + failed + ": " + message);

  // Without an entry for this package the player has stored no values, so there is nothing to
  // validate.
  if (selections.contains(id)) {
    for (const ModOption &option : package.options) {
      const ModFeature *feature = find_feature(package, option.feature);
      // An option whose feature is not in the package is passed over.
      if (!feature) continue;
      const std::string *value = stored_value(selection, *feature, option.id);
      if (value && !valid_option_value(option, *value))
        errors.push_back(id + "/" + feature->id + ": invalid value for " + option.id);
    }
  }

  // add_builtin_writes returns without an error when it cannot find the name, so an unknown
  // resolver has to be reported here.
  static const std::string kBuiltin = "builtin:";
  if (package.resolver.starts_with(kBuiltin)) {
    const std::string name = package.resolver.substr(kBuiltin.size());
    if (!builtin_resolvers().contains(name))
      errors.push_back(id + ": built-in resolver is unavailable: " + name);
  }
}

} // namespace VantrelixV4
