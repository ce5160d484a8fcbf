// Private to core/diag; include diag.h.
// The crash trace: the last-run report and the rings it draws on.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Writes psx_last_run_report.json through the writer the crash report
// installs (nothing before that); exception_info may be null.
void psx_crash_trace_dump(const char *reason, const void *exception_info);
void psx_crash_trace_dump_install(void (*dump)(const char *reason, const void *exception_info));

// Dispatches to guest code that has no compiled function.
typedef struct UnknownDispatchEntry {
  u64 seq;
  u32 addr, phys, ra, a0, a1, frame;
} UnknownDispatchEntry;

enum { UNKNOWN_RING_SIZE = 65536, UNKNOWN_UNIQUE_SLOTS = 1024 };

void psx_unknown_dispatch_record(u32 address, u32 phys, u32 ra, u32 a0, u32 a1);
// Copies the slot the low 16 bits of index select.
void crash_trace_unknown_get(UnknownDispatchEntry *out, u16 index);
u64 crash_trace_unknown_seq_get(void);
// Distinct physical addresses counted, and the count of one of them.
int crash_trace_unknown_unique_count(void);
u64 crash_trace_unknown_unique_get(u32 phys);
// Slot i of the per-address table (phys 0 = empty).
void crash_trace_unknown_unique_slot(u32 i, u32 *phys, u64 *count);
// Empties the table and counts again what the ring still holds, oldest first.
void crash_trace_unknown_unique_rebuild(void);

// No ring of ordinary dispatches is kept: both answer 0.
u64 crash_trace_dispatch_seq_get(void);
u32 crash_trace_dispatch_ring_get(u32 index);

PSX_EXTERN_C_END
