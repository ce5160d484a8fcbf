// Filter arguments shared by the dump commands.
#pragma once

#include "core/types/types.h"

typedef struct DebugTraceRange {
  u32 lo; // physical, inclusive
  u32 hi; // physical, exclusive
} DebugTraceRange;

// seq_lo, seq_hi (default 0), addr_lo (hex, 0), addr_hi (hex, all ones),
// count (256, stored clamped to 1..2048). Returns count clamped only below.
int fn_dump_parse(const char *request, u64 *seq_lo, u64 *seq_hi, u32 *addr_lo, u32 *addr_hi, int *count);

// The hex arguments lo and hi, both required: 1 with both read, 0 after
// answering id "missing lo" or "missing hi".
int debug_range_args(u32 id, const char *request, u32 *lo, u32 *hi);

// "lo,hi; lo,hi ..." into at most max ranges. Returns the number read, 0 for
// blank text, -1 for a syntax error or bad arguments, -2 past max.
int psx_debug_parse_trace_ranges(const char *text, DebugTraceRange *ranges, int max);
