/*
 * Tests a refused contribution against one owner; package and feature must both match on the same
 * side.
 */
#include "mods/resolve/resolve.h"

namespace VantrelixV4 {

bool ModResolution::Diagnostic::concerns(const std::string &package_id,
                                         const std::string &feature_id) const {
  return (package == package_id && feature == feature_id) ||
         (other_package == package_id && other_feature == feature_id);
}

} // namespace VantrelixV4
