/*
 * Keeps one process-wide flag that gates developer output on standard output, while text for the
 * player goes to standard error whatever the flag says.
 */
#include "platform/verbose/verbose.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

static int s_verbose;

extern "C" void plat_verbose_set(int on) { s_verbose = on != 0; }

extern "C" int plat_verbose_on(void) { return s_verbose; }

extern "C" int plat_player_text(const char *text) {
  static const char kPrefix[] = "vantrelix: ";
  int written = 0;
  bool first = true;
  for (const char *line = text ? text : ""; first || *line;) {
    const char *end = std::strchr(line, '\n');
    const size_t n = end ? size_t(end - line) : std::strlen(line);
    // The first line prints even when empty, so null or empty text still gives the prefix;
    // "a\n\nb" gives the prefix with a, then b behind 11 spaces.
    if (n || first) {
      const int w = std::fprintf(stderr, "%*s%.*s\n", first ? 0 : int(sizeof kPrefix - 1),
                                 first ? kPrefix : "", int(n), line);
      if (w > 0) written += w;
      first = false;
    }
    if (!end) break;
    line = end + 1;
  }
  return written;
}

extern "C" void plat_verbose(const char *fmt, ...) {
  if (!s_verbose) return;
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stdout, fmt, ap);
  va_end(ap);
}
