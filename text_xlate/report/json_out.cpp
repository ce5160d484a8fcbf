/*
 * Appends printf-style text to a fixed buffer and escapes strings for JSON.
 */
#include "text_xlate/report/report.h"

#include <cstdarg>
#include <cstdio>

void XlateJsonOut::put(const char *fmt, ...) {
  // With no room left, a null buffer of size 0 makes vsnprintf just count, so pos keeps growing.
  const bool room = pos < size;
  va_list args;
  va_start(args, fmt);
  const int n = std::vsnprintf(room ? buf + pos : nullptr, room ? (size_t)(size - pos) : 0, fmt, args);
  va_end(args);
  if (n > 0) pos += n;
}

std::string xlate_json_escape(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  // Unsigned, so UTF-8 bytes from 0x80 up do not compare as below 0x20.
  for (unsigned char c : text) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += (char)c;
    } else if (c < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      out += esc;
    } else {
      out += (char)c;
    }
  }
  return out;
}
