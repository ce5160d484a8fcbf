// Plan-wide checks on gathered contributions: shapes, byte collisions,
// guard disagreements, overlays, plugins and derived discs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/resolve/plan_conflicts.h"
#include "mods/resolve/plan_resources.h"

using namespace VantrelixV4;
using Bytes = std::vector<uint8_t>;
using Write = ModResolution::Write;
using Overlay = ModResolution::Overlay;

namespace {

// A write that replaces each guarded byte: `replace` is as long as `expected` and the field list
// is empty.
Write full(const std::string &package, uint64_t address, Bytes expected, Bytes replace,
           ModPatchTarget target = ModPatchTarget::main_exe) {
  return {target, address, std::move(expected), std::move(replace), {}, package, "f"};
}

// A write that guards more bytes than it changes. `replace` stays empty, and each field gives an
// offset from `address` and the bytes to put there.
Write sparse(const std::string &package, uint64_t address, Bytes expected,
             std::vector<Write::Field> fields) {
  return {ModPatchTarget::main_exe, address, std::move(expected), {}, std::move(fields), package,
          "f"};
}

Overlay overlay(const std::string &package, ModPatchTarget target, uint64_t offset, Bytes bytes) {
  return {target, offset, std::move(bytes), "", "", package, "f"};
}

// Collects the diagnostic texts for comparison with the errors. A collision shows up in both
// lists, while a badly shaped write shows up in the errors alone.
std::vector<std::string> messages(const ModResolution &plan) {
  std::vector<std::string> out;
  for (const ModResolution::Diagnostic &d : plan.diagnostics) out.push_back(d.message);
  return out;
}

TEST(PlanResources, NamesAndHex) {
  // A range excludes its end, so the single byte 31 is 0x1f-0x20.
  EXPECT_EQ(byte_resource(ModPatchTarget::disc_user, 31), "disc_user:0x1f-0x20");
  EXPECT_EQ(byte_resource(ModPatchTarget::main_exe, 0x80010000), "main_exe:0x80010000-0x80010001");
  // The end is 2^64, which no longer fits in uint64_t. Plain addition would wrap and print 0x0.
  EXPECT_EQ(byte_resource(ModPatchTarget::disc_raw, UINT64_MAX),
            "disc_raw:0xffffffffffffffff-0x10000000000000000");
  EXPECT_EQ(hex_bytes({}), "");
  EXPECT_EQ(hex_bytes({0x00, 0xab, 0x0f}), "00ab0f");
}

struct WriteCase {
  const char *name;
  std::vector<Write> writes;
  // The number of writes left once duplicates are merged and losers are dropped.
  size_t kept;
  std::vector<std::string> errors;
};

// At 0x101, a guards 2 and writes 4. A write by b with the same pair there is kept beside it,
// since it adds the byte at 0x102; one that writes 5 collides and is dropped. In the guard case, a
// changes only 0x100 and b only 0x101, but they expect 3 and 6 at 0x102, and both cannot be true
// of the same image.
TEST(PlanConflicts, WritesAgainstEachOther) {
  const std::vector<WriteCase> cases = {
      {"identical writes merge",
       {full("a", 0x100, {1, 2}, {3, 4}), full("b", 0x100, {1, 2}, {3, 4})}, 1, {}},
      {"equal value on a common byte",
       {full("a", 0x100, {1, 2}, {3, 4}), full("b", 0x101, {2, 7}, {4, 8})}, 2, {}},
      {"different value on a common byte",
       {full("a", 0x100, {1, 2}, {3, 4}), full("b", 0x101, {2, 7}, {5, 8})}, 1,
       {"b/f collides at main_exe:0x101-0x102 with a/f"}},
      {"guards disagree outside the owned bytes",
       {sparse("a", 0x100, {1, 2, 3}, {{0, {9}}}), sparse("b", 0x100, {1, 2, 6}, {{1, {9}}})}, 1,
       {"b/f has an incompatible guard at main_exe:0x102-0x103 with a/f"}},
      {"sparse fields matching a full write",
       {full("a", 0x100, {1, 2, 3, 4}, {5, 6, 7, 8}),
        sparse("b", 0x100, {1, 2, 3, 4}, {{1, {6}}, {3, {8}}})}, 2, {}},
      {"other targets never meet",
       {full("a", 0x100, {1}, {2}), full("b", 0x100, {9}, {3}, ModPatchTarget::disc_user)}, 2, {}},
  };
  for (const WriteCase &c : cases) {
    ModResolution plan;
    plan.writes = c.writes;
    check_plan_conflicts(plan);
    EXPECT_EQ(plan.writes.size(), c.kept) << c.name;
    EXPECT_EQ(plan.errors, c.errors) << c.name;
    // Each conflict has to appear as a diagnostic with the same text and in the same order as its
    // error.
    EXPECT_EQ(messages(plan), c.errors) << c.name;
    EXPECT_EQ(plan.writes.front(), c.writes.front()) << c.name; // the earlier one stays
  }
}

TEST(PlanConflicts, ConflictNamesBothOwners) {
  ModResolution plan;
  // The guards agree and only the replacements differ, 1 against 2, so this is a collision and not
  // a guard conflict.
  plan.writes = {full("a", 0x10, {0}, {1}), full("b", 0x10, {0}, {2})};
  // A second feature name makes the owners distinct. "bgaf" then shows the later claimant first
  // and the one it ran into second.
  plan.writes[1].feature = "g";
  check_plan_conflicts(plan);
  ASSERT_EQ(plan.diagnostics.size(), 1u);
  const ModResolution::Diagnostic &d = plan.diagnostics[0];
  EXPECT_EQ(d.resource, "main_exe:0x10-0x11");
  EXPECT_EQ(d.package + d.feature + d.other_package + d.other_feature, "bgaf");
  EXPECT_TRUE(d.concerns("a", "f"));
  EXPECT_TRUE(d.concerns("b", "g"));
  // b takes part with g and not with f, so matching the package alone is not enough.
  EXPECT_FALSE(d.concerns("b", "f"));
}

// Each case breaks one rule on the shape of a write. The guard may not be empty, and the
// replacement either matches its length or is left to fields. Fields are non-empty, in order,
// apart from each other and inside the guard. In the last case, the end of the guard is 2^64,
// which wraps to 0.
TEST(PlanConflicts, BadlyShapedWritesAreRefused) {
  const std::vector<std::pair<const char *, Write>> cases = {
      {"short replace", full("x", 0, {1, 2}, {3})},
      {"empty guard", full("x", 0, {}, {})},
      {"replace beside fields", {ModPatchTarget::main_exe, 0, {1, 2}, {3, 4}, {{0, {5}}}, "x", "f"}},
      {"field outside the guard", sparse("x", 0, {1, 2}, {{1, {5, 6}}})},
      {"fields out of order", sparse("x", 0, {1, 2, 3}, {{2, {5}}, {0, {6}}})},
      {"overlapping fields", sparse("x", 0, {1, 2, 3}, {{0, {5, 6}}, {1, {6}}})},
      {"empty field", sparse("x", 0, {1, 2}, {{0, {}}})},
      {"guard past the address space", full("x", UINT64_MAX - 1, {1, 2}, {3, 4})},
  };
  for (const auto &[name, write] : cases) {
    ModResolution plan;
    // Several of these writes would also collide with a at address 0; "short replace" puts 3 where
    // a puts 2. Only the shape error is expected, so bad shapes have to be removed before writes
    // are compared.
    plan.writes = {full("a", 0, {1}, {2}), write};
    check_plan_conflicts(plan);
    EXPECT_EQ(plan.errors, std::vector<std::string>{"x/f: resolver emitted invalid write"}) << name;
    EXPECT_EQ(plan.writes.size(), 1u) << name;
    EXPECT_TRUE(plan.diagnostics.empty()) << name;
  }
}

TEST(PlanConflicts, Overlays) {
  const ModPatchTarget user = ModPatchTarget::disc_user;
  ModResolution plan;
  // w puts 7 and 8 at bytes 100 and 101. The raw write at 100 puts 9 there, but belongs to another
  // target and stops no overlay.
  plan.writes = {full("w", 100, {0, 0}, {7, 8}, user), full("r", 100, {0}, {9}, ModPatchTarget::disc_raw)};
  plan.overlays = {overlay("o", user, 98, {1, 1, 7, 9}),   // byte 101 differs from the write
                   overlay("p", user, 98, {1, 1, 7}),      // agrees with the write
                   overlay("q", user, 98, {1, 1, 7}),      // the same as p: merged
                   overlay("s", user, 99, {1, 7}),         // agrees with p where they meet
                   overlay("t", user, 97, {5, 2})};        // byte 98 differs from p
  check_plan_conflicts(plan);
  // o holds 9 at byte 101 (0x65) where w writes 8. t starts at 97, so its second byte, 2, lands on
  // 98 (0x62), where p holds 1.
  EXPECT_EQ(plan.errors, (std::vector<std::string>{"o/f collides at disc_user:0x65-0x66 with w/f",
                                                   "t/f collides at disc_user:0x62-0x63 with p/f"}));
  // o and t are refused and q is merged into p. s overlaps p at 99 and 100 with equal bytes, but
  // covers another range and is kept.
  ASSERT_EQ(plan.overlays.size(), 2u);
  EXPECT_EQ(plan.overlays[0].package, "p");
  EXPECT_EQ(plan.overlays[1].package, "s");
}

TEST(PlanConflicts, PluginsAndDerivedDiscs) {
  ModResolution plan;
  // A repeat by the same owner merges silently. A claim on x.one by b is a collision, even though
  // both ask for the same plugin.
  plan.plugins = {{"x.one", "a", "f"}, {"x.one", "a", "f"}, {"x.one", "b", "f"}, {"x.two", "b", "f"}};
  // Derived discs are not merged like plugins: each entry counts, so the message lists a twice.
  plan.derived_discs = {{"vcdiff", {}, "", 1, "", "a"}, {"vcdiff", {}, "", 1, "", "a"},
                        {"vcdiff", {}, "", 1, "", "b"}};
  check_plan_conflicts(plan);
  EXPECT_EQ(plan.errors,
            (std::vector<std::string>{"more than one derived-disc provider is active: a, a, b",
                                      "b/f collides at plugin:x.one with a/f"}));
  // Only the plugin collision has a diagnostic; the derived-disc error belongs to no single pair
  // of owners.
  ASSERT_EQ(plan.diagnostics.size(), 1u);
  EXPECT_EQ(plan.diagnostics[0].resource, "plugin:x.one");
  EXPECT_EQ(plan.plugins, (std::vector<ModResolution::Plugin>{{"x.one", "a", "f"},
                                                              {"x.two", "b", "f"}}));
}

} // namespace
