/*
 * Builds the mod plan for one game: selects and orders the packages, gathers what each
 * contributes, settles collisions between them and fingerprints the result. Steps report by
 * appending to the plan's error list, and `ok` is set only when that list is empty at the end.
 */
#include "mods/files/files.h"
#include "mods/registry/mod_resolvers.h"
#include "mods/resolve/resolve.h"
#include "mods/resolve/plan_conflicts.h"
#include "mods/resolve/plan_derived_discs.h"
#include "mods/resolve/plan_fingerprint.h"
#include "mods/resolve/plan_overlays.h"
#include "mods/resolve/plan_packages.h"
#include "mods/resolve/plan_plugins.h"
#include "mods/resolve/plan_writes.h"

namespace VantrelixV4 {
namespace {

constexpr char kBuiltinPrefix[] = "builtin:";

// Registered, since the package checks refuse an unknown name first.
void add_builtin_writes(const ModPackage &package, const ModSelection &selection,
                        const ModBuiltinResolverContext &context, ModResolution &plan) {
  if (package.resolver.rfind(kBuiltinPrefix, 0) != 0) return;
  // sizeof counts the closing null, so 9 - 1 = 8 characters are cut off and the bare resolver id
  // remains.
  const auto found = builtin_resolvers().find(package.resolver.substr(sizeof kBuiltinPrefix - 1));
  if (found == builtin_resolvers().end()) return;
  // The general message is added only when the plan has no error yet, so a resolver that fails
  // silently still makes the plan fail.
  if (!found->second(package, selection, context, plan.writes, plan.errors) &&
      plan.errors.empty())
    plan.errors.push_back(package.id + ": built-in resolver failed");
}

// The declared derived discs and writes are used only by the declarative resolver; a built-in one
// supplies writes itself. Overlays and plugins are gathered either way.
void add_contributions(const ModPackage &package, const ModSelection &selection,
                       const ModBuiltinResolverContext &context, ModResolution &plan) {
  if (package.resolver == "declarative") {
    add_package_derived_discs(package, selection, plan.derived_discs);
    add_package_writes(package, selection, plan.writes, plan.errors);
  } else {
    add_builtin_writes(package, selection, context, plan);
  }
  add_package_overlays(package, selection, context, plan.overlays, plan.errors);
  add_package_plugins(package, selection, plan.plugins, plan.errors);
}

// Errors and diagnostics stay, so the caller can still explain the failure while no part of a
// refused plan can be applied.
void abandon(ModResolution &plan) {
  plan.packages.clear();
  plan.writes.clear();
  plan.overlays.clear();
  plan.derived_discs.clear();
  plan.plugins.clear();
}

} // namespace

ModResolution ModPackageManager::resolve(const std::string &game_id,
                                         const std::string &exe_sha256,
                                         const std::string &disc_sha256) const {
  ModResolution plan;
  ModPlanPackages taking_part = plan_packages(packages, selections, {game_id, exe_sha256, disc_sha256});
  plan.errors = std::move(taking_part.errors);
  // Contributions are gathered only from a valid set of packages, so resolvers do not run after a
  // failed package check.
  if (!plan.errors.empty()) return plan;
  plan.packages = std::move(taking_part.ordered);
  const ModBuiltinResolverContext context{taking_part.active, selections};
  for (const ModPackage *package : plan.packages)
    add_contributions(*package, selection_for(selections, package->id), context, plan);
  // Has to wait until the last package has contributed, because it compares entries across
  // packages. It also removes duplicates, so the fingerprint text below is made from the reduced
  // lists.
  check_plan_conflicts(plan);
  if (!plan.errors.empty()) {
    abandon(plan);
    return plan;
  }
  const std::string text = canonical_plan_text(plan, selections, disc_sha256);
  plan.fingerprint =
      fingerprint_text({reinterpret_cast<const uint8_t *>(text.data()), text.size()});
  plan.ok = true;
  return plan;
}

} // namespace VantrelixV4
