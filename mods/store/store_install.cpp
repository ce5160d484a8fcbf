// install_archive: validate the whole archive, expand it into a private
// staging folder, read its manifest there, then publish it with one rename.
#include <cerrno>

#include "core/checksum/checksum.h"
#include "mods/files/files.h"
#include "mods/store/store.h"
#include "mods/zip/zip.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/folder_lock/folder_lock.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

// Whether anything, a link included, is at `p`; false with `ec` when that
// cannot be told.
bool probe(const fs::path &p, bool &taken, std::error_code &ec) {
  // symlink_status looks at the link itself, so a dangling link counts as taken instead of passing
  // for a free path.
  const fs::file_status status = fs::symlink_status(p, ec);
  // A missing path can come back with `ec` set as well. Clearing it makes absence a normal answer
  // (taken false, result true) and leaves `ec` for real failures such as a refused lookup.
  if (status.type() == fs::file_type::not_found) ec.clear();
  taken = !ec && status.type() != fs::file_type::not_found;
  return !ec;
}

// The name must match exactly: an archive that wraps everything in one folder, as in
// "mymod/manifest.toml", does not count.
bool has_root_manifest(const std::vector<ZipEntry> &entries) {
  for (const ZipEntry &entry : entries)
    if (!entry.is_directory && entry.name == "manifest.toml") return true;
  return false;
}

// No reason text is asked for here; the caller reports the failure with the entry's name.
bool write_entry(const fs::path &target, const std::vector<uint8_t> &bytes) {
  return plat_write_file_atomic(target.c_str(), bytes.data(), bytes.size(), nullptr, 0) == 0;
}

// The folder `path` and any missing on the way, under the program's folder rule.
bool make_folders(const fs::path &path, const char *what, std::string *error) {
  char why[512];
  return plat_make_folders(path.c_str(), why, sizeof why) == 0 || mod_fail(error, std::string(what) + why);
}

// One buffer serves all entries in turn. A failure returns at once and leaves what was already
// written, which install_archive then removes with the staging folder.
bool expand(std::span<const uint8_t> archive, const std::vector<ZipEntry> &entries,
            const fs::path &staging, std::string *error) {
  std::vector<uint8_t> bytes;
  for (const ZipEntry &entry : entries) {
    const fs::path target = staging / package_relative_path(entry.name);
    if (entry.is_directory) {
      if (!make_folders(target, "cannot create archive directory: ", error)) return false;
      continue;
    }
    if (!zip_entry_bytes(archive, entry, bytes, error)) return false;
    // An archive may list "data/a.bin" without an entry for "data/", so the parent is made for
    // each file instead of relying on directory entries.
    if (!make_folders(target.parent_path(), "cannot create archive parent directory: ", error)) return false;
    if (!write_entry(target, bytes)) return mod_fail(error, "cannot extract archive entry: " + entry.name);
  }
  return true;
}

// The manifest's paths were read below the staging folder.
void move_paths(ModPackage &package, const fs::path &staging, const fs::path &destination) {
  // The change is made on path text alone, so it works after the rename, when the staging path is
  // gone. With staging ".staging/install-7" and destination "packages/foo/1.0.0",
  // ".staging/install-7/data/a.bin" becomes "packages/foo/1.0.0/data/a.bin".
  const auto moved = [&](const fs::path &p) { return destination / p.lexically_relative(staging); };
  for (ModOverlay &overlay : package.overlays) overlay.path = moved(overlay.path);
  for (ModDerivedDisc &disc : package.derived_discs) disc.patch_path = moved(disc.patch_path);
  package.directory = destination;
}

// The version names the folder below packages/<id>: one plain element.
bool destination_for(const fs::path &root, const ModPackage &package, fs::path &destination,
                     std::string *error) {
  const fs::path parent = root / "packages" / package.id;
  destination = parent / package.version;
  // The second test compares where the path really ends up: for package foo, a version ".."
  // normalises to the packages folder, whose parent is not packages/foo, so it is refused.
  if (!safe_path_element(package.version) ||
      destination.lexically_normal().parent_path() != parent.lexically_normal())
    return mod_fail(error, "package version cannot name a folder: " + package.version);
  return true;
}

// Steps after the staging folder exists; the caller removes it on failure.
bool publish(ModPackageManager &store, std::span<const uint8_t> archive,
             const std::vector<ZipEntry> &entries, const fs::path &staging, ModPackage &package,
             std::string *error) {
  // The id and version come from the manifest, so the destination is not known until the archive
  // has been expanded into staging.
  if (!expand(archive, entries, staging, error)) return false;
  if (!ModPackageManager::read_manifest(staging / "manifest.toml", package, error)) return false;
  fs::path destination;
  if (!destination_for(store.root, package, destination, error)) return false;
  std::error_code ec;
  bool taken = false;
  if (!probe(destination, taken, ec))
    return mod_fail(error, "cannot create package directory: " + ec.message());
  // This has to be checked before the rename, because on POSIX systems renaming a folder onto an
  // existing empty one succeeds and replaces it.
  if (taken) return mod_fail(error, "package version is already installed");
  // Just the parent is made here; the last element must stay absent, since the rename itself
  // brings it into being.
  if (!make_folders(destination.parent_path(), "cannot create package directory: ", error)) return false;
  // Staging lies below the same root as the destination, so the finished folder can be moved as a
  // whole instead of copied file by file.
  fs::rename(staging, destination, ec);
  if (ec) return mod_fail(error, "cannot publish installed package: " + ec.message());
  move_paths(package, staging, destination);
  return true;
}

} // namespace

// `packages`, `id` and `version` are touched only after publishing has succeeded, so a failed
// install leaves the maps and the caller's strings as they were. Both output pointers may be null.
bool ModPackageManager::install_archive(const fs::path &archive, std::string *id,
                                        std::string *version, std::string *error) {
  std::vector<uint8_t> bytes;
  if (!read_file(archive, bytes, error)) return false;
  std::vector<ZipEntry> entries;
  if (!zip_read_directory(bytes, entries, error)) return false;
  if (!has_root_manifest(entries))
    return mod_fail(error, "archive root does not contain manifest.toml");
  if (!make_folders(root / ".staging", "cannot create install staging root: ", error)) return false;
  std::error_code ec;
  // The name is derived from the archive's bytes, so the same archive leads to the same folder
  // each time, and a second install of it meets the first one's folder in the probe below.
  const fs::path staging =
      root / ".staging" / ("install-" + std::to_string(crc32_compute(bytes.data(), bytes.size())));
  bool taken = false;
  if (!probe(staging, taken, ec))
    return mod_fail(error, "cannot create staging directory: " + ec.message());
  if (taken)
    return mod_fail(error, "install staging path already exists; remove " + staging.string());
  fs::create_directory(staging, ec);
  if (ec) return mod_fail(error, "cannot create staging directory: " + ec.message());
  // Held while it is filled: only a killed install's folder is abandoned.
  const int hold = plat_folder_hold(staging.c_str());
  // The result is not returned here on purpose of order: the new, still empty folder has to go
  // first, and the negative hold makes `published` false below.
  if (hold < 0) mod_fail(error, "cannot create staging directory: " + std::generic_category().message(errno));
  ModPackage package;
  const bool published = hold >= 0 && publish(*this, bytes, entries, staging, package, error);
  // The folder is deleted while the hold is still in place, so the start-up sweep, which has to
  // gain the hold first, does not work on it at the same time.
  if (!published) fs::remove_all(staging, ec);
  plat_folder_release(hold);
  if (!published) return false;
  // Both texts must be copied out before the package is moved into the map.
  if (id) *id = package.id;
  if (version) *version = package.version;
  // std::move is only a cast; the move happens inside the assignment, after both keys have been
  // read from `package`.
  packages[package.id][package.version] = std::move(package);
  return true;
}

} // namespace VantrelixV4
