// Public header of debug/commands/trace.
// Control-flow log commands: dispatches without compiled code, kernel table
// calls, the BIOS image identity, the HLE call ring and dispatch counters.
#pragma once

#include "core/types/types.h"

void handle_unknown_dispatch_log(u32 id, const char *request);
void handle_bioscall_dump(u32 id, const char *request);
void handle_bios_info(u32 id, const char *request);
void handle_hle_dump(u32 id, const char *request);
void handle_dispatch_stats(u32 id, const char *request);
void handle_dispatch_check(u32 id, const char *request);
void handle_dispatch_tail(u32 id, const char *request);
