// The benchmark's guest routines as plain C++, the yardstick of the ratios.
// A file of their own, so the compiler sees no more of the callers than it
// sees of translated code.
#include "bench/xlate_bench.h"

namespace xlate_bench {

__attribute__((noinline)) u32 plain_reg_loop(u32 n) {
  u32 v = 0;
  do {
    v += n;
    const u32 t = v << 1;
    v ^= t;
  } while (--n != 0);
  return v;
}

__attribute__((noinline)) u32 plain_mem_loop(const u32 *words, u32 n) {
  u32 v = 0;
  do {
    v += *words++;
    const u32 t = v << 1;
    v ^= t;
  } while (--n != 0);
  return v;
}

// The quarter table read forwards or backwards by quadrant, negated in the
// second half turn.
__attribute__((noinline)) s32 plain_sine(const s16 *quarter, u32 a) {
  if ((s32)a < 2049) return (s32)a < 1025 ? quarter[a] : quarter[2048 - a];
  return (s32)a < 3073 ? -quarter[a - 2048] : -quarter[4096 - a];
}

} // namespace xlate_bench
