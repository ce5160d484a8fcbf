/*
 * Turns the manifest's constraint tables into checked ModConstraint records. read_constraints
 * reads the feature and kind, then hands the record to the reader for that kind, which fills in
 * the rest or throws. Names are looked up in the package, so its features and options must be
 * complete before this runs.
 */
#include <set>

#include "config/toml/toml.h"
#include "mods/manifest/manifest_internal.h"
#include "mods/version/version.h"

namespace VantrelixV4::manifest {

using namespace toml_fields;

namespace {

void read_requires_feature(const ModPackage &p, const toml::value &t, ModConstraint &c) {
  require_format(p, 4, "requires_feature constraints require format_version 4");
  c.kind = ModConstraintKind::requires_feature;
  c.requires_feature = get_string(t, "requires_feature");
  c.requires_option = string_or(t, "requires_option", "");
  c.requires_value = string_or(t, "requires_value", "");
  if (!find_feature(p, c.requires_feature)) refuse("requires_feature references unknown feature");
  // The option and value are given together or not at all; with neither, the constraint asks only
  // for the feature and the lookups below are skipped.
  if (c.requires_option.empty() != c.requires_value.empty())
    refuse("requires_feature option constraint requires both requires_option and requires_value");
  if (c.requires_option.empty()) return;
  const ModOption *o = find_option(p, c.requires_feature, c.requires_option);
  if (!o) refuse("requires_feature references unknown option");
  if (!valid_option_value(*o, c.requires_value))
    refuse("requires_feature references invalid option value");
}

void read_ordered_integer(const ModPackage &p, const toml::value &t, ModConstraint &c) {
  c.kind = ModConstraintKind::ordered_integer;
  const std::string direction = get_string(t, "direction");
  c.options = toml::find<std::vector<std::string>>(t, "options");
  if (direction == "nondecreasing")
    c.direction = ModOrderDirection::nondecreasing;
  else if (direction == "nonincreasing")
    c.direction = ModOrderDirection::nonincreasing;
  else
    refuse("ordered_integer direction must be nondecreasing or nonincreasing");
  if (c.options.size() < 2) refuse("ordered_integer requires at least two options");
  std::set<std::string> seen;
  // Each id must be an integer option of c.feature, which the caller sets beforehand. For the list
  // a, b, a the third insert fails and the constraint is refused.
  for (const std::string &id : c.options) {
    if (!integer_option(p, c.feature, id))
      refuse("ordered_integer must reference same-feature integer options");
    if (!seen.insert(id).second) refuse("ordered_integer contains a duplicate option");
  }
  std::string why;
  // The loop above has proved that every listed option exists, so the lookup result can be
  // dereferenced for those ids without a null test.
  const ModValueReader defaults = [&](const std::string &id) {
    return find_option(p, c.feature, id)->default_value;
  };
  // Runs the finished constraint on the options' default values, so a package whose own defaults
  // break its rule is refused while loading.
  if (!constraint_satisfied(p, c, defaults, &why)) refuse("constraint defaults are invalid: " + why);
}

} // namespace

void read_constraints(Manifest &m) {
  ModPackage &p = m.package;
  if (!has(m.doc, "constraint")) return;
  require_format(p, 3, "constraints require format_version 3");
  for (const toml::value &t : get_array(m.doc, "constraint")) {
    ModConstraint c;
    c.feature = get_string(t, "feature");
    const std::string kind = get_string(t, "kind");
    if (!find_feature(p, c.feature)) refuse("constraint references unknown feature");
    if (kind == "requires_feature")
      read_requires_feature(p, t, c);
    else if (kind == "ordered_integer")
      read_ordered_integer(p, t, c);
    else
      refuse("unknown constraint kind");
    p.constraints.push_back(c);
  }
}

} // namespace VantrelixV4::manifest
