/*
 * Beats the starvation watchdog on every poll, then runs the installed server callback if there is
 * one. The beat comes first and does not depend on a server. The log and trace hooks have empty
 * bodies.
 */
#include "core/diag/diag.h"
#include "core/diag/debug_server.h"

#include "core/diag/diag_rings.h"

static void (*s_server_poll)(void);

extern "C" void debug_server_poll_install(void (*poll)(void)) { s_server_poll = poll; }

extern "C" void debug_server_poll(void) {
  starvation_watchdog_heartbeat();
  if (s_server_poll) s_server_poll();
}

void debug_server_log_restore_event(int, ...) {}
void debug_server_log_thread_event(int, const CPUState *, u32, u32, u32) {}
void debug_server_log_sio_write(u32, u32, u32) {}
void debug_server_trace_dispatch(u32) {}
void debug_server_trace_write_check(u32, u32, u32, u8) {}
void debug_server_trace_mmio_read(u32, u32, u8) {}
void debug_server_trace_mmio_write(u32, u32, u8) {}
void debug_server_wait_if_paused(void) {}
