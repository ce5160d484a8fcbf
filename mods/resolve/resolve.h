// One mod plan for one game, executable and disc: the taking-part packages
// in dependency order and everything they contribute, checked against each
// other. A plain value: copyable, movable, comparable field by field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mods/package/package.h"
#include "mods/store/store.h"

namespace VantrelixV4 {

struct ModResolution {
  // A guarded write: `expected` must be present at `address` first. A full
  // write owns every byte of `replace`; a sparse one (empty `replace`) owns
  // only its fields, sorted, disjoint and inside the guard.
  struct Write {
    struct Field {
      uint64_t offset = 0; // from the write's address
      std::vector<uint8_t> bytes;
      bool operator==(const Field &) const = default;
    };
    ModPatchTarget target = ModPatchTarget::main_exe;
    uint64_t address = 0;
    std::vector<uint8_t> expected{};
    std::vector<uint8_t> replace{};
    std::vector<Field> fields{};
    std::string package{};
    std::string feature{};
    bool operator==(const Write &) const = default;
  };

  // Payload bytes laid over one disc view, held in the plan.
  struct Overlay {
    ModPatchTarget target = ModPatchTarget::disc_user;
    uint64_t offset = 0;
    std::vector<uint8_t> bytes;
    std::string sha256;
    std::string expected_sha256; // the stock bytes' hash; empty: unchecked
    std::string package;
    std::string feature;
    bool operator==(const Overlay &) const = default;
  };

  struct Plugin {
    std::string id;
    std::string package;
    std::string feature;
    bool operator==(const Plugin &) const = default;
  };

  // Recipe for a whole replacement disc image.
  struct DerivedDisc {
    std::string kind;
    std::filesystem::path patch_path;
    std::string patch_sha256;
    uint64_t output_size = 0;
    std::string output_sha256;
    std::string package;
    bool operator==(const DerivedDisc &) const = default;
  };

  // A later owner's contribution refused in favour of an earlier one's.
  struct Diagnostic {
    std::string message{};
    std::string resource{};
    std::string package{};
    std::string feature{};
    std::string other_package{};
    std::string other_feature{};
    // Whether either owner is exactly this package and feature.
    bool concerns(const std::string &package_id, const std::string &feature_id) const;
    bool operator==(const Diagnostic &) const = default;
  };

  bool ok = false;
  std::string fingerprint; // SHA-256 of the plan's canonical text; empty unless ok
  // Records of the manager that resolved the plan; valid while its package
  // map is unchanged.
  std::vector<const ModPackage *> packages;
  std::vector<Write> writes;
  std::vector<Overlay> overlays;
  std::vector<DerivedDisc> derived_discs;
  std::vector<Plugin> plugins;
  std::vector<Diagnostic> diagnostics; // empty in an ok plan
  std::vector<std::string> errors;
  bool operator==(const ModResolution &) const = default;
};

// What a built-in resolver sees besides its own package and selection;
// valid for the duration of the call.
struct ModBuiltinResolverContext {
  const std::map<std::string, const ModPackage *> &packages;
  const std::map<std::string, ModSelection> &selections;
};

// Appends its writes to the plan's writes; false for failure.
using ModBuiltinResolver = std::function<bool(
    const ModPackage &package, const ModSelection &selection,
    const ModBuiltinResolverContext &context, std::vector<ModResolution::Write> &writes,
    std::vector<std::string> &errors)>;

} // namespace VantrelixV4
