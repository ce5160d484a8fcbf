#include "core/lockstep.h"

// SEAM: core-replay replaces this
s32 g_ls_mode = 0;
s32 g_ls_replay_active = 0;
s32 g_ls_suppress_record = 0;

// SEAM: core-replay replaces this
u32 ls_read_hook(u32, int, u32 value) { return value; }

// SEAM: core-replay replaces this
void ls_write_hook(u32, int, u32) {}

// SEAM: core-replay replaces this
void ls_note_exception_entry(void) {}
