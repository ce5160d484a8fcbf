/*
 * Ends the process with status 1 after passing the reason to an optional hook and printing it on
 * standard error.
 */
#include "platform/fatal_halt/fatal_halt.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace {
void (*s_before_exit)(const char *reason);
}

extern "C" void psx_fatal_halt_install(void (*before_exit)(const char *reason)) {
  s_before_exit = before_exit;
}

extern "C" void psx_fatal_halt(const char *message) {
  const char *text = message ? message : "(fatal)";
  if (s_before_exit) s_before_exit(text);
  // Some callers' messages already begin with the program's name.
  const char *name = "vantrelix: ";
  const size_t n = std::strlen(name);
  // The text "vantrelix: no disc" prints as "vantrelix: FATAL: no disc", with the name once.
  std::fprintf(stderr, "%sFATAL: %s\n", name, std::strncmp(text, name, n) == 0 ? text + n : text);
  std::fflush(stderr);
  std::exit(1);
}
