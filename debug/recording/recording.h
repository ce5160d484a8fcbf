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

// The rest of debug/recording that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "debug/recording/dirty_break.h"
#include "debug/recording/dirty_ram_logs.h"
#include "debug/recording/display_ring.h"
#include "debug/recording/evcb_walk_ring.h"
#include "debug/recording/fingerprint_ring.h"
#include "debug/recording/frame_history.h"
#include "debug/recording/freeze_sections.h"
#include "debug/recording/pc_probes.h"
#include "debug/recording/phase_sampler.h"
#include "debug/recording/read_watch.h"
