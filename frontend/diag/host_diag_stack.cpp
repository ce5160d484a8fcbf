// The stack profile: every turn's use, one kept sample per 128 frames.
#include <stdarg.h>
#include <stdio.h>

#include "frontend/diag/diag.h"

u32 g_stack_frame_now;
u32 g_stack_used_now_kb;
u32 g_stack_used_max_kb;
u32 g_stack_prof_seq;
StackProfileSample g_stack_prof[STACK_PROFILE_SIZE];

void stack_profile_note(u32 frame, u64 used_bytes) {
  const u64 kb64 = used_bytes / 1024;
  const u32 kb = kb64 > 0xFFFFFFFFu ? 0xFFFFFFFFu : (u32)kb64;
  g_stack_frame_now = frame;
  g_stack_used_now_kb = kb;
  if (kb > g_stack_used_max_kb) g_stack_used_max_kb = kb;
  // The current and highest use above are updated on every call, so a peak between two kept
  // samples still shows in the maximum.
  if (frame % STACK_PROFILE_STRIDE != 0) return;
  g_stack_prof[g_stack_prof_seq % STACK_PROFILE_SIZE] = {frame, kb};
  ++g_stack_prof_seq;
}

// Appends at *len; a cut piece still counts its full length. Never writes
// past size, also once *len has gone beyond it.
static void put(char *buf, int size, int *len, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
static void put(char *buf, int size, int *len, const char *fmt, ...) {
  // Once the text has outgrown the buffer, this stays at size, leaving vsnprintf zero bytes to
  // write while it still returns the full length of the piece.
  const int at = *len < size ? *len : size;
  va_list ap;
  va_start(ap, fmt);
  const int n = vsnprintf(buf ? buf + at : nullptr, buf ? (size_t)(size - at) : 0, fmt, ap);
  va_end(ap);
  if (n > 0) *len += n;
}

int stack_profile_json(char *buffer, int size) {
  if (!buffer || size < 0) size = 0;
  char *buf = size > 0 ? buffer : nullptr;
  const u32 seq = g_stack_prof_seq;
  const u32 n = seq < STACK_PROFILE_SIZE ? seq : STACK_PROFILE_SIZE;
  int len = 0;
  put(buf, size, &len,
      "{\"now\":{\"f\":%u,\"kb\":%u},\"max_kb\":%u,\"stride\":%u,\"count\":%u,\"samples\":[",
      g_stack_frame_now, g_stack_used_now_kb, g_stack_used_max_kb, STACK_PROFILE_STRIDE, n);
  // The 48 bytes are held back for one more sample and the ending: the longest sample takes 33
  // characters, and the closing brackets with the terminator take 3.
  for (u32 i = 0; i < n && len < size - 48; ++i) {
    // Walks from the oldest kept sample to the newest. In a ring of 4 with seq 10, n is 4 and the
    // slots read are 2, 3, 0 and 1.
    const StackProfileSample s = g_stack_prof[(seq - n + i) % STACK_PROFILE_SIZE];
    put(buf, size, &len, "%s{\"f\":%u,\"kb\":%u}", i ? "," : "", s.frame, s.kb);
  }
  put(buf, size, &len, "]}");
  return len;
}
