/*
 * Parses version texts, orders them and tests them against a dependency clause. version_satisfies
 * builds on compare_semver, which parses both texts on each call and falls back to plain text
 * order if either is invalid.
 */
#include "mods/version/version.h"

#include <charconv>

namespace VantrelixV4 {

namespace {

// Digits only, base 10, no overflow; leading zeros allowed.
bool read_number(const std::string &text, int64_t &out) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  // from_chars alone would accept a leading minus and stop quietly at the first other character;
  // the loop above rules out both, which leaves overflow to be caught by `ec`.
  const auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && stop == text.data() + text.size();
}

int sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

} // namespace

SemanticVersion parse_semver(const std::string &text) {
  SemanticVersion v;
  std::string core = text;
  // The split is at the first dash: "1.2.0-rc-1" gives core "1.2.0" and pre-release "rc-1".
  const size_t dash = text.find('-');
  if (dash != std::string::npos) {
    v.prerelease = text.substr(dash + 1);
    core = text.substr(0, dash);
  }
  const size_t dot1 = core.find('.');
  // Each early return leaves `valid` false, though fields read so far keep their values, so
  // callers must check `valid` before using them.
  if (dot1 == std::string::npos || !read_number(core.substr(0, dot1), v.major)) return v;
  const size_t dot2 = core.find('.', dot1 + 1);
  if (dot2 == std::string::npos || !read_number(core.substr(dot1 + 1, dot2 - dot1 - 1), v.minor))
    return v;
  const size_t dot3 = core.find('.', dot2 + 1);
  const size_t patch_end = dot3 == std::string::npos ? core.size() : dot3;
  if (!read_number(core.substr(dot2 + 1, patch_end - dot2 - 1), v.patch)) return v;
  v.valid = dot3 == std::string::npos || dot3 + 1 == core.size();
  return v;
}

int compare_semver(const std::string &a, const std::string &b) {
  const SemanticVersion x = parse_semver(a), y = parse_semver(b);
  if (!x.valid || !y.valid) return sign(a.compare(b));
  if (x.major != y.major) return x.major < y.major ? -1 : 1;
  if (x.minor != y.minor) return x.minor < y.minor ? -1 : 1;
  if (x.patch != y.patch) return x.patch < y.patch ? -1 : 1;
  // Exactly one side is a pre-release here, and the one without is newer: 1.0.0 against 1.0.0-rc
  // gives 1.
  if (x.prerelease.empty() != y.prerelease.empty()) return x.prerelease.empty() ? 1 : -1;
  // Digits are not read as numbers in this part, so "rc10" sorts before "rc9".
  return sign(x.prerelease.compare(y.prerelease));
}

bool version_satisfies(const std::string &version, const std::string &requirement) {
  if (requirement.empty() || requirement == "*") return true;
  const auto starts = [&](const char *op) { return requirement.rfind(op, 0) == 0; };
  // The two-character operators must be tried first; otherwise ">=1.0.0" would match ">" and leave
  // "=1.0.0" as the version.
  if (starts(">=")) return compare_semver(version, requirement.substr(2)) >= 0;
  if (starts("<=")) return compare_semver(version, requirement.substr(2)) <= 0;
  if (starts(">")) return compare_semver(version, requirement.substr(1)) > 0;
  if (starts("<")) return compare_semver(version, requirement.substr(1)) < 0;
  if (starts("^")) {
    const std::string base = requirement.substr(1);
    const SemanticVersion v = parse_semver(version), b = parse_semver(base);
    // "^1.2.0" accepts 1.2.0 and 1.9.3 but refuses 1.1.9 and 2.0.0. Major 0 gets no special
    // treatment: "^0.2.0" accepts 0.9.0.
    return v.valid && b.valid && v.major == b.major && compare_semver(version, base) >= 0;
  }
  return version == requirement;
}

} // namespace VantrelixV4
