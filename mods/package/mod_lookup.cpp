/*
 * Linear searches that return pointers into the package's own vectors, valid only while the
 * package lives and those vectors are unchanged. An option must match on feature and id together.
 */
#include "mods/package/package.h"

namespace VantrelixV4 {

const ModFeature *find_feature(const ModPackage &package, const std::string &id) {
  for (const ModFeature &feature : package.features)
    if (feature.id == id) return &feature;
  return nullptr;
}

const ModOption *find_option(const ModPackage &package, const std::string &feature,
                             const std::string &id) {
  for (const ModOption &option : package.options)
    if (option.feature == feature && option.id == id) return &option;
  return nullptr;
}

} // namespace VantrelixV4
