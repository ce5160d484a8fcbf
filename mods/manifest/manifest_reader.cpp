/*
 * Loads a TOML manifest into a package record. The parsed document, the record and a flag for a
 * missing "feature" key travel together through the section readers, and a standard exception from
 * any step becomes false plus a message that begins with the path.
 */
#include "mods/manifest/manifest.h"

#include <exception>

#include "config/toml/toml_file.h"
#include "mods/manifest/manifest_internal.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

bool read_manifest(const fs::path &path, ModPackage &out, std::string *error) {
  try {
    const toml::value doc =
        toml_fields::parse_toml_file(path, path.filename().string(), toml_fields::kPlayerTomlLimit);
    // Cleared only once the parse has succeeded, so a file that cannot be parsed leaves the
    // caller's record as it was.
    out = ModPackage();
    manifest::Manifest m{doc, out, !doc.contains("feature")};
    manifest::read_package_keys(m);
    out.directory = path.parent_path();
    manifest::read_features(m);
    manifest::read_options(m);
    manifest::read_constraints(m);
    manifest::read_patches(m);
    manifest::read_overlays(m);
    manifest::read_plugins(m);
    manifest::read_derived_discs(m);
    return true;
  } catch (const std::exception &e) {
    if (error) *error = path.string() + ": " + e.what();
    return false;
  }
}

} // namespace VantrelixV4
