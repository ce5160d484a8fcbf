#include "core/diag/debug_server.h"

void debug_server_log_restore_event(int, ...) {}
void debug_server_log_thread_event(int, const CPUState *, u32, u32, u32) {}
void debug_server_log_sio_write(u32, u32, u32) {}
void debug_server_trace_dispatch(u32) {}
void debug_server_trace_write_check(u32, u32, u32, u8) {}
void debug_server_trace_mmio_read(u32, u32, u8) {}
void debug_server_trace_mmio_write(u32, u32, u8) {}
void debug_server_wait_if_paused(void) {}
