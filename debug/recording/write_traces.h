// The server-owned RAM write-trace and call-focus buffers. Allocated at
// server start; nothing in this program records into them yet, so they
// stay zero.
#pragma once

#include "core/cpu/psx_types.h"

enum WriteTraceBuffer { kWriteTrace, kWriteTraceBoot, kWriteTraceAll, kWriteTraceTrans, kCallFocus, kWriteTraceBuffers };

// Allocates every buffer not yet allocated, zero-filled; one that cannot be
// allocated stays absent.
void write_traces_alloc();
bool write_trace_allocated(WriteTraceBuffer b);
// Zero-fills an allocated buffer; does nothing to an absent one.
void write_trace_reset(WriteTraceBuffer b);
