// Private to mods/resolve.
// The first stages of building a plan: which packages take part for one
// game, executable and disc, the checks on each, and dependency order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "mods/package/package.h"
#include "mods/store/store.h"

namespace VantrelixV4 {

struct ModPlanIdentity {
  std::string game_id;
  std::string exe_sha256;  // empty: the executable could not be read
  std::string disc_sha256; // empty: the disc image could not be read
};

struct ModPlanPackages {
  std::map<std::string, const ModPackage *> active; // by package id
  std::vector<const ModPackage *> ordered;          // dependencies first; empty on error
  std::vector<std::string> errors;                  // in the order found
};

// The player's entry for a package, or the all-off default.
const ModSelection &selection_for(const std::map<std::string, ModSelection> &selections,
                                  const std::string &id);

// Every problem becomes a message; `ordered` is filled only without one.
ModPlanPackages plan_packages(const ModPackageMap &packages,
                              const std::map<std::string, ModSelection> &selections,
                              const ModPlanIdentity &identity);

// The per-package checks: dependencies, conflicts, constraints, stored
// option values and the named built-in resolver.
void check_plan_package(const ModPackage &package, const ModPlanPackages &plan,
                        const std::map<std::string, ModSelection> &selections,
                        std::vector<std::string> &errors);

} // namespace VantrelixV4
