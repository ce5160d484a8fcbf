/*
 * Checks that the option values named by a constraint run in order, comparing each with the one
 * before it and stopping at the first pair that fails. Values come through the caller's reader as
 * text and must parse as integers.
 */
#include "mods/version/version.h"

namespace VantrelixV4 {

namespace {

std::string option_name(const ModPackage &package, const ModConstraint &constraint,
                        const std::string &id) {
  const ModOption *option = find_option(package, constraint.feature, id);
  // An id with no matching option stands in for its own label in the message.
  return option ? option->label : id;
}

} // namespace

bool constraint_satisfied(const ModPackage &package, const ModConstraint &constraint,
                          const ModValueReader &read, std::string *error) {
  if (constraint.kind != ModConstraintKind::ordered_integer) return false;
  const bool up = constraint.direction == ModOrderDirection::nondecreasing;
  // A list of fewer than two options holds without reading a value.
  for (size_t i = 1; i < constraint.options.size(); ++i) {
    const std::string &earlier_id = constraint.options[i - 1], &later_id = constraint.options[i];
    int64_t earlier = 0, later = 0;
    if (!parse_canonical_int64(read(earlier_id), earlier) ||
        !parse_canonical_int64(read(later_id), later)) {
      if (error) *error = "constraint references a non-integer value";
      return false;
    }
    // Equal neighbours pass: for nondecreasing, 1, 2, 2 holds, while 1, 3, 2 fails at the pair 3
    // and 2.
    if (up ? earlier > later : earlier < later) {
      if (error)
        *error = option_name(package, constraint, earlier_id) +
                 (up ? " must be less than or equal to " : " must be greater than or equal to ") +
                 option_name(package, constraint, later_id);
      return false;
    }
  }
  return true;
}

} // namespace VantrelixV4
