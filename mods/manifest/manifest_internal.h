// Private to mods/manifest.
// Shared by the manifest reader's files: every rule throws
// std::runtime_error with the player's message, which read_manifest turns
// into its result.
#pragma once

#include <initializer_list>
#include <string>

#include <toml.hpp>

#include "mods/package/package.h"

namespace VantrelixV4::manifest {

struct Manifest {
  const toml::value &doc;
  ModPackage &package;
  bool legacy; // no [[feature]] key: one synthetic "legacy" feature
};

[[noreturn]] void refuse(const std::string &message);
void require_format(const ModPackage &package, int32_t version, const char *message);

// Key reads beyond config's toml_fields: an optional string (a wrong type
// is the library's error) and a string that falls back on any other type.
std::string opt_string(const toml::value &table, const std::string &key,
                       const std::string &fallback);
std::string string_or(const toml::value &table, const std::string &key,
                      const std::string &fallback);
// The array of an optional [[key]], or null when the key is absent.
const toml::array *entry_tables(const toml::value &doc, const std::string &key);
// Refuses the first key of `table` not in `allowed` with `message` + key.
void only_keys(const toml::value &table, std::initializer_list<const char *> allowed,
               const std::string &message);
// The entry's owning feature: "legacy" in a legacy-style package.
std::string entry_feature(const Manifest &m, const toml::value &table);
// An integer option of `feature`, or null.
const ModOption *integer_option(const ModPackage &package, const std::string &feature,
                                const std::string &id);
// min + addend and max + addend fit the encoding without overflow.
bool range_fits(const ModOption &option, int64_t addend, ModValueEncoding encoding);

void read_package_keys(Manifest &m);
void read_features(Manifest &m);
void read_options(Manifest &m);
void read_constraints(Manifest &m);
// The when_option/when_value/when keys of one entry, checked against the
// options of `feature`; `entry` names the entry kind in messages.
void read_conditions(const toml::value &table, const ModPackage &package,
                     const std::string &feature, ModConditions &conditions,
                     const std::string &entry);
// Copies the condition that sorts first into when_option/when_value.
void copy_first_condition(const ModConditions &conditions, std::string &option,
                          std::string &value);
void read_patches(Manifest &m);
void read_patch_fields(const ModPackage &package, const toml::value &table, ModPatch &patch);
void read_overlays(Manifest &m);
void read_plugins(Manifest &m);
void read_derived_discs(Manifest &m);

} // namespace VantrelixV4::manifest
