/*
 * Runs psx_clamp_int over a table of values inside, on and beyond both bounds, among them a range
 * holding a single value and both ends of int.
 */
#include <gtest/gtest.h>

#include "platform/clamp/clamp.h"

namespace {

TEST(ClampInt, HoldsTheValueToTheRange) {
  struct Case {
    int v, lo, hi, want;
  };
  const Case cases[] = {
      {5, 1, 10, 5},  {1, 1, 10, 1},     {10, 1, 10, 10},      {0, 1, 10, 1},     {11, 1, 10, 10},
      {-7, -5, 5, -5}, {7, -5, 5, 5},    {3, 3, 3, 3},         {2, 3, 3, 3},      {4, 3, 3, 3},
      {-2147483647 - 1, 0, 100, 0},      {2147483647, 0, 100, 100},
  };
  for (const Case &c : cases)
    EXPECT_EQ(psx_clamp_int(c.v, c.lo, c.hi), c.want) << c.v << " in [" << c.lo << ", " << c.hi << "]";
}

} // namespace
