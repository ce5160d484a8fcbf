#include "debug/helpers/reply_text/reply_text.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

void reply_append(std::string &text, const char *format, ...) {
  char piece[1024];
  va_list args;
  va_start(args, format);
  const int n = vsnprintf(piece, sizeof piece, format, args);
  va_end(args);
  if (n > 0) text.append(piece, n < (int)sizeof piece ? (size_t)n : sizeof piece - 1);
}

std::string reply_escaped(const char *text) {
  constexpr size_t kMaxChars = 1023;
  std::string out;
  for (const char *p = text ? text : ""; *p; ++p) {
    const unsigned char c = (unsigned char)*p;
    char piece[8];
    if (c < 0x20)
      snprintf(piece, sizeof piece, "\\u%04X", c);
    else if (c == '"' || c == '\\')
      snprintf(piece, sizeof piece, "\\%c", c);
    else
      snprintf(piece, sizeof piece, "%c", c);
    const size_t n = strlen(piece);
    if (out.size() + n > kMaxChars) break;
    out.append(piece, n);
  }
  return out;
}
