// The frame clock as the rest of the machine reads it. Kept apart from the
// turn so that a subsystem's tests can link their own clock with the turn.
#include "frontend/host_turn_parts.h"
#include "platform/psx_host_time.h"

u64 psx_host_frame_count(void) { return host_turn_frames(); }
