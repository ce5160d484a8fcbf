/*
 * Passes a report request to the installed writer, dropping it while none is installed; the
 * dispatch getters answer a constant 0.
 */
#include "core/diag/diag.h"
#include "core/diag/crash_trace.h"

namespace {
void (*s_dump)(const char *reason, const void *exception_info);
}

void psx_crash_trace_dump_install(void (*dump)(const char *reason, const void *exception_info)) {
  s_dump = dump;
}

void psx_crash_trace_dump(const char *reason, const void *exception_info) {
  if (s_dump) s_dump(reason, exception_info);
}

u64 crash_trace_dispatch_seq_get(void) { return 0; }

u32 crash_trace_dispatch_ring_get(u32) { return 0; }
