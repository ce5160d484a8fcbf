// The math library's matrix product as the geometry tests stand it in: each
// element the three products' sum shifted right by 12 and limited to s16.
#pragma once
#include "tests/support/guest_harness.h"

#include <algorithm>

namespace geometry_test {

constexpr u32 kMatrixProduct = 0x8010B4ECu;

// a0 x a1 into a2, nine s16 each, row by row.
inline void matrix_product(CPUState &c, const psx_test::StubCall &s) {
  s16 r[9];
  for (u32 i = 0; i < 3; ++i) {
    for (u32 j = 0; j < 3; ++j) {
      s64 v = 0;
      for (u32 k = 0; k < 3; ++k) {
        v += (s64)(s16)c.read_half(s.gpr[4] + 2 * (3 * i + k)) * (s16)c.read_half(s.gpr[5] + 2 * (3 * k + j));
      }
      r[3 * i + j] = (s16)std::clamp<s64>(v >> 12, -32768, 32767);
    }
  }
  for (u32 k = 0; k < 9; ++k)
    c.write_half(s.gpr[6] + 2 * k, (u16)r[k]);
}

} // namespace geometry_test
