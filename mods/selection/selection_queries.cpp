/*
 * Answers read-only questions about the player's choices, going through the package version that
 * the selection picks. A package without a stored entry is read as a default selection, so a query
 * never adds one to the map. Where the package or feature is not found, the answer is null, false
 * or empty text.
 */
#include "mods/selection/selection.h"

namespace VantrelixV4 {
namespace {

const ModSelection &selection_or_default(const std::map<std::string, ModSelection> &selections,
                                         const std::string &id) {
  // Static because the caller receives a reference that must outlive this call.
  static const ModSelection s_default;
  const auto found = selections.find(id);
  return found == selections.end() ? s_default : found->second;
}

} // namespace

const ModPackage *ModPackageManager::selected_package(const std::string &id) const {
  return find_selected(packages, id, selection_or_default(selections, id));
}

const ModFeature *ModPackageManager::selected_feature(const std::string &id,
                                                      const std::string &feature) const {
  const ModPackage *package = selected_package(id);
  return package ? find_feature(*package, feature) : nullptr;
}

bool ModPackageManager::feature_enabled(const std::string &id, const std::string &feature) const {
  const ModFeature *known = selected_feature(id, feature);
  // The qualified name is needed: unqualified, it would find this member instead of the free
  // function.
  return known && VantrelixV4::feature_enabled(selection_or_default(selections, id), *known);
}

std::string ModPackageManager::feature_option_value(const std::string &id,
                                                    const std::string &feature,
                                                    const std::string &option) const {
  const ModPackage *package = selected_package(id);
  if (!package) return {};
  return effective_option_value(*package, selection_or_default(selections, id), feature, option);
}

} // namespace VantrelixV4
