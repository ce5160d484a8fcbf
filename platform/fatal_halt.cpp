// SEAM: crash_report adds the last-run report and the fatal freeze dump
// before the exit.
#include "platform/psx_fatal_halt.h"

#include <cstdio>
#include <cstdlib>

extern "C" void psx_fatal_halt(const char *message) {
  const char *text = message ? message : "(fatal)";
  std::fprintf(stderr, "FATAL: %s\n", text);
  std::fflush(stderr);
  std::exit(1);
}
