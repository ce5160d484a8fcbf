// The play-time hooks the machine calls into the mod runtime.
#include "mods/runtime/mod_plugin_api.h"
#include "mods/runtime/runtime_parts.h"

#include "gpu/ws/gpu_ws_config.h"

namespace {

int widescreen_x_margin() { return psx_ws_x_margin(); }

const ModRuntimeHooks s_hooks = {
    .on_dispatch = VantrelixV4::mod_runtime_entry_hook,
    .on_vblank = mod_runtime_vblank_plugins,
    .patch_disc_sector = VantrelixV4::mod_runtime_sector_hook,
    .widescreen_x_margin = widescreen_x_margin,
};

} // namespace

void mod_runtime_hooks_attach(void) { mod_runtime_hooks_install(&s_hooks); }
