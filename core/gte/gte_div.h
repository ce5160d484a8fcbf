// Private to core/gte.
// The perspective division: H / SZ3 in 16.16 through the unsigned reciprocal
// table, as the console computes it.
#pragma once

#include "core/types/types.h"

namespace Vantrelix::GTE {

constexpr u32 kGteDivTableSize = 257;

// The reciprocal table (built at compile time).
const u8 *gte_div_table();

// The quotient when h < 2 x sz3, else 0x1FFFF; *overflow is set to whether
// the limit applied.
u32 gte_divide(u16 h, u16 sz3, bool *overflow);

} // namespace Vantrelix::GTE
