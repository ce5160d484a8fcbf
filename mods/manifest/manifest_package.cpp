// The package keys, author links, targets, dependencies and conflicts.
#include <set>

#include "config/toml/toml.h"
#include "mods/manifest/manifest_internal.h"
#include "mods/manifest/manifest.h"
#include "mods/version/version.h"

namespace VantrelixV4::manifest {

using namespace toml_fields;

namespace {

void read_author_links(Manifest &m) {
  const toml::array *links = entry_tables(m.doc, "author_link");
  if (!links) return;
  std::set<std::string> seen;
  for (const toml::value &t : *links) {
    ModAuthorLink link;
    link.name = get_string(t, "name");
    link.url = get_string(t, "url");
    // insert reports false for a name already in the set, so one test covers repeats; the same URL
    // may still appear under different names.
    if (link.name.empty() || !seen.insert(link.name).second)
      refuse("empty or duplicate author link name");
    if (!valid_web_url(link.url)) refuse("author link URL must use http or https");
    m.package.author_links.push_back(link);
  }
}

// Runs after the optional keys have received their fallbacks, so those values pass through the
// same rules as written ones.
void check_package_keys(const ModPackage &p) {
  if (p.format_version < 1 || p.format_version > 5) refuse("unsupported format_version");
  if (!valid_mod_id(p.id)) refuse("invalid package id");
  if (!parse_semver(p.version).valid) refuse("invalid semantic version");
  if (p.name.empty()) refuse("package name is empty");
  if (p.resolver != "declarative" && !(p.resolver.size() >= 8 && p.resolver.rfind("builtin:", 0) == 0))
    refuse("resolver must be declarative or builtin:<id>");
  if (p.save_compatibility != "shared" && p.save_compatibility != "isolated")
    refuse("save_compatibility must be shared or isolated");
}

// A target needs only its game_id. Missing hashes stay empty here, and read_overlays later insists
// on disc_sha256 if the package has overlays.
void read_targets(Manifest &m) {
  if (const toml::array *targets = entry_tables(m.doc, "target")) {
    for (const toml::value &t : *targets) {
      ModTarget target;
      target.game_id = get_string(t, "game_id");
      target.exe_sha256 = opt_string(t, "exe_sha256", "");
      target.disc_sha256 = opt_string(t, "disc_sha256", "");
      if (target.game_id.empty()) refuse("target game_id is empty");
      m.package.targets.push_back(target);
    }
  }
  if (m.package.targets.empty()) refuse("package has no [[target]] entries");
}

void read_dependencies(Manifest &m) {
  const toml::array *deps = entry_tables(m.doc, "dependency");
  if (!deps) return;
  for (const toml::value &t : *deps) {
    ModRequirement dep;
    dep.id = get_string(t, "id");
    // A dependency without a version is stored with "*".
    dep.version = opt_string(t, "version", "*");
    if (!valid_mod_id(dep.id)) refuse("invalid dependency id");
    m.package.dependencies.push_back(dep);
  }
}

void read_conflicts(Manifest &m) {
  if (!has(m.doc, "conflicts")) return;
  // Unlike the other lists this is a plain array of strings, and an element of another type makes
  // the library throw.
  m.package.conflicts = toml::find<std::vector<std::string>>(m.doc, "conflicts");
  for (const std::string &id : m.package.conflicts)
    if (!valid_mod_id(id)) refuse("invalid conflict id");
}

} // namespace

// Comes before the other readers: they depend on format_version for their version checks, on the
// targets, and on the name and author copied into a legacy feature.
void read_package_keys(Manifest &m) {
  ModPackage &p = m.package;
  // The value is 64 bits wide and the field is 32, so the range test has to come before the cast.
  // Otherwise 4294967297 would typically be cut down to 1 and pass as a supported format; now it
  // becomes 0, which check_package_keys refuses.
  const toml::integer format = get_int(m.doc, "format_version");
  // Kept only when in range: anything else is refused just below.
  p.format_version = format >= 1 && format <= 5 ? static_cast<int32_t>(format) : 0;
  p.id = get_string(m.doc, "id");
  p.version = get_string(m.doc, "version");
  p.name = get_string(m.doc, "name");
  p.author = opt_string(m.doc, "author", "");
  read_author_links(m);
  p.description = opt_string(m.doc, "description", "");
  p.license = opt_string(m.doc, "license", "");
  p.source_name = opt_string(m.doc, "source_name", "");
  p.source_url = opt_string(m.doc, "source_url", "");
  p.resolver = opt_string(m.doc, "resolver", "declarative");
  p.save_compatibility = opt_string(m.doc, "save_compatibility", "shared");
  // The source name gets its fallback only when there is a URL to go with it; a name given without
  // a URL is kept as written.
  if (!p.source_url.empty()) {
    if (!valid_web_url(p.source_url)) refuse("source URL must use http or https");
    if (p.source_name.empty()) p.source_name = "Project page";
  }
  check_package_keys(p);
  read_targets(m);
  read_dependencies(m);
  read_conflicts(m);
}

} // namespace VantrelixV4::manifest
