#include "debug/helpers/reply_forms/reply_forms.h"

#include "debug/server/server.h"

#include <stdio.h>

void send_ok(u32 id) { debug_server_send_fmt("{\"id\":%d,\"ok\":true}", (int)id); }

void send_fail(u32 id, const char *message) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":false,\"error\":\"%s\"}", (int)id, message);
}

// snprintf that never moves pos past the buffer.
static int put(char *buf, size_t size, size_t *pos, const char *fmt, u32 value = 0) {
  if (*pos >= size) return 0;
  int n = snprintf(buf + *pos, size - *pos, fmt, value);
  if (n < 0) return 0;
  if ((size_t)n >= size - *pos) n = (int)(size - *pos - 1);
  *pos += (size_t)n;
  return n;
}

int append_word_array(char *buf, size_t size, size_t *pos, const u32 *words, int count) {
  if (!buf || !pos || size < 2) return 0;
  if (*pos > size - 2) *pos = size - 2; // room for the closing bracket
  put(buf, size, pos, "[");
  for (int i = 0; i < count && words && *pos + 16 < size; ++i) put(buf, size, pos, i ? ",\"0x%08X\"" : "\"0x%08X\"", words[i]);
  return put(buf, size, pos, "]");
}
