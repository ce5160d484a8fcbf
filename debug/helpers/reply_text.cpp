#include "debug/helpers/reply_text.h"

#include <stdarg.h>
#include <stdio.h>

void reply_append(std::string &text, const char *format, ...) {
  char piece[1024];
  va_list args;
  va_start(args, format);
  const int n = vsnprintf(piece, sizeof piece, format, args);
  va_end(args);
  if (n > 0) text.append(piece, n < (int)sizeof piece ? (size_t)n : sizeof piece - 1);
}

std::string reply_escaped(const char *text) {
  std::string out;
  for (const char *p = text ? text : ""; *p; ++p) {
    const unsigned char c = (unsigned char)*p;
    if (c < 0x20 || c == 0x7F) continue;
    if (c == '\\' || c == '"') out += '\\';
    out += (char)c;
  }
  return out;
}
