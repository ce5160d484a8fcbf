// Rewind's, the self-check's and the slot menu's entries in the machine's hooks.
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "savestate/menu/menu.h"
#include "savestate/rewind/rewind_panel.h"
#include "savestate/rewind/rewind_state.h"
#include "savestate/selfcheck/selfcheck.h"


// Gathers the polls, overlay images and redraw tests of three features into one constant table and
// hands its address to rewind_hooks_install. The table has static storage, so the address stays
// valid for the whole run.
static const RewindHooks kService = {
    .selfcheck_poll = selfcheck_run_poll,
    .rewind_poll = rewind_run_poll,
    .selfcheck_enabled = selfcheck_running,
    .rewind_overlay_image = rewind_panel_image,
    .savestate_menu_overlay_image = savestate_menu_image,
    .rewind_slide = rewind_current_slide,
    .rewind_needs_present = rewind_wants_present,
    .savestate_menu_needs_present = savestate_menu_wants_present,
};

extern "C" void rewind_service_install(void) { rewind_hooks_install(&kService); }
