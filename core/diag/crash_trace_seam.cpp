// SEAM: crash_report replaces this file.
#include "core/diag/crash_trace.h"

void psx_crash_trace_dump(const char *, const void *) {}

