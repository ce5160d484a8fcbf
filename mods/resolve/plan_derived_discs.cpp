/*
 * Collects the derived-disc recipes of an enabled package whose first feature is legacy, testing
 * each recipe's conditions against that package's option values.
 */
#include "mods/resolve/plan_derived_discs.h"

#include "mods/resolve/plan_writes.h"

namespace VantrelixV4 {

void add_package_derived_discs(const ModPackage &package, const ModSelection &selection,
                               std::vector<ModResolution::DerivedDisc> &discs) {
  // The empty test must come first, since front() on an empty vector is undefined.
  if (package.features.empty() || !package.features.front().legacy || !selection.enabled) return;
  for (const ModDerivedDisc &disc : package.derived_discs) {
    if (!conditions_match(package, selection, "legacy", disc.conditions)) continue;
    discs.push_back({disc.kind, disc.patch_path, disc.patch_sha256,
                     static_cast<uint64_t>(disc.output_size), disc.output_sha256, package.id});
  }
}

} // namespace VantrelixV4
