// Reply pieces shared by the command handlers.
#pragma once

#include "core/types/types.h"

#include <stddef.h>

// {"id":N,"ok":true}
void send_ok(u32 id);
// {"id":N,"ok":false,"error":"message"}
void send_fail(u32 id, const char *message);
// Appends ["0x%08X",...] at *pos while it stays below size - 16; the closing
// bracket is always written. Returns the length of that closing write.
int append_word_array(char *buf, size_t size, size_t *pos, const u32 *words, int count);
