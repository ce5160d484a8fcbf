// The last-run report psx_last_run_report.json in the diagnostics folder,
// the crash and exit handlers that write it, and the fatal halt's report.
#pragma once

#include "core/types/types.h"
#include "platform/crash_signals/crash_signals.h"

PSX_EXTERN_C_BEGIN

// The first fatal reason; null while none is recorded.
extern const char *g_psx_fatal_reason;

// Installs the fatal-signal report, the exit request for SIGINT, SIGTERM,
// SIGHUP and SIGQUIT, the atexit report and the fatal halt's report; call
// once, first thing.
void psx_crash_trace_install_handlers(void);

// Names the path ending the program in the report; the text must outlive
// the process. Null is ignored.
void psx_crash_trace_set_exit_origin(const char *origin);

// The exit origin set last, "unknown" until then.
const char *psx_crash_trace_exit_origin(void);

// Nonzero once SIGINT or SIGTERM asked for an orderly exit; the host turn
// polls it and leaves through the normal exit path.
int psx_crash_trace_exit_requested(void);
// Raises that request from inside the program (the debug server's quit).
void psx_crash_trace_request_exit(void);

// Puts the report into the diagnostics folder as it is named now; the
// installer calls it.
void psx_crash_trace_place_report(void);

// Builds and writes the report; fault may be null. Inside a signal handler
// (in_signal) only async-signal-safe sources are read.
void psx_crash_trace_write(const char *reason, const PlatFault *fault, int in_signal);

// The fatal halt's work before the exit: on the first call records the
// reason and writes the report; while the debug server listens it stays in
// its poll loop for post-mortem queries and never returns.
void psx_crash_trace_fatal_halt(const char *reason);

PSX_EXTERN_C_END
