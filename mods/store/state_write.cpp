// save_state: `selections` as state.toml, written by hand line by line.
#include <filesystem>

#include "config/toml/toml_quote.h"
#include "mods/store/store.h"
#include "platform/atomic_file/atomic_file.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

// Option ids made of letters, digits, "-" and "_" stay bare; any other
// (a "." included) is quoted so it reads back as the same single key.
std::string toml_key(const std::string &id) {
  // An empty id starts out as not bare, because TOML has no empty bare key; it is written as a
  // quoted key instead.
  bool bare = !id.empty();
  for (const char c : id)
    bare = bare && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_');
  return bare ? id : quote_toml(id);
}

void write_values(std::string &out, const char *header, const ModValues &values) {
  // Without this return, a selection that holds no values would still get an empty table header.
  if (values.empty()) return;
  out += header;
  out += '\n';
  for (const auto &[id, value] : values) out += toml_key(id) + " = " + quote_toml(value) + "\n";
}

const char *boolean(bool value) { return value ? "true" : "false"; }

} // namespace

bool ModPackageManager::save_state(std::string *error) const {
  char why[512];
  if (plat_make_folders(root.c_str(), why, sizeof why) != 0) return mod_fail(error, std::string("cannot create mods directory: ") + why);
  std::string out = "format_version = 2\n";
  for (const auto &[id, selection] : selections) {
    out += "\n[[package]]\nid = " + quote_toml(id) + "\n";
    // The line is left out for an empty version, so a choice that follows the newest installed
    // version is not pinned to one in the file.
    if (!selection.version.empty()) out += "version = " + quote_toml(selection.version) + "\n";
    const ModPackage *installed = find_selected(packages, id, selection);
    if (installed && is_legacy_style(*installed)) {
      out += std::string("enabled = ") + boolean(selection.enabled) + "\n";
      // In TOML, [package.values] belongs to the latest [[package]] element, so it must come after
      // that element's own keys and before the next [[package]].
      write_values(out, "[package.values]", selection.values);
    }
  }
  // Features go out in a pass of their own, after the last [[package]] table; package_id ties each
  // one back to its package.
  for (const auto &[id, selection] : selections) {
    const ModPackage *installed = find_selected(packages, id, selection);
    for (const auto &[feature_id, feature] : selection.features) {
      bool enabled = feature.enabled;
      const ModFeature *declared = installed ? find_feature(*installed, feature_id) : nullptr;
      // With no choice set, the declared default is what gets written: default_enabled true gives
      // "enabled = true" even though feature.enabled is still false. When the package or feature
      // is not found, feature.enabled goes out as it stands.
      if (!feature.enabled_set && declared) enabled = declared->default_enabled;
      out += "\n[[feature]]\npackage_id = " + quote_toml(id) + "\nid = " + quote_toml(feature_id) +
             "\nenabled = " + boolean(enabled) + "\n";
      write_values(out, "[feature.values]", feature.values);
    }
  }
  const std::string path = (root / "state.toml").string();
  char reason[512];
  // The text is complete in memory before the file is touched, so an earlier failure cannot leave
  // half a state behind.
  if (plat_write_file_atomic(path.c_str(), out.data(), out.size(), reason, sizeof reason) != 0)
    return mod_fail(error, std::string("cannot publish state: ") + reason);
  return true;
}

} // namespace VantrelixV4
