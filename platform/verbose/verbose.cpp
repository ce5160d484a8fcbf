#include "platform/verbose/verbose.h"

#include <cstdarg>
#include <cstdio>

static int s_verbose;

extern "C" void plat_verbose_set(int on) { s_verbose = on != 0; }

extern "C" int plat_verbose_on(void) { return s_verbose; }

extern "C" void plat_verbose(const char *fmt, ...) {
  if (!s_verbose) return;
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stdout, fmt, ap);
  va_end(ap);
}
