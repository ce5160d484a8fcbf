// SEAM: frame_recording replaces this file.
#include "core/diag/debug_server.h"

int g_ram_read_watch_active = 0;

void debug_server_trace_ram_read_watch(u32, u32) {}
