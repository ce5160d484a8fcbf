// Private to debug/commands.
// Kernel event-block and interrupt-mask commands.
#pragma once

#include "core/types/types.h"

void handle_evcb_snapshot(u32 id, const char *request);
void handle_evcb_walk_dump(u32 id, const char *request);
void handle_evcb_walk_stats(u32 id, const char *request);
void handle_imask_trace(u32 id, const char *request);
