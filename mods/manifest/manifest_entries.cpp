// [[overlay]], [[plugin]] and [[derived_disc]] tables.
#include <limits>

#include "config/toml/toml.h"
#include "mods/files/files.h"
#include "mods/manifest/manifest_internal.h"

namespace fs = std::filesystem;

namespace VantrelixV4::manifest {

using namespace toml_fields;

namespace {

// Reads and hashes the payload once; the bytes are not kept.
void check_payload(ModOverlay &o) {
  // Needs o.path and a well-formed o.sha256, and sets o.size from the bytes actually read, since
  // the manifest states no size of its own.
  std::vector<uint8_t> bytes;
  std::string error;
  if (!read_file(o.path, bytes, &error)) refuse(error);
  if (bytes.empty()) refuse("overlay payload is empty");
  if (fingerprint_text(bytes) != o.sha256) refuse("overlay payload checksum failed");
  o.size = bytes.size();
  // The offset is known not to be negative here, so the cast keeps its value. Comparing against
  // the maximum minus the size keeps the test itself from wrapping.
  if (static_cast<uint64_t>(o.offset) > std::numeric_limits<uint64_t>::max() - o.size)
    refuse("overlay range overflows");
}

void read_when_feature(const ModPackage &package, const toml::value &t, ModOverlay &o) {
  require_format(package, 4, "overlay when_feature requires format_version 4");
  const toml::value &w = toml::find(t, "when_feature");
  only_keys(w, {"package", "feature", "enabled"}, "overlay when_feature has unknown field: ");
  o.when_feature_package = get_string(w, "package");
  o.when_feature_feature = get_string(w, "feature");
  o.when_feature_enabled = get_bool(w, "enabled");
  // Both ids are checked for their form only; neither is looked up here, so the condition may name
  // a different package.
  if (!valid_mod_id(o.when_feature_package) || !valid_mod_id(o.when_feature_feature))
    refuse("overlay when_feature references an invalid id");
  o.has_when_feature = true;
}

// Builds one overlay and loads its payload, so package.directory must be set before this is
// called. `index` is the entry's place in the manifest and serves as its order when none is given.
ModOverlay read_overlay(const ModPackage &package, const toml::value &t, int64_t index) {
  ModOverlay o;
  o.feature = get_string(t, "feature");
  if (!find_feature(package, o.feature)) refuse("overlay references unknown feature");
  const std::string target = get_string(t, "target");
  if (target == "disc_raw")
    o.target = ModPatchTarget::disc_raw;
  else if (target == "disc_user")
    o.target = ModPatchTarget::disc_user;
  else
    refuse("overlay target must be disc_raw or disc_user");
  o.offset = get_int(t, "offset");
  if (o.offset < 0) refuse("overlay offset is negative");
  const std::string file = get_string(t, "file");
  // The name must pass this test before it is joined to the package folder, as check_payload opens
  // the resulting path.
  if (!safe_archive_name(file)) refuse("overlay file path is unsafe");
  o.path = package.directory / package_relative_path(file);
  o.sha256 = get_string(t, "sha256");
  o.expected_sha256 = opt_string(t, "expected_sha256", "");
  // The payload hash is required, while expected_sha256 may be left out and then stays empty.
  if (!valid_sha256_text(o.sha256) ||
      (!o.expected_sha256.empty() && !valid_sha256_text(o.expected_sha256)))
    refuse("overlay hashes must be lowercase SHA-256");
  check_payload(o);
  o.order = int_or(t, "order", index);
  read_conditions(t, package, o.feature, o.conditions, "overlay");
  if (has(t, "when_feature")) read_when_feature(package, t, o);
  return o;
}

} // namespace

void read_overlays(Manifest &m) {
  ModPackage &p = m.package;
  if (const toml::array *overlays = entry_tables(m.doc, "overlay")) {
    if (m.legacy) refuse("disc overlays require explicit [[feature]] ownership");
    int64_t index = 0;
    for (const toml::value &t : *overlays) p.overlays.push_back(read_overlay(p, t, index++));
  }
  // The target rule applies only to packages with overlays; others may leave disc_sha256 out. The
  // targets must have been read before this point.
  if (p.overlays.empty()) return;
  for (const ModTarget &target : p.targets)
    if (!valid_sha256_text(target.disc_sha256))
      refuse("feature disc overlays require an exact disc_sha256 on every [[target]]");
}

void read_plugins(Manifest &m) {
  ModPackage &p = m.package;
  const toml::array *plugins = entry_tables(m.doc, "plugin");
  if (!plugins) return;
  if (m.legacy) refuse("plugins require explicit [[feature]] ownership");
  require_format(p, 5, "plugins require format_version 5");
  int64_t index = 0;
  for (const toml::value &t : *plugins) {
    ModPlugin plugin;
    plugin.feature = get_string(t, "feature");
    if (!find_feature(p, plugin.feature)) refuse("plugin references unknown feature");
    plugin.id = get_string(t, "id");
    if (!valid_mod_id(plugin.id)) refuse("invalid plugin id");
    // The counter advances even when an order is given. Three plugins of which only the second
    // sets order = 10 get the orders 0, 10 and 2.
    plugin.order = int_or(t, "order", index++);
    read_conditions(t, p, plugin.feature, plugin.conditions, "plugin");
    p.plugins.push_back(plugin);
  }
}

// Accepts these tables only in a package without [[feature]] entries, so conditions are looked up
// under the synthetic "legacy" feature that read_features adds.
void read_derived_discs(Manifest &m) {
  ModPackage &p = m.package;
  const toml::array *discs = entry_tables(m.doc, "derived_disc");
  if (!discs) return;
  if (!m.legacy)
    refuse("derived_disc is a legacy conversion artifact and may not be used by feature-style "
           "packages");
  for (const toml::value &t : *discs) {
    ModDerivedDisc d;
    d.kind = string_or(t, "kind", "vcdiff");
    const std::string patch = get_string(t, "patch");
    d.patch_sha256 = get_string(t, "patch_sha256");
    d.output_size = get_int(t, "output_size");
    d.output_sha256 = get_string(t, "output_sha256");
    if (d.kind != "vcdiff") refuse("derived_disc kind must be vcdiff");
    if (!safe_archive_name(patch)) refuse("derived_disc patch path is unsafe");
    if (!valid_sha256_text(d.patch_sha256) || !valid_sha256_text(d.output_sha256))
      refuse("derived_disc hashes must be lowercase SHA-256");
    if (d.output_size <= 0) refuse("derived_disc output_size must be positive");
    read_conditions(t, p, "legacy", d.conditions, "derived_disc");
    // The full set stays in d.conditions; when_option and when_value repeat just one of them.
    copy_first_condition(d.conditions, d.when_option, d.when_value);
    d.patch_path = p.directory / package_relative_path(patch);
    std::error_code ec;
    // Only the presence of the patch file is checked here; its contents are not compared with
    // patch_sha256. With the error_code overload, a failed lookup gives false and ends in this
    // message instead of a filesystem exception.
    if (!fs::is_regular_file(d.patch_path, ec)) refuse("derived_disc patch asset is missing: " + patch);
    p.derived_discs.push_back(d);
  }
}

} // namespace VantrelixV4::manifest
