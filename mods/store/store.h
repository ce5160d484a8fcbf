// The installed mod packages of one mods root and the player's choices
// about them:
//   packages/<id>/<version>/manifest.toml (+ payload files)  one version
//   state.toml                                                 the choices
//   .staging/install-<n>/                                      an install,
//                                                              held while it runs
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "mods/package/package.h"

namespace VantrelixV4 {

// Option id to value text.
using ModValues = std::map<std::string, std::string>;

struct ModFeatureSelection {
  bool enabled = false;
  bool enabled_set = false; // false: the feature's default applies
  ModValues values{};
};

struct ModSelection {
  bool enabled = false; // the state of a legacy-style package
  std::string version;  // empty: the newest installed version
  ModValues values;     // package-level values of a legacy-style package
  std::map<std::string, ModFeatureSelection> features;
};

// Package id to version text to package; no id maps to an empty map.
using ModPackageVersions = std::map<std::string, ModPackage>;
using ModPackageMap = std::map<std::string, ModPackageVersions>;

struct ModResolution; // mods/resolve/resolve.h

// Not safe for concurrent use. Every fallible operation returns false and
// puts its message into `error` when that is not null.
class ModPackageManager {
 public:
  explicit ModPackageManager(std::filesystem::path mods_root = {});

  // Starts over at another root with empty maps.
  void set_root(std::filesystem::path mods_root);
  // Rebuilds `packages` from the disk; `selections` stays.
  bool scan(std::string *error);
  // Rebuilds `selections` from state.toml (none when the file is absent).
  bool load_state(std::string *error);
  // Replaces state.toml with `selections`; a failed save keeps the old file.
  bool save_state(std::string *error) const;
  // Deletes one version that no enabled choice still needs.
  bool remove_version(const std::string &id, const std::string &version, std::string *error);
  // Installs one package version from a ZIP archive, all or nothing.
  bool install_archive(const std::filesystem::path &archive, std::string *id,
                       std::string *version, std::string *error);

  // Edits of the player's choices in memory: each applies its whole change
  // or leaves the package's selection as it was.
  bool set_enabled(const std::string &id, bool enabled, std::string *error);
  bool select_version(const std::string &id, const std::string &version, std::string *error);
  bool set_option(const std::string &id, const std::string &option, const std::string &value,
                  std::string *error);
  bool set_feature_enabled(const std::string &id, const std::string &feature, bool enabled,
                           std::string *error);
  bool set_feature_option(const std::string &id, const std::string &feature,
                          const std::string &option, const std::string &value,
                          std::string *error);

  // The version the player's choice stands for, and views of it.
  const ModPackage *selected_package(const std::string &id) const;
  const ModFeature *selected_feature(const std::string &id, const std::string &feature) const;
  bool feature_enabled(const std::string &id, const std::string &feature) const;
  std::string feature_option_value(const std::string &id, const std::string &feature,
                                   const std::string &option) const;

  // The one checked plan the choices stand for on this game, executable and
  // disc image (SHA-256 texts; empty when unreadable). Changes nothing.
  ModResolution resolve(const std::string &game_id, const std::string &exe_sha256,
                        const std::string &disc_sha256) const;

  static bool read_manifest(const std::filesystem::path &path, ModPackage &out,
                            std::string *error);

  std::filesystem::path root;
  ModPackageMap packages;
  std::map<std::string, ModSelection> selections;
};

// The installed version a selection stands for: the chosen version text
// exactly, or the newest when none is chosen; null when not installed.
const ModPackage *find_selected(const ModPackageMap &packages, const std::string &id,
                                const ModSelection &selection);

// One synthetic "legacy" feature and nothing else.
bool is_legacy_style(const ModPackage &package);

// Whether a feature of the selected version is on: a legacy feature follows
// the package switch, else the player's choice once set, else its default.
bool feature_enabled(const ModSelection &selection, const ModFeature &feature);

// Removes the staging folders below `mods_root` that a killed install left
// (none that an install still holds); returns how many went.
int remove_abandoned_installs(const std::filesystem::path &mods_root);

} // namespace VantrelixV4
