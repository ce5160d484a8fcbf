/*
 * Wraps the inline division and the compile-time reciprocal table in ordinary linkable functions.
 */
#include "core/gte/gte.h"
#include "core/gte/gte_div.h"

namespace Vantrelix::GTE {

const u8 *gte_div_table() { return kGteDivTable.e; }

u32 gte_divide(u16 h, u16 sz3, bool *overflow) { return gte_divide_inline(h, sz3, overflow); }

} // namespace Vantrelix::GTE
