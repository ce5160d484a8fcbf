// Private to core/dispatch; include dispatch.h.
// A bit per table row that holds while a generation counter keeps the value
// it had when the bit was set: verdicts kept until the thing they rest on
// may have changed. A set at a new generation clears every other bit first.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct PsxGenBits {
  u64 *words; // null while count is 0
  u32 count;  // words
  u64 gen;
} PsxGenBits;

#define PSX_GEN_BITS_INIT {0, 0, 0}

// Room for bits 0..bits, all clear. Returns 0, leaving the set empty (every
// test answers 0, every set does nothing), when memory runs out.
int psx_gen_bits_size(PsxGenBits *s, u32 bits);
// Bit i set at generation gen.
void psx_gen_bits_set(PsxGenBits *s, u64 gen, u32 i);

// Whether bit i was set at generation gen.
PSX_INLINE int psx_gen_bits_test(const PsxGenBits *s, u64 gen, u32 i) {
  return s->gen == gen && (i >> 6) < s->count && ((s->words[i >> 6] >> (i & 63)) & 1u);
}

PSX_EXTERN_C_END
