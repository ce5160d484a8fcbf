// Public header of debug/commands/trace.
// The SIO port's byte trace, the guest thread-context ring, and the trace
// commands whose traces this program does not keep (they answer empty).
#pragma once

#include "core/types/types.h"

void handle_sio_trace(u32 id, const char *request);
void handle_sio_trace_window(u32 id, const char *request);
void handle_thread_ctx_ring(u32 id, const char *request);
// chain_trace, sio_pc_trace, sio_ctrl_reg_trace, restore_trace, probe_trace.
void handle_untraced_list(u32 id, const char *request);
// sio_pc_window, sio_ctrl_reg_window, restore_trace_window.
void handle_untraced_window(u32 id, const char *request);
// sio_ctrl_reg_clear, restore_trace_clear, thread_trace_clear, sreg_trace_clear, probe_clear.
void handle_untraced_clear(u32 id, const char *request);
void handle_thread_trace(u32 id, const char *request);
void handle_sreg_trace_dump(u32 id, const char *request);
void handle_sreg_trace_find(u32 id, const char *request);
void handle_sreg_trace_stats(u32 id, const char *request);
