// Services of other subsystems that the machine boot and shutdown call.
#pragma once

#include "core/types/types.h"
#include "mods/runtime/runtime.h"
#include "savestate/rewind/rewind.h"
#include "savestate/selfcheck/selfcheck.h"

// Only named here; users that reach into it include core/cpu/cpu.h.
typedef struct CPUState CPUState;

PSX_EXTERN_C_BEGIN

// The last precise slice's exit (core keeps them beside precise_slice.h's).
extern u32 g_slice_exit_iter;
extern u32 g_slice_exit_dispatchable;
extern u32 g_slice_exit_dirty;
extern u32 g_slice_exit_in_text;
extern u32 g_slice_exit_want;

PSX_EXTERN_C_END
