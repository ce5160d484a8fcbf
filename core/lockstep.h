// Lockstep shadow compare: the mode and replay flags the timing paths test.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

extern s32 g_ls_mode;          // 0 off, 1 record, 2 replay
extern s32 g_ls_replay_active; // 1 while a replay runs

PSX_EXTERN_C_END
