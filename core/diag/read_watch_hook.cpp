/*
 * Forwards a watched RAM read to the installed recorder and does nothing while none is installed.
 */
#include "core/diag/diag.h"
#include "core/diag/debug_server.h"

int g_ram_read_watch_active = 0;

static void (*s_read_watch)(u32, u32);

void debug_server_read_watch_install(void (*watch)(u32 ram_offset, u32 value)) { s_read_watch = watch; }

void debug_server_trace_ram_read_watch(u32 ram_offset, u32 value) {
  if (s_read_watch) s_read_watch(ram_offset, value);
}
