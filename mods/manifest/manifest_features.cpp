// Features, options and the disabled_by links between options.
#include "config/toml/toml.h"
#include "mods/manifest/manifest_internal.h"

namespace VantrelixV4::manifest {

using namespace toml_fields;

// Must run after the package keys, whose name, author and description the legacy feature copies,
// and before the readers that look features up by id.
void read_features(Manifest &m) {
  ModPackage &p = m.package;
  if (m.legacy) {
    ModFeature legacy;
    legacy.id = "legacy";
    legacy.name = p.name;
    legacy.author = p.author;
    legacy.description = p.description;
    legacy.legacy = true;
    p.features.push_back(legacy);
    return;
  }
  for (const toml::value &t : get_array(m.doc, "feature")) {
    ModFeature f;
    f.id = get_string(t, "id");
    f.name = get_string(t, "name");
    f.author = opt_string(t, "author", "");
    f.description = opt_string(t, "description", "");
    f.group = opt_string(t, "group", "General");
    f.default_enabled = bool_or(t, "default_enabled", false);
    // Each accepted feature is pushed before the next is read, so find_feature also catches a
    // repeat within the same manifest.
    if (!valid_mod_id(f.id) || find_feature(p, f.id)) refuse("invalid or duplicate feature id");
    if (f.name.empty()) refuse("feature name is empty");
    p.features.push_back(f);
  }
  // Reached when the key is present but its array is empty; a manifest without the key took the
  // legacy branch.
  if (p.features.empty()) refuse("package has no [[feature]] entries");
}

namespace {

void read_integer_option(const toml::value &t, ModOption &o) {
  o.min = get_int(t, "min");
  o.max = get_int(t, "max");
  o.step = int_or(t, "step", 1);
  const int64_t value = get_int(t, "default");
  // The order of tests matters: step > 0 comes before the remainder, so there is no division by
  // zero. Subtracting as unsigned gives the right distance even when min and value are too far
  // apart for int64_t. With min -10, max 10 and step 5, a default of 5 is 15 away and fits; 3 is
  // 13 away, leaves 3 and is refused.
  const bool fits = o.min <= o.max && o.step > 0 && value >= o.min && value <= o.max &&
                    (static_cast<uint64_t>(value) - static_cast<uint64_t>(o.min)) %
                            static_cast<uint64_t>(o.step) ==
                        0;
  if (!fits) refuse("invalid integer bounds/default");
  o.default_value = std::to_string(value);
}

void read_choice_option(const toml::value &t, ModOption &o) {
  o.default_value = get_string(t, "default");
  // The choices must be in place before the default is tested against them below.
  for (const toml::value &c : get_array(t, "choice"))
    o.choices.push_back({get_string(c, "value"), get_string(c, "label")});
  if (!valid_option_value(o, o.default_value)) refuse("choice default is not declared");
}

// A TOML boolean reads as itself, like the strings "true" and "false";
// anything else is refused rather than read as false.
void read_boolean_option(const toml::value &t, ModOption &o) {
  // Without a default key the option starts as "false".
  o.default_value = "false";
  if (has(t, "default")) {
    const toml::value &v = toml::find(t, "default");
    if (v.is_boolean())
      o.default_value = v.as_boolean() ? "true" : "false";
    else if (v.is_string())
      o.default_value = v.as_string().str;
    else
      refuse("boolean default must be true or false");
  }
  if (!valid_option_value(o, o.default_value)) refuse("boolean default must be true or false");
}

// Runs once all options are read, so an option may name a boolean that is declared further down in
// the manifest.
void check_disabled_by(const ModPackage &p) {
  for (const ModOption &o : p.options) {
    if (o.disabled_by.empty()) continue;
    if (o.disabled_by == o.id) refuse("option disabled_by references itself");
    const ModOption *by = find_option(p, o.feature, o.disabled_by);
    if (!by || by->type != ModOptionType::boolean)
      refuse("option disabled_by must name a boolean option in the same feature");
  }
}

} // namespace

void read_options(Manifest &m) {
  ModPackage &p = m.package;
  if (const toml::array *options = entry_tables(m.doc, "option")) {
    for (const toml::value &t : *options) {
      ModOption o;
      o.feature = entry_feature(m, t);
      o.id = get_string(t, "id");
      o.label = get_string(t, "label");
      o.description = opt_string(t, "description", "");
      o.group = opt_string(t, "group", "General");
      o.disabled_by = opt_string(t, "disabled_by", "");
      const std::string type = get_string(t, "type");
      if (!find_feature(p, o.feature)) refuse("option references unknown feature");
      // Ids are unique within a feature, not across the package: two features may each have an
      // option with the same id.
      if (!valid_mod_id(o.id) || find_option(p, o.feature, o.id))
        refuse("invalid or duplicate option id");
      if (type == "integer") {
        // The type is set before the helper runs, because the choice and boolean helpers pass this
        // unfinished option to valid_option_value.
        o.type = ModOptionType::integer;
        read_integer_option(t, o);
      } else if (type == "choice") {
        o.type = ModOptionType::choice;
        read_choice_option(t, o);
      } else if (type == "boolean") {
        o.type = ModOptionType::boolean;
        read_boolean_option(t, o);
      } else {
        refuse("unknown option type");
      }
      p.options.push_back(o);
    }
  }
  check_disabled_by(p);
}

} // namespace VantrelixV4::manifest
