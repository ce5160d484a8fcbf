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
