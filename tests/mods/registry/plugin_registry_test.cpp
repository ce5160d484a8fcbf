// The plugin registry: one hook of each kind per id, first registration
// kept, ids checked as mod identifiers, and the C entry points.
#include <gtest/gtest.h>

#include <string>

#include "mods/registry/registry.h"

using namespace VantrelixV4;

namespace {

int s_calls = 0;
void first_hook() { s_calls += 1; }
void second_hook() { s_calls += 100; }

// Gives each test the registry as it found it, whatever it registered.
class PluginRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = registered_plugins();
    s_calls = 0;
  }
  void TearDown() override { registered_plugins() = saved_; }
  std::map<std::string, RegisteredPlugin> saved_;
};

TEST_F(PluginRegistry, FirstRegistrationStays) {
  ASSERT_TRUE(mod_register_activation_plugin("test.fast-loading", first_hook));
  EXPECT_FALSE(mod_register_activation_plugin("test.fast-loading", second_hook));
  mod_invoke_activation_plugin("test.fast-loading");
  EXPECT_EQ(s_calls, 1);

  // The vblank slot of the same id is still free.
  EXPECT_TRUE(mod_plugin_registered("test.fast-loading"));
  EXPECT_TRUE(mod_register_vblank_plugin("test.fast-loading", second_hook));
  EXPECT_TRUE(mod_plugin_registered("test.fast-loading"));
  mod_invoke_vblank_plugin("test.fast-loading");
  EXPECT_EQ(s_calls, 101);

  // Unknown ids and empty slots call nothing.
  mod_invoke_vblank_plugin("test.unknown");
  ASSERT_TRUE(mod_register_vblank_plugin("test.only-vblank", first_hook));
  mod_invoke_activation_plugin("test.only-vblank");
  EXPECT_EQ(s_calls, 101);
  EXPECT_FALSE(mod_plugin_registered("test.unknown"));
}

TEST_F(PluginRegistry, IdsMustBeModIdentifiers) {
  const struct {
    std::string id;
    bool accepted;
  } cases[] = {
      {".lead", false},     {"trail.", false},          {"Upper", false},
      {"a space", false},   {"", false},                {std::string(97, 'a'), false},
      {std::string(96, 'a'), true}, {"ok_1-2.x", true},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(mod_register_activation_plugin(c.id, first_hook), c.accepted) << c.id;
    EXPECT_EQ(mod_plugin_registered(c.id), c.accepted) << c.id;
  }
  EXPECT_FALSE(mod_register_vblank_plugin("test.null-hook", nullptr));
  EXPECT_FALSE(mod_plugin_registered("test.null-hook"));
}

TEST_F(PluginRegistry, CEntryPoints) {
  EXPECT_EQ(psx_mod_register_activation_plugin(nullptr, first_hook), 0);
  EXPECT_EQ(psx_mod_register_vblank_plugin(nullptr, first_hook), 0);
  EXPECT_EQ(psx_mod_register_activation_plugin("test.c-plugin", first_hook), 1);
  EXPECT_EQ(psx_mod_register_activation_plugin("test.c-plugin", second_hook), 0);
  EXPECT_EQ(psx_mod_register_vblank_plugin("test.c-plugin", second_hook), 1);
  EXPECT_EQ(psx_mod_register_vblank_plugin("Bad", second_hook), 0);
}

} // namespace
