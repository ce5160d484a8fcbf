/*
 * Deletes one installed version from disk and from the package map, after checking that nothing
 * switched on depends on it. A package counts as active when its selected version has at least one
 * feature on, and the same test serves both for the package itself and for the others whose
 * dependencies are checked.
 */
#include "mods/store/store.h"
#include "mods/version/version.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

// The version a package's choice stands for, when one of its features is on.
const ModPackage *active_version(const ModPackageManager &store, const std::string &id) {
  // With no stored choice the empty selection applies: the newest version with its default
  // features, which can still be active.
  static const ModSelection kNone;
  const auto chosen = store.selections.find(id);
  const ModSelection &selection = chosen == store.selections.end() ? kNone : chosen->second;
  const ModPackage *package = find_selected(store.packages, id, selection);
  if (!package) return nullptr;
  for (const ModFeature &feature : package->features)
    if (feature_enabled(selection, feature)) return package;
  return nullptr;
}

} // namespace

bool ModPackageManager::remove_version(const std::string &id, const std::string &version,
                                       std::string *error) {
  const ModPackage *active = active_version(*this, id);
  if (active && active->version == version)
    return mod_fail(error, "cannot remove an active package version");
  for (const auto &[other, versions] : packages) {
    if (other == id) continue;
    const ModPackage *user = active_version(*this, other);
    if (!user) continue;
    // A match is enough to refuse: a dependency of ">=1.0.0" blocks removing 1.2.0 even when 1.3.0
    // is installed too.
    for (const ModRequirement &dep : user->dependencies)
      if (dep.id == id && version_satisfies(version, dep.version))
        return mod_fail(error, "cannot remove a version required by " + other);
  }
  const auto found = packages.find(id);
  if (found == packages.end() || !found->second.count(version))
    return mod_fail(error, "package version is not installed");
  std::error_code ec;
  fs::remove_all(found->second.at(version).directory, ec);
  if (ec) return mod_fail(error, "cannot remove package version: " + ec.message());
  // The entry goes after the folder, so a failed deletion leaves the version listed.
  found->second.erase(version);
  if (found->second.empty()) packages.erase(found);
  return true;
}

} // namespace VantrelixV4
