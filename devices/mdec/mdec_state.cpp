#include "devices/mdec/mdec_state.h"

#include <stdlib.h>

MdecState g_mdec = {};
u64 mdec_last_color_decode_cycle = MDEC_NEVER_DECODED;
u32 g_mdec_decode_count = 0;

// Grows to the first power-of-two multiple of the current size (or of
// `base` for an empty buffer) that holds `need` elements; never shrinks.
static int grow(void **buffer, u32 *capacity, u32 need, u32 base, size_t element) {
  if (need <= *capacity) return 1;
  u64 size = *capacity ? *capacity : base;
  while (size < need) size *= 2;
  if (size > 0xFFFFFFFFu) return 0;
  void *p = realloc(*buffer, (size_t)size * element);
  if (!p) return 0;
  *buffer = p;
  *capacity = (u32)size;
  return 1;
}

extern "C" int mdec_grow_input(u32 halfwords) {
  return grow((void **)&g_mdec.input, &g_mdec.input_capacity, halfwords, 256, sizeof(u16));
}

extern "C" int mdec_grow_output(u32 bytes) {
  return grow((void **)&g_mdec.output, &g_mdec.output_capacity, bytes, 4096, 1);
}
