// Dump and control commands of the parity and device traces.
#pragma once

#include "core/types/types.h"

void handle_parity_dump(u32 id, const char *request);
void handle_parity_ctl(u32 id, const char *request);
void handle_devtrace_dump(u32 id, const char *request);
void handle_devtrace_ctl(u32 id, const char *request);

// The rest of debug/commands/trace that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "debug/commands/trace/card_trace_commands.h"
#include "debug/commands/trace/dispatch_log_commands.h"
#include "debug/commands/trace/fn_entry_exit_commands.h"
#include "debug/commands/trace/fntrace_commands.h"
#include "debug/commands/trace/gpu_trace_commands.h"
#include "debug/commands/trace/mmio_trace_commands.h"
#include "debug/commands/trace/sio_thread_trace_commands.h"
