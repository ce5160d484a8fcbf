// The mod runtime's side of the core's table: the machine calls the entry
// and sector hooks through it.
#include "core/hooks/mod_runtime.h"
#include "mods/runtime/runtime_parts.h"

namespace VantrelixV4 {

namespace {

// SEAM: mod_plugins replaces this
void no_vblank_work() {}
// SEAM: mod_widescreen replaces this
int no_margin() { return 0; }

const ModRuntimeHooks s_hooks = {
    .on_dispatch = mod_runtime_entry_hook,
    .on_vblank = no_vblank_work,
    .patch_disc_sector = mod_runtime_sector_hook,
    .widescreen_x_margin = no_margin,
};

} // namespace

void mod_runtime_hooks_attach() { mod_runtime_hooks_install(&s_hooks); }

} // namespace VantrelixV4
