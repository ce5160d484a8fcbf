// Datashard capture: the recording flag the load paths and the bus test.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

extern s32 g_ds_recording;

PSX_EXTERN_C_END
