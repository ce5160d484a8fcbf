// Plugins of a package's enabled features: admitted only when registered,
// in plugin order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mods/registry/registry.h"
#include "mods/resolve/plan_plugins.h"
#include "tests/mods/mods_fixture.h"

using namespace VantrelixV4;

namespace {

// Registers two plugins of different kinds, parses a manifest that names them and an unknown one,
// and checks what add_package_plugins admits. The registry is shared by the whole process, so the
// fixture copies it before registering and puts the copy back afterwards. The hook does nothing
// because only the registration matters here.
void hook() {}

std::string plugin(const std::string &feature, const std::string &id, int order) {
  return "[[plugin]]\nfeature = \"" + feature + "\"\nid = \"" + id +
         "\"\norder = " + std::to_string(order) + "\n";
}

class PlanPlugins : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = registered_plugins();
    ASSERT_TRUE(mod_register_activation_plugin("test.first", hook));
    ASSERT_TRUE(mod_register_vblank_plugin("test.second", hook));
  }
  void TearDown() override {
    // Without this the two test ids would stay registered for later tests in the same process.
    registered_plugins() = saved_;
    std::filesystem::remove_all(dir_);
  }
  std::map<std::string, RegisteredPlugin> saved_;
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("psx_plugins_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(PlanPlugins, RegisteredOnlyInOrder) {
  // The entries are out of order on purpose: test.second has order 2 but comes before test.first
  // with order 1. The entry under off has the lowest order and would come first if disabled
  // features counted.
  const std::string tables =
      "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n"
      "[[feature]]\nid = \"off\"\nname = \"Off\"\n" +
      plugin("f", "test.second", 2) + plugin("f", "test.missing", 1) +
      plugin("f", "test.first", 1) + plugin("off", "test.first", 0);
  ModPackage package;
  ASSERT_EQ(mods_test::manifest_error(mods_test::ManifestText{.tables = tables}.text(), &package,
                                      dir_),
            "");
  std::vector<ModResolution::Plugin> plugins;
  std::vector<std::string> errors;
  // An empty selection leaves each feature at its manifest default, so f is on and off stays off.
  add_package_plugins(package, ModSelection{}, plugins, errors);
  EXPECT_EQ(plugins, (std::vector<ModResolution::Plugin>{{"test.first", "demo", "f"},
                                                         {"test.second", "demo", "f"}}));
  // An unregistered plugin adds an error but does not hold back the others of its feature.
  EXPECT_EQ(errors,
            std::vector<std::string>{"demo/f: trusted plugin is unavailable: test.missing"});
}

} // namespace
