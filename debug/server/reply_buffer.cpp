/*
 * Collects the text of one command between begin and end, and drops whatever arrives outside that
 * span. Both senders end in append_piece, which enforces the ceiling, and take swaps the text out
 * without copying it.
 */
#include "debug/server/reply_buffer.h"

#include "debug/server/server.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <vector>

static std::string s_resp;
static bool s_in_command;

void debug_reply_begin() {
  s_resp.clear();
  s_in_command = true;
}

void debug_reply_end() { s_in_command = false; }
bool debug_reply_in_command() { return s_in_command; }

std::string debug_reply_take() {
  std::string out;
  out.swap(s_resp);
  return out;
}

static void append_piece(const char *text, size_t len) {
  if (!s_in_command || s_resp.size() + len + 2 > kDebugReplyCeiling) return;
  s_resp.append(text, len);
  s_resp.push_back('\n');
}

extern "C" void debug_server_send_line(const char *text) {
  if (text) append_piece(text, strlen(text));
}

extern "C" void debug_server_send_fmt(const char *format, ...) {
  if (!s_in_command || !format) return;
  char local[65536];
  va_list ap;
  va_start(ap, format);
  const int n = vsnprintf(local, sizeof local, format, ap);
  va_end(ap);
  if (n < 0) return;
  // The count leaves out the terminator, so 65535 characters fit and 65536 do not.
  if ((size_t)n < sizeof local) {
    append_piece(local, (size_t)n);
    return;
  }
  std::vector<char> big((size_t)n + 1);
  // The first vsnprintf used up the argument list, so it must be restarted.
  va_start(ap, format);
  vsnprintf(big.data(), big.size(), format, ap);
  va_end(ap);
  append_piece(big.data(), (size_t)n);
}
