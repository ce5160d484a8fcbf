/*
 * Prints a printf-style line to standard output when g_verbose is set, and otherwise returns
 * before it touches the arguments.
 */
#include "frontend/host_verbose.h"

#include <cstdarg>
#include <cstdio>

#include "frontend/host_settings.h"

void host_verbose(const char *fmt, ...) {
  if (!g_verbose) return;
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stdout, fmt, ap);
  va_end(ap);
}
