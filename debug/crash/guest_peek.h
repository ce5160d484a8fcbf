// Public header of debug/crash.
// Guest bytes as the diagnostics peek at them: straight from the scratchpad
// or RAM arrays (no bus side effects, safe inside a signal handler).
#pragma once

#include "core/types/types.h"
#include "debug/crash/report_text.h"

// The bytes at a guest address, *count clipped to the end of their memory;
// null (and *count 0) outside the scratchpad and the first 8 MiB.
const u8 *guest_peek_bytes(u32 addr, int *count);
// The target of the jump-and-link two words before ra; 0 when there is none.
int guest_peek_jump_target(u32 ra, u32 *target);
// ,"name":{"addr":"0x%08X","len":%d,"hex":"..."} (no comma when !comma) as one piece.
void guest_peek_member(ReportText *t, const char *name, u32 addr, int count, bool comma);
