// Private to mods/resolve.
// The whole-disc replacements a switched-on legacy package offers.
#pragma once

#include <vector>

#include "mods/package/package.h"
#include "mods/resolve/resolve.h"
#include "mods/store/store.h"

namespace VantrelixV4 {

// Every recipe whose conditions hold, in manifest order.
void add_package_derived_discs(const ModPackage &package, const ModSelection &selection,
                               std::vector<ModResolution::DerivedDisc> &discs);

} // namespace VantrelixV4
