/*
 * Reads what a selection says about a feature or option, and falls back where it says nothing.
 * Legacy features keep their values on the package's entry and others in an entry per feature, so
 * both functions check the kind first.
 */
#include "mods/selection/selection.h"

namespace VantrelixV4 {

const ModFeatureSelection *find_feature_selection(const ModPackage &package,
                                                  const ModSelection &selection,
                                                  const std::string &feature) {
  const ModFeature *known = find_feature(package, feature);
  if (!known || known->legacy) return nullptr;
  const auto chosen = selection.features.find(feature);
  // Points into the caller's selection, so it holds only while that entry exists.
  return chosen == selection.features.end() ? nullptr : &chosen->second;
}

std::string effective_option_value(const ModPackage &package, const ModSelection &selection,
                                   const std::string &feature, const std::string &option) {
  const ModFeature *known = find_feature(package, feature);
  if (known && known->legacy) {
    const auto value = selection.values.find(option);
    // A stored empty text still wins over the default.
    if (value != selection.values.end()) return value->second;
  } else if (const ModFeatureSelection *chosen =
                 find_feature_selection(package, selection, feature)) {
    const auto value = chosen->values.find(option);
    if (value != chosen->values.end()) return value->second;
  }
  const ModOption *declared = find_option(package, feature, option);
  return declared ? declared->default_value : std::string();
}

} // namespace VantrelixV4
