// The perspective division through the reciprocal table.
#include "core/gte/gte.h"
#include "core/gte/gte_div.h"

#include <gtest/gtest.h>

namespace {

using Vantrelix::GTE::gte_div_table;
using Vantrelix::GTE::gte_divide;
using Vantrelix::GTE::kGteDivTableSize;

TEST(GteDivide, TableEndsAndNewtonDerivation) {
  const u8 *t = gte_div_table();
  EXPECT_EQ(t[0], 0xFF);   // (0x40000 / 0x100 + 1) / 2 - 0x101 = 0x200 - 0x101
  EXPECT_EQ(t[128], 84);   // (262144 / 384 = 682, + 1) / 2 = 341, - 257
  EXPECT_EQ(t[255], 0);    // (262144 / 511 = 513, + 1) / 2 = 257, - 257
  EXPECT_EQ(t[256], 0);
  // Three Newton steps per entry reach the same bytes.
  for (u32 i = 0; i < kGteDivTableSize - 1; ++i) {
    u32 x = 768 - i;
    for (int k = 0; k < 3; ++k) x = (x * (0x80000u - (256 + i) * x)) >> 18;
    EXPECT_EQ(t[i], (u8)(((x + 1) >> 1) - 0x101)) << i;
  }
}

TEST(GteDivide, HandWorkedQuotients) {
  struct Case {
    u16 h, sz3;
    u32 q;
  };
  const Case cases[] = {
      // s = 7: n = d = 0x8000, table[0] + 0x101 = 0x200, d -> 0x10000 -> 0x20000,
      // (0x8000 x 0x20000 + 0x8000) >> 16 = 0x10000.
      {0x100, 0x100, 0x10000},
      // Same d; n = 0x1FF << 7 = 0xFF80: 0xFF80 x 0x20000 >> 16 = 0x1FF00.
      {0x1FF, 0x100, 0x1FF00},
      // s = 0, index (0xC000 - 0x7FC0) >> 7 = 128, u = 84 + 257 = 341:
      // (0x2000080 - 49152 x 341) >> 8 = 65600; (0x80 + 65600 x 341) >> 8 = 87381;
      // (0x1000 x 87381 + 0x8000) >> 16 = 5461.
      {0x1000, 0xC000, 5461},
      // s = 0, index 256 (entry 0), u = 0x101: (0x2000080 - 0xFFFF x 0x101) >> 8 = 0xFF01;
      // (0x80 + 0xFF01 x 0x101) >> 8 = 0x10000; (0x100 x 0x10000 + 0x8000) >> 16 = 0x100.
      {0x100, 0xFFFF, 0x100},
      // s = 8, index 2 (251), u = 508: (0x2000080 - 0x8100 x 508) >> 8 = 65540;
      // (0x80 + 65540 x 508) >> 8 = 130056; 0x10000 x 130056 >> 16 = 130056.
      {0x100, 0x81, 130056},
      {0, 1, 0},
  };
  for (const Case &c : cases) {
    bool overflow = true;
    EXPECT_EQ(gte_divide(c.h, c.sz3, &overflow), c.q) << c.h << "/" << c.sz3;
    EXPECT_FALSE(overflow);
  }
}

TEST(GteDivide, OverflowWhenHReachesTwiceTheDepth) {
  struct Case {
    u16 h, sz3;
  };
  for (Case c : {Case{0x100, 0}, Case{0, 0}, Case{0x200, 0x100}, Case{0xFFFF, 0x7FFF}}) {
    bool overflow = false;
    EXPECT_EQ(gte_divide(c.h, c.sz3, &overflow), 0x1FFFFu);
    EXPECT_TRUE(overflow) << c.h << "/" << c.sz3;
  }
  bool overflow = true;
  EXPECT_EQ(gte_divide(0xFFFF, 0x8000, &overflow), 0x1FFFEu) << "0xFFFF / 0x8000 = 1.99997";
  EXPECT_FALSE(overflow);
}

// The reciprocal method is not exact (448 / 389 gives 75477 against 75475.4,
// worked by hand as above) but stays within a few units of the last place.
TEST(GteDivide, CloseToTheExactQuotient) {
  for (u32 sz3 = 1; sz3 <= 0xFFFF; sz3 += 97) {
    for (u32 h = 0; h < 2 * sz3 && h <= 0xFFFF; h += 1 + sz3 / 7) {
      bool overflow;
      s64 q = gte_divide((u16)h, (u16)sz3, &overflow);
      s64 exact = ((s64)h << 16) / sz3;
      ASSERT_LE(q > exact ? q - exact : exact - q, 4) << h << "/" << sz3;
    }
  }
}

} // namespace
