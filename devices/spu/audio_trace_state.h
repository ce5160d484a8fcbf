// Private to devices/spu.
// The tap rings as the WAV dump reads them.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Interleaved {left, right} frames of one tap's ring; null for a bad tap.
const s16 *audio_trace_tap_ring(u32 tap);

PSX_EXTERN_C_END
