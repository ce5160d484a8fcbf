#include "core/cpu/recorder_modes.h"

s32 g_ls_mode = 0;
s32 g_ls_replay_active = 0;
s32 g_ds_recording = 0;
