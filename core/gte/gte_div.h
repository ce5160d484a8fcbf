// Private to core/gte.
// The perspective division: H / SZ3 in 16.16 through the unsigned reciprocal
// table, as the console computes it.
#pragma once

#include "core/types/types.h"

namespace Vantrelix::GTE {

constexpr u32 kGteDivTableSize = 257;

// Entry i: max(0, (0x40000 / (i + 0x100) + 1) / 2 - 0x101); the last is 0.
struct GteDivTable {
  u8 e[kGteDivTableSize];
  constexpr GteDivTable() : e() {
    for (u32 i = 0; i < 256; ++i) {
      s32 v = (s32)((0x40000u / (i + 0x100u) + 1u) / 2u) - 0x101;
      e[i] = (u8)(v > 0 ? v : 0);
    }
    e[256] = e[255];
  }
};

inline constexpr GteDivTable kGteDivTable;

// The reciprocal table (built at compile time).
const u8 *gte_div_table();

// The quotient when h < 2 x sz3, else 0x1FFFF; *overflow is set to whether
// the limit applied. Inline for the projection, which divides per vertex.
PSX_INLINE u32 gte_divide_inline(u16 h, u16 sz3, bool *overflow) {
  // H = 2 x SZ3 itself was never measured apart; it counts as an overflow,
  // as the hardware documentation has it.
  *overflow = (u32)h >= 2u * sz3;
  if (*overflow) return 0x1FFFF;
  u32 s = (u32)__builtin_clz(sz3) - 16; // sz3 is not 0 here
  u64 n = (u64)h << s;
  u32 d = (u32)sz3 << s;
  u32 u = kGteDivTable.e[(d - 0x7FC0u) >> 7] + 0x101u;
  d = (0x2000080u - d * u) >> 8;
  d = (0x80u + d * u) >> 8;
  u64 q = (n * d + 0x8000u) >> 16;
  return q > 0x1FFFF ? 0x1FFFFu : (u32)q;
}

u32 gte_divide(u16 h, u16 sz3, bool *overflow);

} // namespace Vantrelix::GTE
