#include "core/gte/gte_div.h"

namespace Vantrelix::GTE {

static u8 s_gte_div_table[kGteDivTableSize];
static bool s_gte_div_table_init = false;

const u8 *gte_div_table() {
  if (!s_gte_div_table_init) {
    for (u32 i = 0; i < 256; ++i) {
      s32 e = (s32)((0x40000u / (i + 0x100u) + 1u) / 2u) - 0x101;
      s_gte_div_table[i] = (u8)(e > 0 ? e : 0);
    }
    s_gte_div_table[256] = s_gte_div_table[255];
    s_gte_div_table_init = true;
  }
  return s_gte_div_table;
}

u32 gte_divide(u16 h, u16 sz3, bool *overflow) {
  *overflow = (u32)h >= 2u * sz3;
  if (*overflow) return 0x1FFFF;
  u32 s = (u32)__builtin_clz(sz3) - 16; // sz3 is not 0 here
  u64 n = (u64)h << s;
  u32 d = (u32)sz3 << s;
  u32 u = gte_div_table()[(d - 0x7FC0u) >> 7] + 0x101u;
  d = (0x2000080u - d * u) >> 8;
  d = (0x80u + d * u) >> 8;
  u64 q = (n * d + 0x8000u) >> 16;
  return q > 0x1FFFF ? 0x1FFFFu : (u32)q;
}

} // namespace Vantrelix::GTE
