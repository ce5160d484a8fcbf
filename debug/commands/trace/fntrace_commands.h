// Public header of debug/commands/trace.
// Function-trace commands: the armed address list and the entry ring.
#pragma once

#include "core/types/types.h"

void handle_fntrace_arm(u32 id, const char *request);
void handle_fntrace_arm_clear(u32 id, const char *request);
void handle_fntrace_armed(u32 id, const char *request);
void handle_fntrace_clear(u32 id, const char *request);
void handle_fntrace_dump(u32 id, const char *request);
