// Private to debug/commands.
// Run-control commands: savestate requests, turbo, the dirty-RAM break and quit.
#pragma once

#include "core/types/types.h"

void handle_savestate(u32 id, const char *request);
void handle_turbo(u32 id, const char *request);
void handle_turbo_state(u32 id, const char *request);
void handle_pause(u32 id, const char *request);
void handle_continue(u32 id, const char *request);
void handle_step(u32 id, const char *request);
void handle_run_to_frame(u32 id, const char *request);
void handle_dirty_break_range(u32 id, const char *request);
void handle_dirty_break_clear(u32 id, const char *request);
void handle_dirty_break_state(u32 id, const char *request);
void handle_quit(u32 id, const char *request);
