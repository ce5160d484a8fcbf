// Private to mods/resolve.
// The trusted plugins a package's enabled features ask for.
#pragma once

#include <string>
#include <vector>

#include "mods/package/package.h"
#include "mods/resolve/resolve.h"
#include "mods/store/store.h"

namespace VantrelixV4 {

// In play by `order`, then manifest order; an id without a registered hook
// becomes a message instead of a plugin.
void add_package_plugins(const ModPackage &package, const ModSelection &selection,
                         std::vector<ModResolution::Plugin> &plugins,
                         std::vector<std::string> &errors);

} // namespace VantrelixV4
