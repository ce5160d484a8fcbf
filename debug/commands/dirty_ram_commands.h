// Private to debug/commands.
// Dirty-RAM path commands: counters, the per-address table and bitmaps, the
// last refused block, and the newest block, flow and instruction records.
#pragma once

#include "core/types/types.h"

void handle_dirty_ram_stats(u32 id, const char *request);
void handle_dirty_ram_unsupported(u32 id, const char *request);
void handle_dirty_block_log(u32 id, const char *request);
void handle_dirty_flow_log(u32 id, const char *request);
void handle_dirty_insn_log(u32 id, const char *request);
void handle_dirty_insn_dump_file(u32 id, const char *request);
void handle_dirty_block_dump_file(u32 id, const char *request);
