// Private to savestate/selfcheck.
// The window machine's steps shared by its files.
#pragma once

#include "savestate/selfcheck/selfcheck_state.h"

PSX_EXTERN_C_BEGIN

void selfcheck_free_snapshot(void);
// Ends the current window with the reason and schedules the next one.
void selfcheck_cancel(const char *reason);

PSX_EXTERN_C_END
