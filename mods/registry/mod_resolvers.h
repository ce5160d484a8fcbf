// Public header of mods/registry.
// Resolvers built into the program, named by a manifest's "builtin:" id.
#pragma once

#include <map>
#include <string>

#include "mods/resolve/resolve.h"

namespace VantrelixV4 {

// Created on first use; lives until process exit. Main thread only.
std::map<std::string, ModBuiltinResolver> &builtin_resolvers();

// Adds a resolver under a new mod identifier; an existing one is never
// replaced. False for a bad id, an empty callable or a taken id.
bool mod_register_builtin_resolver(const std::string &id, ModBuiltinResolver resolver);

} // namespace VantrelixV4
