#include "core/lockstep.h"

// SEAM: core-replay replaces this
s32 g_ls_mode = 0;
s32 g_ls_replay_active = 0;
