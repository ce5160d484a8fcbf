// The forced pad input: a timed route, then the held override.
#include "core/diag/diag.h"
#include "core/diag/debug_input.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DebugInput, RouteStepsThenThePlainOverride) {
  debug_input_set_override(0x0100, 0);
  debug_input_route_clear();
  // Each poll spends one frame of the route: 5 polls give 0x10, 2 give 0x20, and the last two of
  // the nine fall through to the 0x0100 set beforehand.
  ASSERT_TRUE(debug_input_route_append(5, 0x0010));
  ASSERT_TRUE(debug_input_route_append(2, 0x0020));
  debug_input_route_start();
  std::vector<int> got;
  for (int i = 0; i < 9; ++i) got.push_back(debug_server_get_input_override());
  EXPECT_EQ(got, (std::vector<int>{0x10, 0x10, 0x10, 0x10, 0x10, 0x20, 0x20, 0x100, 0x100}));
  // A count of 2 serves two polls; the third reads -1, meaning no override.
  debug_input_set_override(0x0200, 2);
  EXPECT_EQ(debug_server_get_input_override(), 0x200);
  EXPECT_EQ(debug_server_get_input_override(), 0x200);
  EXPECT_EQ(debug_server_get_input_override(), -1);
  debug_input_set_override(-1, 0);
}

TEST(DebugInput, AxesOnlyWhileForced) {
  u32 axes = 0;
  EXPECT_EQ(debug_server_get_axis_override(&axes), 0);
  const u8 set[4] = {1, 2, 3, 4};
  debug_input_set_axes(1, set);
  EXPECT_EQ(debug_server_get_axis_override(&axes), 1);
  // Byte 0 lands in the lowest bits, so {1, 2, 3, 4} packs to 0x04030201.
  EXPECT_EQ(axes, 0x04030201u);
  debug_input_set_axes(0, nullptr);
}
