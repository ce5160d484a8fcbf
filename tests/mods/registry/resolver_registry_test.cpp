// The built-in resolver registry: mod identifiers only, never replaced.
#include <gtest/gtest.h>

#include <string>

#include "mods/registry/mod_resolvers.h"

using namespace VantrelixV4;

namespace {

// Gives each test the registry as it found it.
class ResolverRegistry : public ::testing::Test {
 protected:
  // The registry is one map shared by the whole process. It is copied here and assigned back
  // afterwards, which also drops the entries that a test added.
  void SetUp() override { saved_ = builtin_resolvers(); }
  void TearDown() override { builtin_resolvers() = saved_; }
  std::map<std::string, ModBuiltinResolver> saved_;
};

// Builds a resolver that ignores its inputs and adds no writes. Its result is the only thing that
// tells two of them apart, so a later call shows which one the registry kept.
ModBuiltinResolver returning(bool result) {
  return [result](const ModPackage &, const ModSelection &, const ModBuiltinResolverContext &,
                  std::vector<ModResolution::Write> &, std::vector<std::string> &) {
    return result;
  };
}

TEST_F(ResolverRegistry, FirstResolverStays) {
  ASSERT_TRUE(mod_register_builtin_resolver("test.resolver", returning(true)));
  EXPECT_FALSE(mod_register_builtin_resolver("test.resolver", returning(false)));
  EXPECT_FALSE(mod_register_builtin_resolver("Test.Resolver", returning(true)));
  // An empty resolver is refused without leaving an entry under its name.
  EXPECT_FALSE(mod_register_builtin_resolver("test.empty", nullptr));
  EXPECT_FALSE(builtin_resolvers().contains("test.empty"));

  const ModPackage package;
  const ModSelection selection;
  const std::map<std::string, const ModPackage *> packages;
  const std::map<std::string, ModSelection> selections;
  std::vector<ModResolution::Write> writes;
  std::vector<std::string> errors;
  // at() throws for a missing name, so this also proves that the entry exists. True can only come
  // from the first resolver, since the refused one would return false.
  EXPECT_TRUE(builtin_resolvers().at("test.resolver")(package, selection, {packages, selections},
                                                      writes, errors));
}

// A plan can be copied, moved and compared by its contents, and a new one starts out as not ok and
// empty.
TEST(ModResolutionModel, PlainValue) {
  ModResolution fresh;
  EXPECT_FALSE(fresh.ok);
  EXPECT_TRUE(fresh.fingerprint.empty() && fresh.writes.empty() && fresh.errors.empty());

  ModResolution plan;
  plan.ok = true;
  plan.writes.push_back({.address = 0x80010000, .expected = {1}, .replace = {2},
                         .package = "a", .feature = "f"});
  plan.diagnostics.push_back({.message = "m", .resource = "plugin:x", .package = "b",
                              .feature = "g", .other_package = "a", .other_feature = "f"});
  ModResolution copy;
  // Assigning to an existing plan takes another path than constructing from one, so the copy is
  // declared first.
  copy = plan;
  EXPECT_EQ(copy, plan);
  ModResolution moved = std::move(copy);
  EXPECT_EQ(moved, plan);
  copy = plan; // a moved-from plan takes a new value
  EXPECT_EQ(copy, plan);

  const ModResolution::Diagnostic &d = plan.diagnostics.front();
  EXPECT_TRUE(d.concerns("b", "g"));
  EXPECT_TRUE(d.concerns("a", "f"));
  // Package and feature have to match as a pair from the same side. "a" and "g" both occur in the
  // finding, but belong to different owners.
  EXPECT_FALSE(d.concerns("a", "g"));
}

} // namespace
