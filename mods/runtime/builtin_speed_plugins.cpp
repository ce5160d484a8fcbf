// The built-in fast-loading and disc-speed enhancements.
#include "mods/runtime/mod_plugin_api.h"

#include "mods/registry/registry.h"
#include "mods/runtime/builtin_options.h"

namespace {

using VantrelixV4::builtin_option_on;
using VantrelixV4::builtin_option_positive;

// Options are looked up by package and feature together, so these pairs must match the owners that
// declare them.
constexpr const char *kLoadPackage = "psx.enhancement.fast-loading";
constexpr const char *kLoadFeature = "fast-loading";
constexpr const char *kDiscPackage = "psx.enhancement.cd-speed";
constexpr const char *kDiscFeature = "cd-speed";

void builtin_fast_loading_activate() {
  // Multiplier 0 runs loads uncapped.
  if (builtin_option_on(kLoadPackage, kLoadFeature, "uncapped")) {
    // Returns straight after, or the multiplier call below would replace the uncapped setting.
    psx_mod_set_load_acceleration(0, 0);
    return;
  }
  // The helper yields only values above 0, so "0" or "fast" gives 4 and cannot turn into the
  // uncapped case.
  psx_mod_set_load_acceleration((u32)builtin_option_positive(kLoadPackage, kLoadFeature, "multiplier", 4), 0);
}

void builtin_cd_speed_activate() {
  // Divisor 0 reads instantly, within a budget.
  if (builtin_option_on(kDiscPackage, kDiscFeature, "instant")) {
    // The budget goes with divisor 0 only; the call below passes 0 for it.
    psx_mod_set_disc_speed(0, (u32)builtin_option_positive(kDiscPackage, kDiscFeature, "instant_budget", 32));
    return;
  }
  psx_mod_set_disc_speed((u32)builtin_option_positive(kDiscPackage, kDiscFeature, "multiplier", 4), 0);
}

} // namespace

void psx_register_builtin_speed_plugins(void) {
  VantrelixV4::mod_register_activation_plugin("psx.fast-loading", builtin_fast_loading_activate);
  VantrelixV4::mod_register_activation_plugin("psx.cd-speed", builtin_cd_speed_activate);
}
