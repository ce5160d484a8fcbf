// Public header of core/cpu.
// The recorders' switches that every charge and timed load tests. The
// recorders (core/replay) set them; the CPU's inline paths only read them.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern s32 g_ls_mode;          // 0 off, 1 record, 2 replay
extern s32 g_ls_replay_active; // 1 while a replay runs
// Non-zero while a datashard records a call.
extern s32 g_ds_recording;

PSX_EXTERN_C_END
