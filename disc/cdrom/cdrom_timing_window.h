// Private to disc/cdrom.
// The window the timing statistics cover, shared by the timing records and
// their statistics.
#pragma once

#include "core/types/types.h"

typedef struct CdromTimingWindow {
  u64 reset_seq; // records before it are ignored
  u64 reset_cycle;
  u64 stream_starts;
} CdromTimingWindow;

extern CdromTimingWindow g_cd_timing_window;
