// Sparse fields: several literal or option-driven replacements inside one
// patch's guard, none overlapping another.
#include <utility>

#include "config/toml/toml.h"
#include "mods/manifest/manifest_internal.h"
#include "mods/manifest/manifest.h"

namespace VantrelixV4::manifest {

using namespace toml_fields;

namespace {

// A byte range inside the guard: offset and length.
using RelativeRange = std::pair<uint64_t, uint64_t>;

bool overlap(const RelativeRange &a, const RelativeRange &b) {
  // Ranges are half-open, so neighbours do not collide: {0, 2} and {2, 2} are accepted, while {0,
  // 3} and {2, 2} share byte 2.
  return a.first < b.first + b.second && b.first < a.first + a.second;
}

// Reads the dynamic part of a field and returns its width.
uint64_t read_dynamic(const ModPackage &package, const toml::value &f, const ModPatch &p,
                      ModPatchField &field) {
  // A field that has only an encoding or only an addend passes the caller's first test and is
  // refused here.
  if (!has(f, "option") || !has(f, "encoding"))
    refuse("sparse dynamic field requires option and encoding");
  field.option = get_string(f, "option");
  if (!parse_value_encoding(get_string(f, "encoding"), field.encoding))
    refuse("sparse dynamic field encoding is unsupported");
  field.addend = int_or(f, "addend", 0);
  const ModOption *option = integer_option(package, p.feature, field.option);
  if (!option) refuse("sparse dynamic field must reference a same-feature integer option");
  if (!range_fits(*option, field.addend, field.encoding))
    refuse("sparse dynamic field option range/addend does not fit encoding");
  if (field.encoding == ModValueEncoding::mips_lui_ori_u32) {
    const uint64_t at = static_cast<uint64_t>(field.offset);
    const uint32_t guest = static_cast<uint32_t>(static_cast<uint64_t>(p.address) + at);
    // The caller checks the field's bounds only after this returns, so the pair's eight bytes are
    // checked here, before linked_lui_ori reads them. Testing the size first keeps the subtraction
    // from wrapping on a guard shorter than 8.
    const bool fits = p.expected.size() >= 8 && at <= p.expected.size() - 8;
    if (field.addend != 0 || p.target != ModPatchTarget::main_exe || (guest & 3) != 0 || !fits ||
        !linked_lui_ori(p.expected.data() + at))
      refuse("sparse typed MIPS field requires an aligned linked main_exe LUI/ORI guard without an "
             "addend");
  }
  return encoding_width(field.encoding);
}

} // namespace

// Needs p.feature, p.target, p.address and p.expected to be filled in already, since the fields
// are checked against them.
void read_patch_fields(const ModPackage &package, const toml::value &t, ModPatch &p) {
  require_format(package, 4, "sparse patch fields require format_version 4");
  const toml::array &fields = get_array(t, "fields");
  if (fields.empty()) refuse("sparse patch fields must not be empty");
  // Ranges claimed by the fields accepted so far, measured from the start of the guard.
  std::vector<RelativeRange> taken;
  for (const toml::value &f : fields) {
    only_keys(f, {"offset", "replace", "option", "encoding", "addend"},
              "sparse patch field has unknown field: ");
    ModPatchField field;
    field.offset = int_or(f, "offset", 0);
    if (field.offset < 0) refuse("sparse patch field offset must not be negative");
    const bool literal = has(f, "replace"), option = has(f, "option");
    const bool encoding = has(f, "encoding"), addend = has(f, "addend");
    if ((literal && (option || encoding || addend)) || (!literal && !option && !encoding && !addend))
      refuse("sparse patch field requires exactly one of literal replace or option encoding");
    uint64_t width = 0;
    if (literal) {
      if (!parse_hex_bytes(get_string(f, "replace"), field.replace) || field.replace.empty())
        refuse("sparse patch literal field must be non-empty hex");
      width = field.replace.size();
    } else {
      width = read_dynamic(package, f, p, field);
    }
    const uint64_t at = static_cast<uint64_t>(field.offset), length = p.expected.size();
    // Testing the offset first keeps length - at from wrapping. In an 8-byte guard, a 4-byte field
    // at offset 4 fits exactly, while at offset 6 only 2 bytes remain and it is refused.
    if (at > length || width > length - at) refuse("sparse patch field exceeds expected guard");
    std::vector<RelativeRange> ranges;
    // A LUI/ORI pair changes only the 16-bit immediate in the low half of each little-endian
    // instruction word. At offset 0 it claims bytes 0 to 1 and 4 to 5, not all eight.
    if (field.encoding == ModValueEncoding::mips_lui_ori_u32 && !literal)
      ranges = {{at, 2}, {at + 4, 2}};
    else
      ranges = {{at, width}};
    for (const RelativeRange &mine : ranges)
      for (const RelativeRange &earlier : taken)
        if (overlap(mine, earlier)) refuse("sparse patch fields overlap");
    // Added only after the comparison, or the field would collide with itself.
    taken.insert(taken.end(), ranges.begin(), ranges.end());
    p.fields.push_back(field);
  }
}

} // namespace VantrelixV4::manifest
