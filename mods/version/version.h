// Package versions (major.minor.patch with an optional "-" pre-release),
// their order, dependency requirements, and the ordered_integer option rule.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "mods/package/package.h"

namespace VantrelixV4 {

struct SemanticVersion {
  int64_t major = 0;
  int64_t minor = 0;
  int64_t patch = 0;
  std::string prerelease; // everything after the first "-", unchecked
  bool valid = false;
};

SemanticVersion parse_semver(const std::string &text);

// Negative, 0 or positive. Pre-releases sort before their release and
// compare byte by byte; an invalid text makes both compare as plain text.
int compare_semver(const std::string &a, const std::string &b);

// One clause: "", "*", ">=V", "<=V", ">V", "<V", "^V" (same major, not
// older), else the exact version text.
bool version_satisfies(const std::string &version, const std::string &requirement);

// The value text an option holds, by option id.
using ModValueReader = std::function<std::string(const std::string &option_id)>;

// Whether an ordered_integer constraint holds for the values `read` gives;
// on failure `error` (when given) gets the player's message. Any other kind
// is unsatisfied without a message.
bool constraint_satisfied(const ModPackage &package, const ModConstraint &constraint,
                          const ModValueReader &read, std::string *error);

} // namespace VantrelixV4
