// Public header of core/types.
// The record and replay modes every guest access asks before it reports to
// the recorders of core/replay, which set them.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern s32 g_ls_mode;          // 0 off, 1 record, 2 replay
extern s32 g_ls_replay_active; // 1 while a replay runs
// Nesting count; above 0 the bus records nothing.
extern s32 g_ls_suppress_record;
// 1 while a datashard call is recorded.
extern s32 g_ds_recording;

PSX_EXTERN_C_END
