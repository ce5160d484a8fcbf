/*
 * Holds the built-in resolvers by id, in a map made on first use.
 */
#include "mods/registry/mod_resolvers.h"

namespace VantrelixV4 {

std::map<std::string, ModBuiltinResolver> &builtin_resolvers() {
  static std::map<std::string, ModBuiltinResolver> s_resolvers;
  return s_resolvers;
}

bool mod_register_builtin_resolver(const std::string &id, ModBuiltinResolver resolver) {
  if (!valid_mod_id(id) || !resolver) return false;
  // try_emplace leaves an existing resolver in place, and `second` is then false.
  return builtin_resolvers().try_emplace(id, std::move(resolver)).second;
}

} // namespace VantrelixV4
