// The savestate entries of the machine's hooks.
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "savestate/container/container.h"
#include "savestate/requests/requests.h"

// Routes the machine's poll and capture hooks to their implementations; the hooks receive a
// pointer to this static table.
static const SavestateHooks kService = {
    .savestate_poll = savestate_run_poll,
    .boot_state_trigger_capture = boot_state_run_capture,
};

extern "C" void savestate_service_install(void) { savestate_hooks_install(&kService); }
