/*
 * Allocates and sets the generation-stamped bits; testing them is inline in the header.
 */
#include "core/dispatch/dispatch.h"
#include "core/dispatch/gen_bits.h"

#include <stdlib.h>
#include <string.h>

extern "C" int psx_gen_bits_size(PsxGenBits *s, u32 bits) {
  free(s->words);
  // Bit number `bits` itself must fit: 64 needs two words, 63 only one.
  const u32 count = bits / 64u + 1u;
  s->words = (u64 *)calloc(count, sizeof *s->words);
  s->count = s->words ? count : 0;
  s->gen = 0;
  return s->words != nullptr;
}

extern "C" void psx_gen_bits_set(PsxGenBits *s, u64 gen, u32 i) {
  if ((i >> 6) >= s->count) return;
  if (s->gen != gen) {
    memset(s->words, 0, s->count * sizeof *s->words);
    s->gen = gen;
  }
  s->words[i >> 6] |= 1ull << (i & 63);
}
