#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "core/diag/diag.h"
#include "debug/crash/crash.h"
#include "debug/freeze/freeze.h"
#include "debug/server/server.h"
#include "platform/fatal_halt/fatal_halt.h"

namespace {

const char *s_exit_origin = "unknown";
bool s_halted;
char s_signal_reason[64];

void signal_reason(int signo) {
  // "signal_%d" without stdio: the handler may run inside malloc.
  char digits[12];
  int n = 0;
  unsigned v = static_cast<unsigned>(signo);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  const char kPrefix[] = "signal_";
  size_t at = 0;
  for (; kPrefix[at]; ++at) s_signal_reason[at] = kPrefix[at];
  while (n) s_signal_reason[at++] = digits[--n];
  s_signal_reason[at] = 0;
}

void fatal_signal_report(int signo, const PlatFault *fault) {
  const char *reason = fault ? "seh" : (signal_reason(signo), s_signal_reason);
  psx_crash_trace_write(reason, fault, 1);
  if (!g_psx_fatal_reason) g_psx_fatal_reason = reason;
  freeze_heartbeat_fatal_dump(reason);
}

void atexit_report(void) {
  if (!g_psx_fatal_reason) psx_crash_trace_write("atexit", nullptr, 0);
}

void dump_from_core(const char *reason, const void *exception_info) {
  psx_crash_trace_write(reason, static_cast<const PlatFault *>(exception_info), 0);
}

} // namespace

void psx_crash_trace_install_handlers(void) {
  psx_crash_trace_place_report();
  plat_crash_signals_install(fatal_signal_report);
  psx_crash_trace_dump_install(dump_from_core);
  psx_fatal_halt_install(psx_crash_trace_fatal_halt);
  atexit(atexit_report);
}

void psx_crash_trace_set_exit_origin(const char *origin) {
  if (origin) s_exit_origin = origin;
}

const char *psx_crash_trace_exit_origin(void) { return s_exit_origin; }

int psx_crash_trace_exit_requested(void) { return plat_exit_requested(); }

void psx_crash_trace_request_exit(void) { plat_exit_request(); }

void psx_crash_trace_fatal_halt(const char *reason) {
  if (!s_halted) {
    s_halted = true;
    g_psx_fatal_reason = reason ? reason : "(fatal)";
    psx_crash_trace_write(g_psx_fatal_reason, nullptr, 0);
    freeze_heartbeat_fatal_dump(g_psx_fatal_reason);
  }
  int listening = 0, port = 0, last_error = 0;
  debug_server_get_status(&listening, &port, &last_error);
  if (!listening) return;
  fprintf(stderr,
          "FATAL: %s \xE2\x80\x94 emulation halted; TCP debug server stays live on port %d for "
          "post-mortem ring queries.\n",
          g_psx_fatal_reason, port);
  fflush(stderr);
  for (;;) {
    debug_server_poll();
    usleep(1000);
  }
}
