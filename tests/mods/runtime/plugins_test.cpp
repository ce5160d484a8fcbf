// The committed plan's plugins: the built-in enhancements with the option
// texts they read, the activation and vblank hooks, the function-entry
// registry and the guest interface of plugin code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/bus/bus.h"
#include "core/gte/gte.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "gpu/gpu_texture_correction.h"
#include "gpu/ws/gpu_ws_config.h"
#include "mods/registry/registry.h"
#include "mods/runtime/mod_plugin_api.h"
#include "mods/runtime/runtime_mods.h"

using namespace VantrelixV4;

namespace {

// What the plugins handed to the setters, one text per call.
std::vector<std::string> s_calls;

// Adds one text such as "load 16 0", which lets a test compare the number of calls, their order
// and both arguments in a single vector comparison.
int record_two(const char *name, u32 a, u32 b) {
  s_calls.push_back(std::string(name) + " " + std::to_string(a) + " " + std::to_string(b));
  return 1;
}
int record_one(u32) { return 1; }
int record_aspect(u32, u32) { return 1; }

// Only the load and disc setters leave a trace in s_calls. The others just return 1, so a call to
// one of them would go unnoticed by these tests. The lambdas capture nothing, which is what lets
// them become plain function pointers.
const ModSetterHooks kRecording = {
    .fixed_display_aspect = record_aspect,
    .adaptive_display_aspect = record_aspect,
    .native_vblank_rate = record_one,
    .frame_interpolation = record_one,
    .frame_interpolation_blend = record_one,
    .auto_skip_fmv = record_one,
    .load_acceleration = [](u32 m, u32 r) { return record_two("load", m, r); },
    .disc_speed = [](u32 d, u32 b) { return record_two("disc", d, b); },
    .controller_mode_override = record_aspect,
};

class Plugins : public ::testing::Test {
 protected:
  void SetUp() override {
    s_calls.clear();
    mod_setter_hooks_install(&kRecording);
  }
  void TearDown() override {
    // The setter table, the runtime hooks and the state are global. Without this the next test
    // would find this test's plan and the recording setters still in place.
    mod_setter_hooks_install(nullptr);
    mod_runtime_hooks_install(nullptr);
    state() = RuntimeMods();
  }

  // A committed, ok plan holding the plugin, and its package with the given
  // option values of `feature`.
  void commit(const std::string &plugin, const std::string &package, const std::string &feature,
              const ModValues &values) {
    // Plugins are appended to the plan, so several calls build up an order, while the package
    // record of the same id is replaced. A test that wants a single plugin must reset state()
    // before calling again.
    RuntimeMods &rt = state();
    ModPackage p;
    p.id = package;
    p.version = "1.0.0";
    p.features.push_back({.id = feature, .name = feature});
    // Each value also gets a declared option of the same id, so the package and the selection
    // agree on which options exist.
    for (const auto &[id, value] : values) p.options.push_back({.feature = feature, .id = id});
    rt.manager.packages[package]["1.0.0"] = p;
    rt.manager.selections[package].features[feature] = {.enabled = true, .enabled_set = true, .values = values};
    rt.plan.plugins.push_back({.id = plugin, .package = package, .feature = feature});
    // Both flags are set because the hooks run only when the runtime is initialised and the plan
    // is ok. HooksRunInPlanOrderOnlyForAnOkPlan clears each in turn.
    rt.plan.ok = rt.initialized = true;
  }
};

TEST_F(Plugins, BuiltInsAreRegisteredBeforeMain) {
  // The test registers none of these ids itself, so finding them shows that registration needs no
  // call from it. Their vblank hook is null: they act on activation alone.
  for (const char *id : {"psx.fast-loading", "psx.cd-speed", "psx.pgxp"}) {
    EXPECT_TRUE(mod_plugin_registered(id)) << id;
    EXPECT_EQ(registered_plugins().at(id).vblank, nullptr) << id;
  }
  EXPECT_FALSE(mod_register_activation_plugin("psx.fast-loading", [] {})) << "the first hook stays";
}

TEST_F(Plugins, SpeedPluginsReadTheirOptionTexts) {
  struct Case {
    const char *plugin, *package, *feature;
    ModValues values;
    const char *call;
  };
  const char *load = "psx.enhancement.fast-loading", *disc = "psx.enhancement.cd-speed";
  // A multiplier is read as a whole positive number: a leading blank and plus are accepted, but
  // trailing characters, zero, a negative or a number too large for 32 bits give 4. 2000 passes
  // without a cap. Flags match exactly "true", so "TRUE" leaves 8 in force while "true" sends 0.
  // For the disc, instant sends 0 with a budget of 32 unless one is given; without instant the
  // budget is sent as 0.
  const Case cases[] = {
      {"psx.fast-loading", load, "fast-loading", {{"multiplier", "16"}}, "load 16 0"},
      {"psx.fast-loading", load, "fast-loading", {{"multiplier", "8x"}}, "load 4 0"},
      {"psx.fast-loading", load, "fast-loading", {{"multiplier", "0"}}, "load 4 0"},
      {"psx.fast-loading", load, "fast-loading", {{"multiplier", "-3"}}, "load 4 0"},
      {"psx.fast-loading", load, "fast-loading", {{"multiplier", " +12"}}, "load 12 0"},
      {"psx.fast-loading", load, "fast-loading", {{"multiplier", "12 "}}, "load 4 0"},
      {"psx.fast-loading", load, "fast-loading", {{"multiplier", "99999999999"}}, "load 4 0"},
      {"psx.fast-loading", load, "fast-loading", {{"multiplier", "2000"}}, "load 2000 0"},
      {"psx.fast-loading", load, "fast-loading", {}, "load 4 0"},
      {"psx.fast-loading", load, "fast-loading", {{"uncapped", "TRUE"}, {"multiplier", "8"}}, "load 8 0"},
      {"psx.fast-loading", load, "fast-loading", {{"uncapped", "true"}, {"multiplier", "8"}}, "load 0 0"},
      {"psx.cd-speed", disc, "cd-speed", {{"instant", "true"}}, "disc 0 32"},
      {"psx.cd-speed", disc, "cd-speed", {{"instant", "true"}, {"instant_budget", "64"}}, "disc 0 64"},
      {"psx.cd-speed", disc, "cd-speed", {{"instant", "false"}, {"multiplier", "8"}}, "disc 8 0"},
      {"psx.cd-speed", disc, "cd-speed", {{"instant_budget", "64"}}, "disc 4 0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.plugin) + " " + c.call);
    // commit() appends, so without this reset the plugin of the previous case would be activated
    // again and s_calls would hold more than one text.
    state() = RuntimeMods();
    s_calls.clear();
    commit(c.plugin, c.package, c.feature, c.values);
    mod_runtime_activate_plugins();
    EXPECT_EQ(s_calls, std::vector<std::string>{c.call});
  }
}

TEST_F(Plugins, PrecisePluginTurnsBothCorrectionsOnWhateverTheCpuMode) {
  for (const char *cpu_mode : {"false", "true"}) {
    SCOPED_TRACE(cpu_mode);
    state() = RuntimeMods();
    gte_geometry_correction_set(0);
    gpu_texture_correction_set(0);
    // The mode is first set to the opposite of the option: for "false" strcmp gives 0 and the mode
    // starts at 1. The plugin must therefore write the mode in both cases, not just when turning
    // it on.
    pgxp_set_cpu_mode(!std::strcmp(cpu_mode, "false"));
    commit("psx.pgxp", "psx.enhancement.pgxp", "pgxp", {{"cpu_mode", cpu_mode}});
    mod_runtime_activate_plugins();
    EXPECT_TRUE(gte_geometry_correction_enabled());
    EXPECT_TRUE(gpu_texture_correction_enabled());
    EXPECT_EQ(pgxp_cpu_mode() != 0, std::strcmp(cpu_mode, "true") == 0);
  }
  // These three settings live outside RuntimeMods, so TearDown does not reset them and the test
  // has to.
  gte_geometry_correction_set(0);
  gpu_texture_correction_set(0);
  pgxp_set_cpu_mode(0);
}

std::string s_order;

TEST_F(Plugins, HooksRunInPlanOrderOnlyForAnOkPlan) {
  // One name may carry both an activation and a vblank hook, since the two are registered by
  // separate calls that both succeed.
  ASSERT_TRUE(mod_register_activation_plugin("test.first", [] { s_order += "a1 "; }));
  ASSERT_TRUE(mod_register_vblank_plugin("test.first", [] { s_order += "v1 "; }));
  ASSERT_TRUE(mod_register_vblank_plugin("test.second", [] { s_order += "v2 "; }));
  // The plan order is second, unknown, first, the reverse of the registration order. Activation
  // gives "a1 " because test.second has no such hook, then vblank gives "v2 v1 ". The unregistered
  // name is passed over without stopping those after it.
  commit("test.second", "test.pkg", "f", {});
  commit("test.unknown", "test.pkg", "f", {});
  commit("test.first", "test.pkg", "f", {});
  mod_runtime_hooks_attach();
  struct Case {
    const char *name;
    bool initialized, ok;
    const char *order;
  };
  const Case cases[] = {
      {"committed", true, true, "a1 v2 v1 "},
      {"plan not ok", true, false, ""},
      {"runtime not initialised", false, true, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    state().initialized = c.initialized;
    state().plan.ok = c.ok;
    s_order.clear();
    mod_runtime_activate_plugins();
    mod_runtime_on_vblank(); // as the GPU's vertical blank calls it
    EXPECT_EQ(s_order, c.order);
  }
}

TEST_F(Plugins, OptionValueNeedsRoomForTheTextAndItsEnd) {
  commit("test.first", "test.pkg", "f", {{"name", "seven77"}});
  struct Case {
    const char *name;
    const char *package, *feature, *option;
    u32 size;
    int result;
    const char *text;
  };
  // The text has seven characters and needs eight bytes with its end. At size 7 it is not cut
  // short: the call returns 0 and leaves an empty text, as it does for unknown or null names.
  const Case cases[] = {
      {"length + 1", "test.pkg", "f", "name", 8, 1, "seven77"},
      {"length", "test.pkg", "f", "name", 7, 0, ""},
      {"unknown option", "test.pkg", "f", "other", 32, 0, ""},
      {"unknown package", "test.none", "f", "name", 32, 0, ""},
      {"null option", "test.pkg", "f", nullptr, 32, 0, ""},
      {"null package", nullptr, "f", "name", 32, 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    char buffer[32];
    // The filler makes an empty result meaningful: it can be read only if the call itself wrote a
    // terminator at the start.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(psx_mod_option_value(c.package, c.feature, c.option, buffer, c.size), c.result);
    EXPECT_STREQ(buffer, c.text);
  }
  // With size 0 there is no room even for the terminator, so the buffer must stay as it was. A
  // null buffer fails too, whatever size is claimed.
  char untouched = 'x';
  EXPECT_EQ(psx_mod_option_value("test.pkg", "f", "name", &untouched, 0), 0);
  EXPECT_EQ(untouched, 'x') << "a size of 0 writes nothing";
  EXPECT_EQ(psx_mod_option_value("test.pkg", "f", "name", nullptr, 8), 0);

  state().plan.ok = false;
  char buffer[32] = "stale";
  EXPECT_EQ(psx_mod_option_value("test.pkg", "f", "name", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "") << "no ok plan, no values";
}

std::vector<std::string> s_entries;

TEST_F(Plugins, FunctionEntryCallbacksByAddress) {
  // The callbacks are plain function pointers without captures, so they report through the
  // file-level s_entries. The letter tells which of them ran.
  const ModFunctionEntryCallback note_a = [](CPUState *, u32 address) {
    s_entries.push_back("a@" + std::to_string(address));
  };
  const ModFunctionEntryCallback note_b = [](CPUState *, u32 address) {
    s_entries.push_back("b@" + std::to_string(address));
  };
  struct Case {
    const char *name;
    const char *plugin;
    u32 address;
    ModFunctionEntryCallback callback;
    int result;
  };
  // The key is the pair of name and address: either may repeat with a different partner, but the
  // same pair is refused even with another callback. Address 0, an empty or null name and a null
  // callback are refused as well.
  const Case cases[] = {
      {"first", "test.a", 0x80010000u, note_a, 1},
      {"the same name and address again", "test.a", 0x80010000u, note_b, 0},
      {"the same name elsewhere", "test.a", 0x80020000u, note_a, 1},
      {"another name at the same address", "test.b", 0x80010000u, note_b, 1},
      {"address 0", "test.c", 0, note_a, 0},
      {"empty name", "", 0x80030000u, note_a, 0},
      {"null name", nullptr, 0x80030000u, note_a, 0},
      {"null callback", "test.c", 0x80030000u, nullptr, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(psx_mod_register_function_entry_plugin(c.plugin, c.address, c.callback), c.result) << c.name;

  CPUState cpu{};
  // Two names share 0x80010000 and run in registration order, a then b. The refused note_b under
  // test.a adds no second "b@" entry. Nothing was accepted for 0x80030000, and a null CPU state
  // suppresses the callback that does exist at 0x80020000.
  psx_mod_function_entry(&cpu, 0x80010000u);
  psx_mod_function_entry(&cpu, 0x80030000u);
  psx_mod_function_entry(nullptr, 0x80020000u);
  EXPECT_EQ(s_entries, (std::vector<std::string>{"a@" + std::to_string(0x80010000u), "b@" + std::to_string(0x80010000u)}));
}

TEST_F(Plugins, GuestAccessesGoThroughTheBus) {
  const u32 address = 0x80012340u;
  // The word 0x11223344 becomes 0x1122EF01 after the half store, which keeps 0xEF01, and
  // 0xFF22EF01 after the byte store at offset 3, which keeps 0xFF. Memory is little-endian, so
  // offset 1 then reads 0xEF.
  psx_mod_write_word(address, 0x11223344u);
  psx_mod_write_half(address, 0xABCDEF01u);
  psx_mod_write_byte(address + 3, 0x1FFu);
  EXPECT_EQ(psx_mod_read_word(address), 0xFF22EF01u) << "only the low bits of each store";
  EXPECT_EQ(psx_mod_read_half(address + 2), 0xFF22u);
  EXPECT_EQ(psx_mod_read_byte(address + 1), 0xEFu);

  // An instruction written by a plugin must not run from a stale translation.
  const u32 code = 0xA0056780u;
  // The page must start without a mark, or the check after the write would prove nothing. The mask
  // turns the uncached address into the RAM offset that the dirty map uses.
  EXPECT_FALSE(dirty_ram_is_dirty(code & PSX_RAM_MASK));
  psx_mod_write_code_word(code, 0x24020001u);
  EXPECT_EQ(psx_read_word(code), 0x24020001u);
  EXPECT_TRUE(dirty_ram_is_dirty(code & PSX_RAM_MASK));

  // Each mask checks region and alignment together: the low four bits must be 0 for 16 bytes, the
  // low twelve for 4096. The general block lies in the 1 MiB at 0x9F000000, the DMA block in the
  // one at 0x80F00000.
  const u32 block = psx_mod_alloc_guest_memory(64, 16);
  EXPECT_EQ(block & 0xFFF0000Fu, 0x9F000000u);
  const u32 dma = psx_mod_alloc_gpu_dma_memory(64, 4096);
  EXPECT_EQ(dma & 0xFFF00FFFu, 0x80F00000u);
  EXPECT_EQ(psx_mod_alloc_guest_memory(16, 3), 0u) << "alignment not a power of two";

  EXPECT_EQ(psx_mod_game_started(), 0);
  mod_runtime_hooks_attach();
  gpu_ws_set_margin_override(37);
  EXPECT_EQ(psx_mod_widescreen_x_margin(), 37);
  // The override is a global setting outside the fixture, so the 37 is replaced before other tests
  // run.
  gpu_ws_set_margin_override(-1);
}

} // namespace
