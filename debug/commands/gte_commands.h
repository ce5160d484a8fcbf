// Private to debug/commands.
// The geometry coprocessor's registers and its diagnostic rings.
#pragma once

#include "core/types/types.h"

void handle_gte_state(u32 id, const char *request);
void handle_gte_ring_dump(u32 id, const char *request);
void handle_gte_intpl_dump(u32 id, const char *request);
void handle_gte_frame_stats(u32 id, const char *request);
void handle_gte_latch_dump(u32 id, const char *request);
