// The crash trace: the last-run report and the rings it draws on.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

// Writes psx_last_run_report.json; exception_info may be null.
void psx_crash_trace_dump(const char *reason, const void *exception_info);

void psx_unknown_dispatch_record(u32 address, u32 key, u32 ra, u32 a0, u32 a1);

// No ring of ordinary dispatches is kept: both answer 0.
u64 crash_trace_dispatch_seq_get(void);
u32 crash_trace_dispatch_ring_get(u32 index);

PSX_EXTERN_C_END
