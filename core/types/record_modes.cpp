// The record and replay modes, defined at the foot of the machine: the
// clock and the timed loads read them in every build, with or without the
// recorders.
#include "core/types/types.h"
#include "core/types/recorder_watch.h"

s32 g_ls_mode = 0;
s32 g_ls_replay_active = 0;
s32 g_ls_suppress_record = 0;
s32 g_ds_recording = 0;
int g_ls_func_on = 0;
u8 g_ls_shadow_owner = 0;
u32 g_psx_modes_off = PSX_MODES_OFF_TIMING_UNDECIDED;
