// Private to debug/commands.
// Watchpoint and RAM write-trace commands: the watchpoint table, the
// write-trace range list and the trace buffers' state.
#pragma once

#include "core/types/types.h"

// Clears the watchpoints and arms the default write-trace ranges.
void watch_commands_start();

void handle_watch(u32 id, const char *request);
void handle_unwatch(u32 id, const char *request);
void handle_wtrace_add(u32 id, const char *request);
void handle_wtrace_del(u32 id, const char *request);
void handle_wtrace_disarm_all(u32 id, const char *request);
void handle_wtrace_range(u32 id, const char *request);
void handle_wtrace_ranges(u32 id, const char *request);
void handle_wtrace_dump(u32 id, const char *request);
void handle_wtrace_stats(u32 id, const char *request);
void handle_wtrace_clear(u32 id, const char *request);
void handle_wtrace_boot_dump(u32 id, const char *request);
void handle_wtrace_boot_summary(u32 id, const char *request);
void handle_wtrace_boot_stats(u32 id, const char *request);
void handle_wtrace_boot_reset(u32 id, const char *request);
void handle_wtrace_all_dump(u32 id, const char *request);
void handle_wtrace_all_stats(u32 id, const char *request);
void handle_wtrace_all_reset(u32 id, const char *request);
void handle_wtrace_trans_dump(u32 id, const char *request);
void handle_wtrace_trans_stats(u32 id, const char *request);
void handle_wtrace_trans_reset(u32 id, const char *request);
void handle_call_focus_dump(u32 id, const char *request);
void handle_call_focus_stats(u32 id, const char *request);
void handle_call_focus_reset(u32 id, const char *request);
