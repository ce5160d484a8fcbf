// The server-owned trace buffers: RAM writes, call focus, port writes and
// reads, GP1 commands, function entries and exits. Allocated at server start; nothing in this program
// records into them yet, so they stay zero.
#pragma once

#include "core/types/types.h"

enum TraceBuffer { kWriteTrace, kWriteTraceBoot, kWriteTraceAll, kWriteTraceTrans, kCallFocus,
                  kMmioWriteTrace, kMmioReadTrace, kGp1Trace, kFnEntryTrace, kFnExitTrace, kTraceBuffers };

// Allocates every buffer not yet allocated, zero-filled; one that cannot be
// allocated stays absent.
void trace_buffers_alloc();
bool trace_buffer_allocated(TraceBuffer b);
// Zero-fills an allocated buffer; does nothing to an absent one.
void trace_buffer_reset(TraceBuffer b);
