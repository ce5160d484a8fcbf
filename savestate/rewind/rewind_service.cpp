// Rewind's and the slot menu's entries in the machine's hooks.
#include "core/hooks/savestate_hooks.h"
#include "savestate/menu/savestate_menu.h"
#include "savestate/rewind/rewind_panel.h"
#include "savestate/rewind/rewind_state.h"

// SEAM: selfcheck replaces this
static void no_selfcheck_poll(CPUState *, u32) {}
// SEAM: selfcheck replaces this
static int selfcheck_off(void) { return 0; }

static const RewindHooks kService = {
    .selfcheck_poll = no_selfcheck_poll,
    .rewind_poll = rewind_run_poll,
    .selfcheck_enabled = selfcheck_off,
    .rewind_overlay_image = rewind_panel_image,
    .savestate_menu_overlay_image = savestate_menu_image,
    .rewind_slide = rewind_current_slide,
    .rewind_needs_present = rewind_wants_present,
    .savestate_menu_needs_present = savestate_menu_wants_present,
};

extern "C" void rewind_service_install(void) { rewind_hooks_install(&kService); }
