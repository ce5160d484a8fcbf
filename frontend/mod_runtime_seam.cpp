// SEAM: mod_runtime replaces this file.
#include "frontend/host_savestate.h"

void mod_runtime_on_savestate_loaded(void) {}
