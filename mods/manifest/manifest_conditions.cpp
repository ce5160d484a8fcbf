/*
 * Gathers an entry's conditions from two spellings into one map, then checks the merged map
 * against the feature's options, which must already be in the package. A second helper copies one
 * condition back out into a plain option/value pair.
 */
#include "config/toml/toml.h"
#include "mods/manifest/manifest_internal.h"

namespace VantrelixV4::manifest {

using namespace toml_fields;

void read_conditions(const toml::value &table, const ModPackage &package,
                     const std::string &feature, ModConditions &conditions,
                     const std::string &entry) {
  const std::string option = opt_string(table, "when_option", "");
  const std::string value = opt_string(table, "when_value", "");
  if (option.empty() != value.empty())
    refuse(entry + " condition requires both when_option and when_value");
  if (!option.empty()) conditions[option] = value;
  if (has(table, "when")) {
    for (const auto &[id, v] : toml::find<toml::table>(table, "when")) {
      const std::string text = toml::get<std::string>(v);
      // emplace keeps the value already stored. With when_option "mode" and when_value "fast", a
      // `when` table holding mode = "fast" is accepted as a repeat, while mode = "slow" is
      // refused.
      const auto [it, added] = conditions.emplace(id, text);
      if (!added && it->second != text) refuse(entry + " has conflicting conditions for " + id);
    }
  }
  for (const auto &[id, text] : conditions) {
    const ModOption *o = find_option(package, feature, id);
    if (!o) refuse(entry + " references unknown option");
    if (!valid_option_value(*o, text)) refuse(entry + " condition has invalid option value");
  }
}

void copy_first_condition(const ModConditions &conditions, std::string &option,
                          std::string &value) {
  // With no conditions, both strings keep what the caller had in them.
  if (conditions.empty()) return;
  option = conditions.begin()->first;
  value = conditions.begin()->second;
}

} // namespace VantrelixV4::manifest
