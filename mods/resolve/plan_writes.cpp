/*
 * Turns a package's selected patches into writes, in `order`. A write's new bytes come from sparse
 * fields, from one option's value laid over the guard, or from the patch's fixed bytes. Option
 * values go through encoded_value, which checks the range, and then encode_into, which checks the
 * position. A patch may yield no write without an error when it would change nothing, while a
 * failed encoding drops the write and adds a message. Only the plan is built here; no target is
 * touched.
 */
#include "mods/resolve/plan_writes.h"

#include <algorithm>

#include "mods/selection/selection.h"

namespace VantrelixV4 {
namespace {

// The option's value plus `addend` as an integer `encoding` can hold.
bool encoded_value(const std::string &text, int64_t addend, ModValueEncoding encoding,
                   uint32_t &out) {
  int64_t value = 0;
  if (!parse_canonical_int64(text, value) || __builtin_add_overflow(value, addend, &value))
    return false;
  // The range is tested after the addition. With a maximum of 255, "300" with addend -50 passes as
  // 250, while "10" with addend -11 is refused as negative.
  if (value < 0 || value > encoding_max(encoding)) return false;
  out = static_cast<uint32_t>(value);
  return true;
}

// Lays the value over `bytes` at `offset` as the encoding does; a LUI/ORI
// pair takes the high half in the first word's immediate, the low half in
// the second's. False when the encoding does not fit in `bytes`.
bool encode_into(std::vector<uint8_t> &bytes, int64_t offset, ModValueEncoding encoding,
                 uint32_t value) {
  const unsigned width = encoding_width(encoding);
  // The sign test must come first, since a negative offset cast to unsigned becomes huge. A
  // non-negative int64 plus a small width cannot wrap.
  if (offset < 0 || static_cast<uint64_t>(offset) + width > bytes.size()) return false;
  uint8_t *at = bytes.data() + offset;
  if (encoding == ModValueEncoding::mips_lui_ori_u32) {
    // Instruction words are little-endian, so the immediate is the first two bytes of each.
    // 0x80123456 puts 12 80 at 0 and 56 34 at 4; the opcode and register bytes at 2, 3, 6 and 7
    // stay as they were. ORI zero-extends its immediate, so the high half needs no carry
    // adjustment.
    at[0] = static_cast<uint8_t>(value >> 16);
    at[1] = static_cast<uint8_t>(value >> 24);
    at[4] = static_cast<uint8_t>(value);
    at[5] = static_cast<uint8_t>(value >> 8);
    return true;
  }
  // Least significant byte first: 0x1234 in two bytes becomes 34 12.
  for (unsigned i = 0; i < width; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
  return true;
}

bool patch_selected(const ModPackage &package, const ModSelection &selection,
                    const ModPatch &patch) {
  const ModFeature *feature = find_feature(package, patch.feature);
  if (!feature || !feature_enabled(selection, *feature)) return false;
  if (!conditions_match(package, selection, patch.feature, patch.conditions)) return false;
  if (!patch.has_when_integer) return true;
  int64_t value = 0;
  // An option value that is not a canonical integer leaves the patch unselected, without a
  // message.
  if (!parse_canonical_int64(
          effective_option_value(package, selection, patch.feature, patch.when_integer_option),
          value))
    return false;
  const int64_t bound = patch.when_integer_value;
  switch (patch.when_integer_op) {
  case ModIntegerPredicateOp::eq: return value == bound;
  case ModIntegerPredicateOp::ne: return value != bound;
  case ModIntegerPredicateOp::lt: return value < bound;
  case ModIntegerPredicateOp::le: return value <= bound;
  case ModIntegerPredicateOp::gt: return value > bound;
  case ModIntegerPredicateOp::ge: return value >= bound;
  }
  return false;
}

// A replace_from patch's new bytes; false when there is no write.
bool replace_from(const ModPackage &package, const ModSelection &selection,
                  const ModPatch &patch, ModResolution::Write &write,
                  std::vector<std::string> &errors) {
  const std::string text =
      effective_option_value(package, selection, patch.feature, patch.replace_from_option);
  const ModOption *option = find_option(package, patch.feature, patch.replace_from_option);
  // Compares the option text before any encoding, so a default value gives no write and no
  // encoding error.
  if (patch.omit_when_default && option && text == option->default_value) return false;
  uint32_t value = 0;
  // Starting from the guard keeps the bytes around the encoded value unchanged.
  write.replace = patch.expected;
  if (!encoded_value(text, patch.addend, patch.encoding, value) ||
      !encode_into(write.replace, patch.replace_from_offset, patch.encoding, value)) {
    errors.push_back(package.id + "/" + patch.feature +
                     ": could not encode replace_from option " + patch.replace_from_option);
    return false;
  }
  // With omit_when_default, a non-default value keeps its write even if the encoded bytes equal
  // the guard. Without it, a write equal to the guard is dropped.
  return patch.omit_when_default || write.replace != patch.expected;
}

// A sparse patch's fields, without the parts that leave the guard as it is.
bool sparse_fields(const ModPackage &package, const ModSelection &selection,
                   const ModPatch &patch, ModResolution::Write &write,
                   std::vector<std::string> &errors) {
  for (const ModPatchField &field : patch.fields) {
    std::vector<ModResolution::Write::Field> parts;
    if (field.option.empty()) {
      parts.push_back({static_cast<uint64_t>(field.offset), field.replace});
    } else {
      uint32_t value = 0;
      // A scratch copy of the guard for this field alone. encode_into checks the bounds and lays
      // the value, and `part` then cuts out just the bytes the field owns.
      std::vector<uint8_t> bytes = patch.expected;
      if (!encoded_value(effective_option_value(package, selection, patch.feature, field.option),
                         field.addend, field.encoding, value) ||
          !encode_into(bytes, field.offset, field.encoding, value)) {
        errors.push_back(package.id + "/" + patch.feature +
                         ": could not encode sparse field option " + field.option);
        // Gives up the whole write, including fields already gathered from earlier entries.
        return false;
      }
      const auto part = [&](int64_t at, unsigned width) {
        parts.push_back({static_cast<uint64_t>(at),
                         std::vector<uint8_t>(bytes.begin() + at, bytes.begin() + at + width)});
      };
      // A LUI/ORI pair becomes two 2-byte parts, so the write does not own the opcode bytes
      // between them. A field at offset 8 owns 8-9 and 12-13.
      if (field.encoding == ModValueEncoding::mips_lui_ori_u32) {
        part(field.offset, 2);
        part(field.offset + 4, 2);
      } else {
        part(field.offset, encoding_width(field.encoding));
      }
    }
    for (ModResolution::Write::Field &p : parts) {
      // `inside` guards std::equal, which would otherwise read past the guard; a part that reaches
      // beyond it is kept without comparison. Parts are judged singly, so one half of a LUI/ORI
      // pair can be dropped and the other kept.
      const bool inside = p.offset + p.bytes.size() <= patch.expected.size();
      if (inside && std::equal(p.bytes.begin(), p.bytes.end(), patch.expected.begin() + p.offset))
        continue;
      write.fields.push_back(std::move(p));
    }
  }
  // Ascending offsets make the result, and the canonical text built from it, independent of the
  // order in which fields at different offsets are listed.
  std::sort(write.fields.begin(), write.fields.end(),
            [](const auto &a, const auto &b) { return a.offset < b.offset; });
  // False without an error when each part already matches the guard.
  return !write.fields.empty();
}

} // namespace

bool conditions_match(const ModPackage &package, const ModSelection &selection,
                      const std::string &feature, const ModConditions &conditions) {
  // All conditions must hold, and an empty set matches. Values are compared as text, so "01" does
  // not equal "1".
  for (const auto &[option, value] : conditions)
    if (effective_option_value(package, selection, feature, option) != value) return false;
  return true;
}

void add_package_writes(const ModPackage &package, const ModSelection &selection,
                        std::vector<ModResolution::Write> &writes,
                        std::vector<std::string> &errors) {
  std::vector<const ModPatch *> selected;
  for (const ModPatch &patch : package.patches)
    if (patch_selected(package, selection, patch)) selected.push_back(&patch);
  // Stable, so patches with equal `order` keep their manifest order.
  std::stable_sort(selected.begin(), selected.end(),
                   [](const ModPatch *a, const ModPatch *b) { return a->order < b->order; });
  for (const ModPatch *patch : selected) {
    // `replace` stays empty for a sparse write. owned_runs and the canonical text tell the two
    // kinds apart by whether `fields` is empty.
    ModResolution::Write write{.target = patch->target,
                               .address = static_cast<uint64_t>(patch->address),
                               .expected = patch->expected,
                               .replace = {},
                               .fields = {},
                               .package = package.id,
                               .feature = patch->feature};
    bool yields = true;
    // Fields take precedence over replace_from_option, and that over the fixed bytes. A fixed
    // replacement is not compared with the guard, so it yields a write even when the two are
    // equal.
    if (!patch->fields.empty())
      yields = sparse_fields(package, selection, *patch, write, errors);
    else if (!patch->replace_from_option.empty())
      yields = replace_from(package, selection, *patch, write, errors);
    else
      write.replace = patch->replace;
    if (yields) writes.push_back(std::move(write));
  }
}

} // namespace VantrelixV4
