/*
 * Builds a plan's canonical text as newline-ended records: the disc, the packages with their
 * stored choices, then writes, overlays, derived discs and plugins. Packages and contributions are
 * written in the order the plan holds them, so a different order gives a different text. Labels,
 * separators and record order are part of the format: changing one gives plans that use it a new
 * name.
 */
#include "mods/resolve/plan_fingerprint.h"

#include "mods/resolve/plan_resources.h"

namespace VantrelixV4 {
namespace {

// The stored choice, not the effective one: a value no patch reads still
// changes the name, so the name follows what the player saved.
struct StoredFeature {
  bool enabled = false;
  const ModValues *values = nullptr; // null: every option at its default
};

// Without a stored entry the feature's default applies. A legacy feature uses the package-wide
// switch and values; another feature uses its own entry, whose switch counts only when
// enabled_set, though its values count either way. `values` points into the selections, which must
// outlive the result.
StoredFeature stored_feature(const ModSelection *selection, const ModFeature &feature) {
  if (!selection) return {feature.default_enabled, nullptr};
  if (feature.legacy) return {selection->enabled, &selection->values};
  const auto entry = selection->features.find(feature.id);
  if (entry == selection->features.end()) return {feature.default_enabled, nullptr};
  return {entry->second.enabled_set ? entry->second.enabled : feature.default_enabled,
          &entry->second.values};
}

void add_package(std::string &text, const ModPackage &package,
                 const std::map<std::string, ModSelection> &selections) {
  const auto found = selections.find(package.id);
  const ModSelection *selection = found == selections.end() ? nullptr : &found->second;
  text += package.id + "@" + package.version + "\n";
  for (const ModFeature &feature : package.features) {
    const StoredFeature stored = stored_feature(selection, feature);
    text += "feature:" + feature.id + "=" + (stored.enabled ? "enabled" : "disabled") + "\n";
    for (const ModOption &option : package.options) {
      if (option.feature != feature.id) continue;
      // An option missing from the stored values is written at its default, so saving the default
      // explicitly and never saving it give the same line.
      const std::string *value = &option.default_value;
      if (stored.values) {
        const auto set = stored.values->find(option.id);
        if (set != stored.values->end()) value = &set->second;
      }
      text += "feature:" + feature.id + ":" + option.id + "=" + *value + "\n";
    }
  }
}

void add_write(std::string &text, const ModResolution::Write &write) {
  const std::string owner = ":" + write.package + ":" + write.feature + "\n";
  if (write.fields.empty()) {
    // A full disc_user write at address 31 that turns 0a into 0b for package p, feature f reads
    // "disc_user@1f:0a>0b:p:f".
    text += std::string(target_name(write.target)) + "@" + hex_number(write.address) + ":" +
            hex_bytes(write.expected) + ">" + hex_bytes(write.replace) + owner;
    return;
  }
  text += "sparse_" + std::string(target_name(write.target)) + "@" + hex_number(write.address) +
          ":guard=" + hex_bytes(write.expected) + ":owned=";
  // Field offsets are relative to the write's address, and a comma follows each field, the last
  // one too.
  for (const ModResolution::Write::Field &field : write.fields)
    text += hex_number(field.offset) + "=" + hex_bytes(field.bytes) + ",";
  text += owner;
}

} // namespace

std::string canonical_plan_text(const ModResolution &plan,
                                const std::map<std::string, ModSelection> &selections,
                                const std::string &disc_sha256) {
  std::string text = "source_disc=" + disc_sha256 + "\n";
  for (const ModPackage *package : plan.packages) add_package(text, *package, selections);
  for (const ModResolution::Write &write : plan.writes) add_write(text, write);
  // The payload is represented by its hash, not its bytes, which keeps a large overlay to one
  // short line.
  for (const ModResolution::Overlay &overlay : plan.overlays)
    text += std::string(overlay.target == ModPatchTarget::disc_raw ? "disc_raw_overlay"
                                                                   : "disc_user_overlay") +
            "@" + hex_number(overlay.offset) + ":" + overlay.sha256 + ":" +
            overlay.expected_sha256 + ":" + overlay.package + ":" + overlay.feature + "\n";
  // patch_path is left out, so the same recipe stored elsewhere keeps the plan's name.
  for (const ModResolution::DerivedDisc &disc : plan.derived_discs)
    text += "derived_disc:" + disc.kind + ":" + disc.patch_sha256 + ":" +
            std::to_string(disc.output_size) + ":" + disc.output_sha256 + ":" + disc.package +
            "\n";
  for (const ModResolution::Plugin &plugin : plan.plugins)
    text += "plugin:" + plugin.id + ":" + plugin.package + ":" + plugin.feature + "\n";
  return text;
}

} // namespace VantrelixV4
