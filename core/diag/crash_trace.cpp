#include "core/diag/crash_trace.h"

u64 crash_trace_dispatch_seq_get(void) { return 0; }

u32 crash_trace_dispatch_ring_get(u32) { return 0; }
