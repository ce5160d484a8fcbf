#include "core/datashard.h"

// SEAM: core-replay replaces this
s32 g_ds_recording = 0;
