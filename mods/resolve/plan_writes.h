// Private to mods/resolve.
// The guarded writes a declarative package contributes to a plan.
#pragma once

#include <string>
#include <vector>

#include "mods/package/package.h"
#include "mods/resolve/resolve.h"
#include "mods/store/store.h"

namespace VantrelixV4 {

// Every condition holds for the feature's current option values.
bool conditions_match(const ModPackage &package, const ModSelection &selection,
                      const std::string &feature, const ModConditions &conditions);

// The patches in play, by `order` and then manifest order, each becoming
// at most one write; encoding failures become messages and no write.
void add_package_writes(const ModPackage &package, const ModSelection &selection,
                        std::vector<ModResolution::Write> &writes,
                        std::vector<std::string> &errors);

} // namespace VantrelixV4
