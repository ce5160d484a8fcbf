/*
 * Pins down how version text is parsed, ordered and matched against requirements, mostly through
 * tables of cases. The parser is looser than the SemVer standard in places, and the tables record
 * where. The last tests cover constraint_satisfied, which checks that a list of integer options is
 * in order.
 */
#include "mods/version/version.h"

#include <gtest/gtest.h>

using namespace VantrelixV4;

TEST(Semver, Grammar) {
  // Leading zeros, one trailing dot and an empty pre-release are accepted, while "+b" passes only
  // after a "-", as part of the pre-release. INT64_MAX is the largest number that fits; the twenty
  // nines overflow and make the version invalid. The zeros in the invalid rows are never compared.
  const struct {
    const char *text;
    bool valid;
    int64_t major, minor, patch;
    const char *prerelease;
  } cases[] = {
      {"1.2.3", true, 1, 2, 3, ""},
      {"01.02.03", true, 1, 2, 3, ""},
      {"1.2.3.", true, 1, 2, 3, ""},
      {"1.2.3-rc+b", true, 1, 2, 3, "rc+b"},
      {"1.2.3-", true, 1, 2, 3, ""},
      {"1.2.3-a-b.c", true, 1, 2, 3, "a-b.c"},
      {"9223372036854775807.0.0", true, INT64_MAX, 0, 0, ""},
      {"1.2", false, 0, 0, 0, ""},
      {"1.2.3.4", false, 0, 0, 0, ""},
      {"1..3", false, 0, 0, 0, ""},
      {"v1.2.3", false, 0, 0, 0, ""},
      {"1.2.3+b", false, 0, 0, 0, ""},
      {"99999999999999999999.0.0", false, 0, 0, 0, ""},
      {"1.+2.3", false, 0, 0, 0, ""},
      {" 1.2.3", false, 0, 0, 0, ""},
      {"", false, 0, 0, 0, ""},
  };
  for (const auto &c : cases) {
    const SemanticVersion v = parse_semver(c.text);
    EXPECT_EQ(v.valid, c.valid) << c.text;
    if (!c.valid || !v.valid) continue;
    EXPECT_EQ(v.major, c.major) << c.text;
    EXPECT_EQ(v.minor, c.minor) << c.text;
    EXPECT_EQ(v.patch, c.patch) << c.text;
    EXPECT_EQ(v.prerelease, c.prerelease) << c.text;
  }
}

TEST(Semver, Order) {
  // Numbers compare as numbers, but the pre-release compares as text: "rc.10" sorts before "rc.9"
  // because '1' is less than '9'.
  const struct {
    const char *a, *b;
    int sign;
  } cases[] = {
      {"1.10.0", "1.9.0", 1},       {"1.2.3-beta", "1.2.3", -1}, {"1.2.3-rc.10", "1.2.3-rc.9", -1},
      {"1.2.3-", "1.2.3", 0},       {"01.2.3", "1.2.3", 0},      {"abc", "abd", -1},
      {"2.0.0", "10.0.0", -1},      {"1.2.3", "abc", -1}, // invalid: both compare as text
  };
  for (const auto &c : cases) {
    const int r = compare_semver(c.a, c.b);
    // Reduces the result to -1, 0 or 1, as only its sign matters.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST(Semver, Requirements) {
  // "^" asks for the same major number and at least the given version, also below 1.0.0, so 0.9.0
  // meets ^0.2.0. "=" is no operator, and "*" is a wildcard only when it stands alone: "*.*"
  // matches just the same text.
  const struct {
    const char *version, *requirement;
    bool ok;
  } cases[] = {
      {"1.5.0", "^1.2.0", true},  {"2.0.0", "^1.2.0", false}, {"1.1.0", "^1.2.0", false},
      {"0.9.0", "^0.2.0", true},  {"1.0.0", "=1.0.0", false}, {"1.0.0", "1.0.0", true},
      {"3.0.0", "", true},        {"3.0.0", "*", true},       {"1.0.0", "*.*", false},
      {"*.*", "*.*", true},       {"1.2.0", ">=1.2.0", true}, {"1.1.9", ">=1.2.0", false},
      {"1.2.0", "<=1.2.0", true}, {"1.2.0", ">1.2.0", false}, {"1.2.0-rc", "<1.2.0", true},
      {"0.1.0", ">= 1.0.0", true}, // " 1.0.0" is no version: "0" sorts after " " as text
      {"x", "^x", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(version_satisfies(c.version, c.requirement), c.ok)
        << c.version << " against " << c.requirement;
}

// A package with three integer options and a rule that lists them in order; the tests vary the
// values, the direction and the kind.
class OrderedRule : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *id : {"a", "b", "c"}) {
      ModOption o;
      o.feature = "f";
      o.id = id;
      o.label = std::string("Label ") + id;
      o.type = ModOptionType::integer;
      package.options.push_back(o);
    }
    rule.feature = "f";
    rule.options = {"a", "b", "c"};
  }
  // values is a copy, so looking up an id that is not in it just yields "". A rule that fails
  // without a message returns "", which differs from "ok".
  std::string check(std::map<std::string, std::string> values) {
    std::string error;
    const bool ok = constraint_satisfied(
        package, rule, [&](const std::string &id) { return values[id]; }, &error);
    return ok ? "ok" : error;
  }
  ModPackage package;
  ModConstraint rule;
};

TEST_F(OrderedRule, NamesTheFailingPairByLabel) {
  // Equal neighbours pass: 1, 3, 3 is in order. In the next case 3 is followed by 2, so the
  // message names b and c.
  EXPECT_EQ(check({{"a", "1"}, {"b", "3"}, {"c", "3"}}), "ok");
  EXPECT_EQ(check({{"a", "1"}, {"b", "3"}, {"c", "2"}}),
            "Label b must be less than or equal to Label c");
  // Now the first pair already fails, as 1 is less than 3, and the message names a and b although
  // 3 and 2 would pass.
  rule.direction = ModOrderDirection::nonincreasing;
  EXPECT_EQ(check({{"a", "1"}, {"b", "3"}, {"c", "2"}}),
            "Label a must be greater than or equal to Label b");
  rule.options = {"a", "zz"};
  // An id that names no option stands for itself.
  EXPECT_EQ(check({{"a", "1"}, {"zz", "2"}}), "Label a must be greater than or equal to zz");
}

TEST_F(OrderedRule, NonIntegersAndOtherKinds) {
  EXPECT_EQ(check({{"a", "1"}, {"b", "x"}, {"c", "3"}}), "constraint references a non-integer value");
  // A leading zero is enough for "01" not to count as an integer.
  EXPECT_EQ(check({{"a", "01"}, {"b", "2"}, {"c", "3"}}), "constraint references a non-integer value");
  // This function refuses other kinds of rule without setting an error.
  rule.kind = ModConstraintKind::requires_feature;
  EXPECT_EQ(check({{"a", "1"}, {"b", "2"}, {"c", "3"}}), "");
}
