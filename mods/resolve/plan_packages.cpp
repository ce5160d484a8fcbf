/*
 * Decides which packages take part in a plan and in what order they apply. plan_packages fills
 * `active` from the whole package map before check_plan_package runs, so each check sees the
 * complete set whatever the id order. The dependency walk comes last and appends to `ordered`. An
 * error from any stage empties `ordered`, while `active` and the messages remain.
 */
#include "mods/resolve/plan_packages.h"

#include <algorithm>

namespace VantrelixV4 {
namespace {

// "*" and an empty hash in the target match anything. An empty hash in the identity matches only a
// target that leaves that hash empty.
bool target_matches(const ModTarget &target, const ModPlanIdentity &identity) {
  return (target.game_id == "*" || target.game_id == identity.game_id) &&
         (target.exe_sha256.empty() || target.exe_sha256 == identity.exe_sha256) &&
         (target.disc_sha256.empty() || target.disc_sha256 == identity.disc_sha256);
}

bool any_feature_on(const ModPackage &package, const ModSelection &selection) {
  return std::any_of(package.features.begin(), package.features.end(),
                     [&](const ModFeature &f) { return feature_enabled(selection, f); });
}

// `unvisited` must stay the zero value, because state[id] value-initialises a new entry.
enum class Visit { unvisited, in_progress, done };

// Depth first, dependencies in id order; a cycle is reported at the
// package the walk came back to.
void visit(const std::string &id, ModPlanPackages &plan, std::map<std::string, Visit> &state) {
  Visit &mark = state[id];
  if (mark == Visit::done) return;
  if (mark == Visit::in_progress) {
    plan.errors.push_back("dependency cycle includes " + id);
    return;
  }
  mark = Visit::in_progress;
  const ModPackage &package = *plan.active.at(id);
  std::vector<std::string> needed;
  // Only active dependencies are walked, as active.at() would throw for another id.
  for (const ModRequirement &dependency : package.dependencies)
    if (plan.active.contains(dependency.id)) needed.push_back(dependency.id);
  std::sort(needed.begin(), needed.end());
  for (const std::string &dependency : needed) visit(dependency, plan, state);
  state[id] = Visit::done;
  // Appended after the recursion, so if A needs B the order is B, A.
  plan.ordered.push_back(&package);
}

} // namespace

const ModSelection &selection_for(const std::map<std::string, ModSelection> &selections,
                                  const std::string &id) {
  // Static, so a reference can be returned for an id without an entry.
  static const ModSelection s_default;
  const auto found = selections.find(id);
  return found == selections.end() ? s_default : found->second;
}

ModPlanPackages plan_packages(const ModPackageMap &packages,
                              const std::map<std::string, ModSelection> &selections,
                              const ModPlanIdentity &identity) {
  ModPlanPackages plan;
  for (const auto &[id, versions] : packages) {
    const ModSelection &selection = selection_for(selections, id);
    const ModPackage *package = find_selected(packages, id, selection);
    if (!package) {
      // A package the player has no entry for is passed over without a message.
      if (selections.contains(id))
        plan.errors.push_back("selected package/version is not installed: " + id);
      continue;
    }
    // Tested before the targets, so a package with everything off raises no target error.
    if (!any_feature_on(*package, selection)) continue;
    const bool matches = std::any_of(package->targets.begin(), package->targets.end(),
                                     [&](const ModTarget &t) { return target_matches(t, identity); });
    if (matches)
      plan.active.emplace(id, package);
    else
      plan.errors.push_back("package does not target this game/image: " + id);
  }
  for (const auto &[id, package] : plan.active)
    check_plan_package(*package, plan, selections, plan.errors);
  std::map<std::string, Visit> state;
  for (const auto &entry : plan.active) visit(entry.first, plan, state);
  if (!plan.errors.empty()) plan.ordered.clear();
  return plan;
}

} // namespace VantrelixV4
