/*
 * Holds the small reads and checks that the other manifest readers share. A broken rule ends in
 * refuse, which throws, so callers need no return code and may use a value as soon as its check
 * has passed. The lookups that return pointers use null for "absent" and leave the decision to the
 * caller.
 */
#include <stdexcept>

#include "config/toml/toml.h"
#include "mods/manifest/manifest_internal.h"

namespace VantrelixV4::manifest {

using namespace toml_fields;

void refuse(const std::string &message) { throw std::runtime_error(message); }

void require_format(const ModPackage &package, int32_t version, const char *message) {
  if (package.format_version < version) refuse(message);
}

std::string opt_string(const toml::value &table, const std::string &key,
                       const std::string &fallback) {
  return has(table, key) ? get_string(table, key) : fallback;
}

std::string string_or(const toml::value &table, const std::string &key,
                      const std::string &fallback) {
  if (!has(table, key)) return fallback;
  const toml::value &v = toml::find(table, key);
  return v.is_string() ? v.as_string().str : fallback;
}

// The pointer leads into `doc` and is valid only while that document lives. An empty array gives a
// non-null pointer, unlike a missing key.
const toml::array *entry_tables(const toml::value &doc, const std::string &key) {
  return has(doc, key) ? &get_array(doc, key) : nullptr;
}

void only_keys(const toml::value &table, std::initializer_list<const char *> allowed,
               const std::string &message) {
  for (const auto &[key, value] : table.as_table()) {
    bool known = false;
    for (const char *name : allowed) known = known || key == name;
    if (!known) refuse(message + key);
  }
}

std::string entry_feature(const Manifest &m, const toml::value &table) {
  return m.legacy ? std::string("legacy") : get_string(table, "feature");
}

const ModOption *integer_option(const ModPackage &package, const std::string &feature,
                                const std::string &id) {
  const ModOption *option = find_option(package, feature, id);
  return option && option->type == ModOptionType::integer ? option : nullptr;
}

// Testing both ends covers every value between them. For a u8 with option range 0 to 250, an
// addend of 5 reaches 255 and fits, 10 reaches 260 and fails, and -1 fails at the low end.
bool range_fits(const ModOption &option, int64_t addend, ModValueEncoding encoding) {
  int64_t low = 0, high = 0;
  if (__builtin_add_overflow(option.min, addend, &low) ||
      __builtin_add_overflow(option.max, addend, &high))
    return false;
  return low >= 0 && high <= encoding_max(encoding);
}

} // namespace VantrelixV4::manifest
