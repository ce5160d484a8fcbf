// Public header of core/types.
// What core/replay's lockstep recorder watches beside its mode, so that a
// compiled function's entry and exit and a delivered exception ask a word
// before they call it. core/replay writes them.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Function lockstep: non-zero while its window is open or a function is
// being recorded.
extern int g_ls_func_on;
// The shadow compare's owner: 0 none, 1 recording, 2 replaying.
extern u8 g_ls_shadow_owner;

// Whether a delivered exception concerns the lockstep recorder.
static inline int psx_ls_watches_exceptions(void) { return g_ls_func_on != 0 || g_ls_shadow_owner != 0; }

PSX_EXTERN_C_END
