// Private to mods/resolve.
// The disc overlays a package's enabled features lay, read from their
// payload files.
#pragma once

#include <string>
#include <vector>

#include "mods/package/package.h"
#include "mods/resolve/resolve.h"
#include "mods/store/store.h"

namespace VantrelixV4 {

// In play by `order`, then manifest order. A payload that cannot be read or
// no longer has its installed length and hash becomes a message instead.
void add_package_overlays(const ModPackage &package, const ModSelection &selection,
                          const ModBuiltinResolverContext &context,
                          std::vector<ModResolution::Overlay> &overlays,
                          std::vector<std::string> &errors);

} // namespace VantrelixV4
