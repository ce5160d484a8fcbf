// [[patch]] tables: guarded writes into the executable or the disc image.
#include "config/toml/toml.h"
#include "mods/manifest/manifest_internal.h"
#include "mods/manifest/manifest.h"

namespace VantrelixV4::manifest {

using namespace toml_fields;

namespace {

// Limits both the end of an executable patch and the sector number of a disc patch.
constexpr int64_t k4GiB = int64_t(1) << 32;

// p.address has two meanings: a guest address for main_exe, and a byte offset into the image for
// the disc targets, read from a different key. "disc" is another spelling of disc_raw.
void read_target(const toml::value &t, ModPatch &p) {
  const std::string target = get_string(t, "target");
  if (target == "main_exe") {
    p.target = ModPatchTarget::main_exe;
    p.address = get_int(t, "address");
    if (p.address < 0) refuse("patch address is negative");
    return;
  }
  if (target == "disc_raw" || target == "disc")
    p.target = ModPatchTarget::disc_raw;
  else if (target == "disc_user")
    p.target = ModPatchTarget::disc_user;
  else
    refuse("patch target must be main_exe, disc_raw, or disc_user");
  p.address = get_int(t, "offset");
  if (p.address < 0) refuse("patch offset is negative");
}

void read_replace_from(const ModPackage &package, const toml::value &t, ModPatch &p) {
  require_format(package, 2, "replace_from requires format_version 2");
  const toml::value &r = toml::find(t, "replace_from");
  only_keys(r, {"option", "encoding", "offset", "addend", "omit_when_default"},
            "replace_from has unknown field: ");
  p.replace_from_option = get_string(r, "option");
  const std::string encoding = get_string(r, "encoding");
  p.replace_from_offset = int_or(r, "offset", 0);
  p.addend = int_or(r, "addend", 0);
  p.omit_when_default = bool_or(r, "omit_when_default", false);
  if (p.replace_from_offset < 0) refuse("replace_from offset must not be negative");
  if (!parse_value_encoding(encoding, p.encoding)) refuse("replace_from encoding is unsupported");
  const bool mips = p.encoding == ModValueEncoding::mips_lui_ori_u32;
  // replace_from itself needs format 2, but these two features raise the requirement to 3.
  if (mips || p.omit_when_default)
    require_format(package, 3, "typed MIPS encodings and omit_when_default require format_version 3");
  const ModOption *option = integer_option(package, p.feature, p.replace_from_option);
  if (!option) refuse("replace_from must reference a same-feature integer option");
  const uint64_t width = encoding_width(p.encoding), length = p.expected.size();
  // Testing the width first keeps length - width from wrapping. A 2-byte value in a 4-byte guard
  // may start at offset 2 at the latest.
  if (width > length || static_cast<uint64_t>(p.replace_from_offset) > length - width)
    refuse("replace_from value exceeds expected byte range");
  if (!range_fits(*option, p.addend, p.encoding))
    refuse("replace_from option range/addend does not fit encoding");
  if (!mips) return;
  // Stricter than the same encoding in a sparse field: here the pair must be the whole guard. It
  // also ensures that the check below has all eight bytes to read.
  if (p.target != ModPatchTarget::main_exe || length != 8 || p.replace_from_offset != 0 ||
      p.addend != 0 || p.address % 4 != 0)
    refuse("typed MIPS LUI/ORI encoding requires one aligned complete main_exe instruction pair "
           "at offset zero without an addend");
  if (!linked_lui_ori(p.expected.data()))
    refuse("typed MIPS encoding guard is not a linked LUI/ORI register pair");
}

// A sector size of zero selects the executable rules. The expected bytes are never empty by the
// time this runs.
void check_location(const ModPatch &p) {
  const int64_t length = static_cast<int64_t>(p.expected.size());
  const int64_t sector = target_sector_size(p.target);
  // The patch must end within the sector it starts in. If the sector size is 2048, 8 bytes at
  // offset 2040 end exactly on the boundary and pass; at 2044 they reach 2052 and are refused.
  if (sector && p.address % sector + length > sector)
    refuse("disc patch may not cross a sector boundary");
  // The end is exclusive, so a patch may finish exactly at 4 GiB: 8 bytes at 0xFFFFFFF8 pass, but
  // at 0xFFFFFFFC they do not. Testing the address alone first means the sum is formed only from a
  // small address.
  if (!sector && (p.address >= k4GiB || p.address + length > k4GiB))
    refuse("main_exe patch exceeds 32-bit guest address space");
  if (sector && p.address / sector >= k4GiB) refuse("disc patch LBA exceeds runtime index range");
}

void read_when_integer(const ModPackage &package, const toml::value &t, ModPatch &p) {
  require_format(package, 4, "when_integer requires format_version 4");
  const toml::value &w = toml::find(t, "when_integer");
  only_keys(w, {"option", "op", "value"}, "when_integer has unknown field: ");
  p.when_integer_option = get_string(w, "option");
  const std::string op = get_string(w, "op");
  p.when_integer_value = get_int(w, "value");
  // The position in this list is cast to ModIntegerPredicateOp below, so the names must stay in
  // the order of its enumerators.
  static const char *const kOps[] = {"eq", "ne", "lt", "le", "gt", "ge"};
  int found = -1;
  for (int i = 0; i < 6; ++i)
    if (op == kOps[i]) found = i;
  if (found < 0) refuse("when_integer op must be eq, ne, lt, le, gt, or ge");
  p.when_integer_op = static_cast<ModIntegerPredicateOp>(found);
  const ModOption *option = integer_option(package, p.feature, p.when_integer_option);
  if (!option) refuse("when_integer must reference a same-feature integer option");
  const int64_t v = p.when_integer_value;
  if (v < option->min || v > option->max) refuse("when_integer value is outside option bounds");
  const bool equality =
      p.when_integer_op == ModIntegerPredicateOp::eq || p.when_integer_op == ModIntegerPredicateOp::ne;
  // eq and ne need a value the option can really take, while the ordering operators accept
  // anything within the bounds. With min 0 and step 5, "eq 7" is refused because 7 leaves a
  // remainder of 2, but "lt 7" is fine. read_integer_option has already ensured that the step is
  // positive.
  if (equality && (static_cast<uint64_t>(v) - static_cast<uint64_t>(option->min)) %
                          static_cast<uint64_t>(option->step) !=
                      0)
    refuse("when_integer equality value is not selectable");
  p.has_when_integer = true;
}

// The order of steps matters: the feature, target and expected bytes are filled in first because
// the replacement readers check against them. `index` becomes the order when the entry gives none.
ModPatch read_patch(const Manifest &m, const toml::value &t, int64_t index) {
  const ModPackage &package = m.package;
  ModPatch p;
  p.feature = entry_feature(m, t);
  if (!find_feature(package, p.feature)) refuse("patch references unknown feature");
  read_target(t, p);
  if (!parse_hex_bytes(get_string(t, "expected"), p.expected) || p.expected.empty())
    refuse("patch expected must be non-empty hex");
  const int ways = int(has(t, "replace")) + int(has(t, "replace_from")) + int(has(t, "fields"));
  if (ways != 1) refuse("patch requires exactly one of replace, replace_from, or fields");
  if (has(t, "replace")) {
    // A literal replacement covers the whole guard, byte for byte. For example, expected "00 11"
    // accepts "22 33" but not "22".
    if (!parse_hex_bytes(get_string(t, "replace"), p.replace) ||
        p.replace.size() != p.expected.size())
      refuse("patch expected/replace must be equal-length non-empty hex");
  } else if (has(t, "replace_from")) {
    read_replace_from(package, t, p);
  } else {
    read_patch_fields(package, t, p);
  }
  check_location(p);
  p.order = int_or(t, "order", index);
  read_conditions(t, package, p.feature, p.conditions, "patch");
  copy_first_condition(p.conditions, p.when_option, p.when_value);
  // This test is kept apart from p.conditions, so a patch may carry both kinds.
  if (has(t, "when_integer")) read_when_integer(package, t, p);
  return p;
}

} // namespace

// Entries are read in manifest order and counted from 0, so a third patch without an order of its
// own gets 2.
void read_patches(Manifest &m) {
  const toml::array *patches = entry_tables(m.doc, "patch");
  if (!patches) return;
  int64_t index = 0;
  for (const toml::value &t : *patches) m.package.patches.push_back(read_patch(m, t, index++));
}

} // namespace VantrelixV4::manifest
