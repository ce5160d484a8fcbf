// The play-time hooks the machine calls into the mod runtime.
#include "mods/runtime/mod_plugin_api.h"

#include "gpu/ws/gpu_ws_config.h"

namespace {

// SEAM: mod_runtime replaces this
void no_entry_writes(u32) {}
// SEAM: mod_runtime replaces this
int no_sector_patches(u32, int, u8 *, int) { return 0; }

int widescreen_x_margin() { return psx_ws_x_margin(); }

const ModRuntimeHooks s_hooks = {
    .on_dispatch = no_entry_writes,
    .on_vblank = mod_runtime_vblank_plugins,
    .patch_disc_sector = no_sector_patches,
    .widescreen_x_margin = widescreen_x_margin,
};

} // namespace

void mod_runtime_hooks_attach(void) { mod_runtime_hooks_install(&s_hooks); }
