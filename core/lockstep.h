// Lockstep shadow compare: the mode and replay flags the timing paths test.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

extern s32 g_ls_mode;          // 0 off, 1 record, 2 replay
extern s32 g_ls_replay_active; // 1 while a replay runs
// Above 0 the bus records nothing.
extern s32 g_ls_suppress_record;

// The bus's recorders: record mode appends the access and returns value;
// replay mode returns the recorded value instead.
u32 ls_read_hook(u32 addr, int size, u32 value);
void ls_write_hook(u32 addr, int size, u32 value);
// An interrupt or exception was delivered.
void ls_note_exception_entry(void);

PSX_EXTERN_C_END
