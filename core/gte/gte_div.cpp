#include "core/gte/gte.h"
#include "core/gte/gte_div.h"

namespace Vantrelix::GTE {

// Entry i: max(0, (0x40000 / (i + 0x100) + 1) / 2 - 0x101); the last is 0.
struct DivTable {
  u8 e[kGteDivTableSize];
  constexpr DivTable() : e() {
    for (u32 i = 0; i < 256; ++i) {
      s32 v = (s32)((0x40000u / (i + 0x100u) + 1u) / 2u) - 0x101;
      e[i] = (u8)(v > 0 ? v : 0);
    }
    e[256] = e[255];
  }
};

static constexpr DivTable s_gte_div_table;

const u8 *gte_div_table() { return s_gte_div_table.e; }

u32 gte_divide(u16 h, u16 sz3, bool *overflow) {
  // H = 2 x SZ3 itself was never measured apart; it counts as an overflow,
  // as the hardware documentation has it.
  *overflow = (u32)h >= 2u * sz3;
  if (*overflow) return 0x1FFFF;
  u32 s = (u32)__builtin_clz(sz3) - 16; // sz3 is not 0 here
  u64 n = (u64)h << s;
  u32 d = (u32)sz3 << s;
  u32 u = s_gte_div_table.e[(d - 0x7FC0u) >> 7] + 0x101u;
  d = (0x2000080u - d * u) >> 8;
  d = (0x80u + d * u) >> 8;
  u64 q = (n * d + 0x8000u) >> 16;
  return q > 0x1FFFF ? 0x1FFFFu : (u32)q;
}

} // namespace Vantrelix::GTE
