// One installed mod package version as its manifest declares it, after the
// manifest reader has validated and normalised it, with the lookups and
// value rules every user of the records shares.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace VantrelixV4 {

// Stored as 32-bit integers in this order; the manifest text is the name.
enum class ModPatchTarget : int32_t { main_exe, disc_raw, disc_user };
enum class ModValueEncoding : int32_t { u8, u16le, u32le, mips_lui_ori_u32 };
enum class ModIntegerPredicateOp : int32_t { eq, ne, lt, le, gt, ge };
enum class ModOptionType : int32_t { boolean, choice, integer };
enum class ModConstraintKind : int32_t { ordered_integer, requires_feature };
enum class ModOrderDirection : int32_t { nondecreasing, nonincreasing };

// Option id to value text, in byte order of the ids.
using ModConditions = std::map<std::string, std::string>;

struct ModAuthorLink {
  std::string name;
  std::string url;
};

struct ModTarget {
  std::string game_id;
  std::string exe_sha256;
  std::string disc_sha256;
};

struct ModRequirement {
  std::string id;
  std::string version = "*";
};

struct ModFeature {
  std::string id{};
  std::string name{};
  std::string author{};
  std::string description{};
  std::string group = "General";
  bool default_enabled = false;
  bool legacy = false;
};

struct ModChoice {
  std::string value;
  std::string label;
};

// Values are text: "true"/"false", a choice's value, or canonical decimal.
struct ModOption {
  std::string feature{};
  std::string id{};
  std::string label{};
  std::string description{};
  std::string group = "General";
  ModOptionType type = ModOptionType::boolean;
  std::string default_value{};
  int64_t min = 0;
  int64_t max = 0;
  int64_t step = 1;
  std::vector<ModChoice> choices{};
  std::string disabled_by{};
};

struct ModConstraint {
  std::string feature;
  ModConstraintKind kind = ModConstraintKind::ordered_integer;
  ModOrderDirection direction = ModOrderDirection::nondecreasing;
  std::vector<std::string> options;
  std::string requires_feature;
  std::string requires_option;
  std::string requires_value;
};

struct ModPatchField {
  int64_t offset = 0;
  std::vector<uint8_t> replace;
  std::string option;
  ModValueEncoding encoding = ModValueEncoding::u8;
  int64_t addend = 0;
};

// One guarded write: `expected` must be present before the new bytes go in.
// Exactly one of `replace`, `replace_from_option` and `fields` is used.
struct ModPatch {
  std::string feature;
  ModPatchTarget target = ModPatchTarget::main_exe;
  int64_t address = 0;
  std::vector<uint8_t> expected;
  std::vector<uint8_t> replace;
  std::string replace_from_option;
  ModValueEncoding encoding = ModValueEncoding::u8;
  int64_t replace_from_offset = 0;
  int64_t addend = 0;
  bool omit_when_default = false;
  std::string when_option;
  std::string when_value;
  ModConditions conditions;
  bool has_when_integer = false;
  std::string when_integer_option;
  ModIntegerPredicateOp when_integer_op = ModIntegerPredicateOp::eq;
  int64_t when_integer_value = 0;
  std::vector<ModPatchField> fields;
  int64_t order = 0;
};

struct ModOverlay {
  std::string feature;
  ModPatchTarget target = ModPatchTarget::disc_raw;
  int64_t offset = 0;
  std::filesystem::path path;
  std::string sha256;
  std::string expected_sha256;
  uint64_t size = 0;
  ModConditions conditions;
  bool has_when_feature = false;
  std::string when_feature_package;
  std::string when_feature_feature;
  bool when_feature_enabled = true;
  int64_t order = 0;
};

struct ModPlugin {
  std::string feature;
  std::string id;
  ModConditions conditions;
  int64_t order = 0;
};

struct ModDerivedDisc {
  std::string kind = "vcdiff";
  std::filesystem::path patch_path{};
  std::string patch_sha256{};
  int64_t output_size = 0;
  std::string output_sha256{};
  std::string when_option{};
  std::string when_value{};
  ModConditions conditions{};
};

struct ModPackage {
  int32_t format_version = 0;
  std::string id;
  std::string version;
  std::string name;
  std::string author;
  std::vector<ModAuthorLink> author_links;
  std::string description;
  std::string license;
  std::string source_name;
  std::string source_url;
  std::string resolver = "declarative";
  std::string save_compatibility = "shared";
  std::filesystem::path directory;
  std::vector<ModTarget> targets;
  std::vector<ModRequirement> dependencies;
  std::vector<std::string> conflicts;
  std::vector<ModFeature> features;
  std::vector<ModOption> options;
  std::vector<ModConstraint> constraints;
  std::vector<ModPatch> patches;
  std::vector<ModOverlay> overlays;
  std::vector<ModPlugin> plugins;
  std::vector<ModDerivedDisc> derived_discs;
};

// The failure result of every fallible mod operation: puts `message` into
// `*error` when `error` is given and returns false.
bool mod_fail(std::string *error, const std::string &message);

// 1 to 96 bytes of a-z, 0-9, "-", "." and "_", not beginning or ending
// with ".".
bool valid_mod_id(const std::string &text);
// Exactly 64 bytes of 0-9 and a-f.
bool valid_sha256_text(const std::string &text);

// The first match, or null.
const ModFeature *find_feature(const ModPackage &package, const std::string &id);
const ModOption *find_option(const ModPackage &package, const std::string &feature,
                             const std::string &id);

// Whether `value` is a value text the option can hold.
bool valid_option_value(const ModOption &option, const std::string &value);

// Decimal int64 text in canonical form only: "7", "-12", "0"; not "+7",
// "007", "-0", " 7" or "1e3".
bool parse_canonical_int64(const std::string &text, int64_t &out);

// Encoded values: bytes a value takes and the largest it may be.
unsigned encoding_width(ModValueEncoding encoding);
int64_t encoding_max(ModValueEncoding encoding);
// Eight guard bytes holding LUI r, imm then ORI r, r, imm (r not 0),
// little-endian.
bool linked_lui_ori(const uint8_t *bytes);

// 2,352 for disc_raw, 2,048 for disc_user, 0 for main_exe.
int64_t target_sector_size(ModPatchTarget target);

} // namespace VantrelixV4
