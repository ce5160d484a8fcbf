// The play-time hooks the machine calls into the mod runtime.
#include "mods/runtime/mod_plugin_api.h"
#include "mods/runtime/runtime_mods.h"
#include "mods/runtime/runtime_parts.h"

#include "gpu/ws/gpu_ws_config.h"

namespace {

int widescreen_x_margin() { return psx_ws_x_margin(); }

ModRuntimeHooks s_hooks = {
    .on_dispatch = nullptr,
    .on_vblank = mod_runtime_vblank_plugins,
    .patch_disc_sector = VantrelixV4::mod_runtime_sector_hook,
    .widescreen_x_margin = widescreen_x_margin,
};

} // namespace

// Dispatches reach the entry hook only when the plan has writes for it to
// check and make: without mods they cost nothing.
void mod_runtime_hooks_attach(void) {
  s_hooks.on_dispatch = VantrelixV4::state().plan.writes.empty() ? nullptr : VantrelixV4::mod_runtime_entry_hook;
  mod_runtime_hooks_install(&s_hooks);
}
