// Helpers of the translation report (text_xlate_debug_json).
#pragma once

#include <string>

// Formats into a fixed buffer the way successive snprintf calls would: the
// text is cut at `size` - 1 bytes and always terminated, `pos` counts what
// the formatting produced.
struct XlateJsonOut {
  char *buf;
  int size;
  long pos = 0;
  void put(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
};

// Backslash, double quote and control characters escaped for a JSON string.
std::string xlate_json_escape(const std::string &text);
