// Private to debug/commands.
// Cycle-watch and pc-probe commands.
#pragma once

#include "core/types/types.h"

// Request handlers for the cycle watch and the pc probes; each answers under the id it is given.
void handle_cyc_watch(u32 id, const char *request);
void handle_cyc_watch_dump(u32 id, const char *request);
void handle_cyc_watch_clear(u32 id, const char *request);
void handle_pc_probe_arm(u32 id, const char *request);
void handle_pc_probe_dump(u32 id, const char *request);
void handle_pc_probe_clear(u32 id, const char *request);
