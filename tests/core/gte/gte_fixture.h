// Shared pieces of the GTE tests: instruction fields and working sets.
#pragma once

#include "core/gte/gte_state.h"

#include <cstring>

namespace gte_test {

using Vantrelix::GTE::GTEState;

constexpr u32 SF = 1u << 19;
constexpr u32 LM = 1u << 10;
constexpr u32 mvmva(u32 mx, u32 v, u32 tx) { return 0x12u | (mx << 17) | (v << 15) | (tx << 13); }

inline GTEState zero_state() {
  GTEState s;
  std::memset(&s, 0, sizeof s);
  return s;
}

inline void set_diag(s16 m[3][3], s16 a, s16 b, s16 c) {
  std::memset(m, 0, sizeof(s16[3][3]));
  m[0][0] = a;
  m[1][1] = b;
  m[2][2] = c;
}

} // namespace gte_test
