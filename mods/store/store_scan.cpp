/*
 * Rebuilds the package map by walking packages/<id>/<version> two levels deep and reading the
 * manifest in each version folder. Failures to list or look up a path end the scan with a message,
 * while folders without a readable manifest are passed over.
 */
#include "mods/store/store.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

bool scan_failed(std::string *error, const std::error_code &ec) {
  return mod_fail(error, "cannot scan packages: " + ec.message());
}

// The folders directly inside `dir`, in the order the system lists them.
bool list_folders(const fs::path &dir, std::vector<fs::path> &folders, std::error_code &ec) {
  folders.clear();
  fs::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // status follows links, so a link to a folder is listed like a folder.
    const fs::file_status status = it->status(ec);
    // A dangling link is no folder, not a failure.
    if (ec && status.type() == fs::file_type::not_found) ec.clear();
    if (ec) return false;
    if (fs::is_directory(status)) folders.push_back(it->path());
  }
  return !ec;
}

} // namespace

bool ModPackageManager::scan(std::string *error) {
  packages.clear();
  const fs::path dir = root / "packages";
  std::error_code ec;
  // A root with no packages folder yet is an empty store, not an error.
  if (!fs::exists(dir, ec)) return true;
  std::vector<fs::path> ids, versions;
  if (!list_folders(dir, ids, ec)) return scan_failed(error, ec);
  for (const fs::path &id_dir : ids) {
    if (!list_folders(id_dir, versions, ec)) return scan_failed(error, ec);
    for (const fs::path &version_dir : versions) {
      const fs::path manifest = version_dir / "manifest.toml";
      const bool present = fs::exists(manifest, ec);
      if (ec) return scan_failed(error, ec);
      ModPackage package;
      // The null error drops the parser's message, so one broken manifest does not keep the other
      // packages from loading.
      if (!present || !read_manifest(manifest, package, nullptr)) continue;
      // The map keys must equal the folder names. Manifest version 1.1.0 in a folder named 1.0.0
      // stops the scan; packages read before it stay in the map.
      if (package.id != id_dir.filename().string() ||
          package.version != version_dir.filename().string()) {
        return mod_fail(error, "package path does not match manifest id/version: " +
                                   manifest.string());
      }
      packages[package.id][package.version] = std::move(package);
    }
  }
  return true;
}

} // namespace VantrelixV4
