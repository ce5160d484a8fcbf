// Public header of debug/commands/trace.
// Function entry and exit trace commands: the address filter and the two
// server-owned traces, which nothing in this program records into yet.
#pragma once

#include "core/types/types.h"

// Server start: arms the function trace from PSX_FNTRACE_ARM and reads the
// filter from PSX_FN_FILTER ("lo,hi", "lo-hi", "lo:hi" or "lo;hi").
void fn_entry_exit_commands_start();

void handle_fn_filter(u32 id, const char *request);
void handle_fn_disable(u32 id, const char *request);
void handle_fn_clear(u32 id, const char *request);
void handle_fn_stats(u32 id, const char *request);
void handle_fn_entry_dump(u32 id, const char *request);
void handle_fn_entry_tail(u32 id, const char *request);
void handle_fn_exit_dump(u32 id, const char *request);
