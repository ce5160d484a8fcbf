// Private to debug/freeze.
// Pieces shared by the heartbeat file and the freeze dumps, built with the
// async-signal-safe report text so that a crashing thread can write them.
#pragma once

#include "debug/crash/report_text.h"
#include "debug/freeze/freeze_reading.h"

// "  \"name\":" then the value and ",\n", one piece each.
void freeze_member_dec(ReportText *t, const char *name, u64 v);
void freeze_member_sdec(ReportText *t, const char *name, s64 v);
// The value as a quoted "0x" number of `digits` upper-case digits.
void freeze_member_hex(ReportText *t, const char *name, u64 v, int digits);

// The dirty-RAM counters, and the TCP and bail counters, as they stand now.
void freeze_dirty_members(ReportText *t);
void freeze_tcp_bail_members(ReportText *t);
// One line per stored sample, oldest first, "," after all but the last.
void freeze_ring_lines(ReportText *t, const HeartbeatRing *ring);
// The cpu, scratchpad and ram_peeks members (no trailing separator); empty
// with less than 64 bytes of room.
void freeze_cpu_members(ReportText *t);
