// Private to core/interp/dirty_ram; include dirty_ram.h.
// A JSON report grown piece by piece in a caller's buffer.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct DirtyRamText {
  char *buf;
  int size, len;
} DirtyRamText;

// Appends the formatted text; what does not fit is cut, the buffer staying
// terminated.
__attribute__((format(printf, 2, 3))) void dirty_ram_text_put(DirtyRamText *o, const char *fmt, ...);

PSX_EXTERN_C_END
