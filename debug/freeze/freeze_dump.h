// Private to debug/freeze.
// One freeze dump, psx_freeze_dump_<backend>_<seconds>.json in the
// diagnostics folder (the newest few are kept there): the sampled
// machine, the heartbeat ring, the recorder's sections, stack walks of the
// emulation thread and the CPU. Built in a static buffer with signal-safe
// appends and written through a temporary file, so a crashing thread can
// write it too.
#pragma once

#include "debug/freeze/freeze_reading.h"

// Writes the dump of this kind; returns 0, or -1 when another dump is being
// written or the file could not be written.
int freeze_dump_write(const char *backend, const FreezeReading *r, const HeartbeatRing *ring, u32 kind);
