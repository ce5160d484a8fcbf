// Runs the hooks of the committed plan's plugins.
#include "mods/runtime/mod_plugin_api.h"

#include "mods/registry/registry.h"
#include "mods/runtime/runtime_mods.h"

namespace {

// The ids must be known before the launcher resolves anything.
[[maybe_unused]] const bool s_builtins_registered = (psx_register_builtin_speed_plugins(), psx_register_builtin_pgxp_plugin(), true);

template <typename Invoke> void each_plan_plugin(Invoke invoke) {
  const VantrelixV4::RuntimeMods &rt = VantrelixV4::state();
  if (!rt.initialized || !rt.plan.ok) return;
  for (const auto &plugin : rt.plan.plugins) invoke(plugin.id);
}

} // namespace

void mod_runtime_activate_plugins(void) { each_plan_plugin(VantrelixV4::mod_invoke_activation_plugin); }

void mod_runtime_vblank_plugins(void) { each_plan_plugin(VantrelixV4::mod_invoke_vblank_plugin); }
