// load_state: state.toml into `selections`.
#include <stdexcept>

#include "config/toml/toml.h"
#include "config/toml/toml_file.h"
#include "mods/store/store.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

using namespace toml_fields;

namespace {

// Thrown from inside the readers and turned by load_state into a false with the file's path in the
// message.
void refuse(const char *message) { throw std::runtime_error(message); }

// Booleans, integers and strings become value text; anything else is refused.
ModValues read_values(const toml::value &table, const char *message) {
  ModValues values;
  if (!has(table, "values")) return values;
  for (const auto &[id, v] : toml::find<toml::table>(table, "values")) {
    // false, 3 and "wide" become the texts "false", "3" and "wide"; a float, a date or an array is
    // refused.
    if (v.is_boolean())
      values[id] = v.as_boolean() ? "true" : "false";
    else if (v.is_integer())
      values[id] = std::to_string(v.as_integer());
    else if (v.is_string())
      values[id] = v.as_string().str;
    else
      refuse(message);
  }
  return values;
}

void read_state(const toml::value &doc, std::map<std::string, ModSelection> &selections) {
  const toml::integer format = get_int(doc, "format_version");
  if (format != 1 && format != 2) refuse("unsupported state format_version");
  if (has(doc, "package")) {
    for (const toml::value &t : get_array(doc, "package")) {
      const std::string id = get_string(t, "id");
      if (!valid_mod_id(id)) refuse("invalid state package id");
      ModSelection selection;
      selection.enabled = bool_or(t, "enabled", false);
      // A version of another type is passed over, which leaves the field at its default.
      if (has(t, "version") && toml::find(t, "version").is_string())
        selection.version = get_string(t, "version");
      selection.values = read_values(t, "state option values must be scalar");
      // Replaces the whole entry: of two tables with one id the last wins, and the packages must
      // be read before the features that are added to their entries below.
      selections[id] = std::move(selection);
    }
  }
  // Format 1 ends with the packages; feature tables in such a file are ignored.
  if (format != 2 || !has(doc, "feature")) return;
  for (const toml::value &t : get_array(doc, "feature")) {
    const std::string package_id = get_string(t, "package_id");
    const std::string id = get_string(t, "id");
    if (!valid_mod_id(package_id) || !valid_mod_id(id)) refuse("invalid state feature identity");
    ModFeatureSelection feature;
    feature.enabled = get_bool(t, "enabled");
    feature.enabled_set = true;
    feature.values = read_values(t, "state feature option values must be scalar");
    // Creates the package's entry when the file had no table for it.
    selections[package_id].features[id] = std::move(feature);
  }
}

} // namespace

bool ModPackageManager::load_state(std::string *error) {
  selections.clear();
  const fs::path path = root / "state.toml";
  std::error_code ec;
  const bool present = fs::exists(path, ec);
  try {
    // Tested before present, which is false on an error as well: otherwise a folder that cannot be
    // examined would pass as one with no choices stored yet.
    if (ec) throw std::runtime_error(ec.message());
    if (!present) return true;
    read_state(parse_toml_file(path, path.filename().string(), toml_fields::kPlayerTomlLimit), selections);
    return true;
  } catch (const std::exception &e) {
    if (error) *error = path.string() + ": " + e.what();
    return false;
  }
}

} // namespace VantrelixV4
