/*
 * Answers which installed version a selection stands for and whether a feature of it is on, and
 * resets the store when its root changes. find_selected hands out pointers into the package map it
 * is given, so a result must not be used after its entry is erased.
 */
#include "mods/manifest/manifest.h"
#include "mods/store/store.h"
#include "mods/version/version.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

ModPackageManager::ModPackageManager(fs::path mods_root) : root(std::move(mods_root)) {}

void ModPackageManager::set_root(fs::path mods_root) {
  root = std::move(mods_root);
  packages.clear();
  selections.clear();
}

bool ModPackageManager::read_manifest(const fs::path &path, ModPackage &out, std::string *error) {
  // The namespace qualifier is needed: the plain name would find this member again and recurse
  // without end.
  return VantrelixV4::read_manifest(path, out, error);
}

const ModPackage *find_selected(const ModPackageMap &packages, const std::string &id,
                                const ModSelection &selection) {
  const auto found = packages.find(id);
  if (found == packages.end() || found->second.empty()) return nullptr;
  const ModPackageVersions &versions = found->second;
  if (!selection.version.empty()) {
    const auto exact = versions.find(selection.version);
    // A chosen version that is missing gives null; it does not fall back to the newest.
    return exact == versions.end() ? nullptr : &exact->second;
  }
  auto newest = versions.begin();
  // The map is in text order, where "1.10.0" comes before "1.9.0", so the last key need not be the
  // newest.
  for (auto it = std::next(newest); it != versions.end(); ++it)
    if (compare_semver(it->first, newest->first) > 0) newest = it;
  return &newest->second;
}

bool is_legacy_style(const ModPackage &package) {
  return package.features.size() == 1 && package.features.front().legacy;
}

bool feature_enabled(const ModSelection &selection, const ModFeature &feature) {
  if (feature.legacy) return selection.enabled;
  const auto chosen = selection.features.find(feature.id);
  if (chosen != selection.features.end() && chosen->second.enabled_set)
    return chosen->second.enabled;
  return feature.default_enabled;
}

} // namespace VantrelixV4
