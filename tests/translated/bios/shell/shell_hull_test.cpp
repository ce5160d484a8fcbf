// The shell's convex outline in every run mode: the orientation test and
// the comparator with the registers their callers keep across them, and
// the hull of the point sets whose answers are known.
#include "translated/bios/shell/guest_bios_shell.h"
#include "tests/support/guest_harness.h"

#include <utility>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kOrient = 0x80031724u, kCompare = 0x80031788u, kSort = 0x8003186Cu, kHull = 0x800319ACu;
constexpr u32 kPoints = shell_hull_points, kOut = shell_hull_out;
// A pixel is 1 << 17 units, so the low 17 bits of a coordinate are a fraction of a pixel: px(3) is
// 0x60000.
constexpr u32 kPixel = 1u << 17;

using Point = std::pair<s32, s32>; // in pixels
// The product is unsigned so that a negative pixel wraps to its two's complement word: px(-1) is
// 0xFFFE0000, which points() shifts back to -1.
u32 px(s32 v) { return (u32)v * kPixel; }

class ShellHullTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("shell_hull.s"), kOrient);
    cpu.gpr[29] = 0x801FFF00u;
  }
  // A point is two words, x then y, so point i starts 8 * i bytes after the first.
  void put_points(u32 at, const std::vector<Point> &pts) {
    for (size_t i = 0; i < pts.size(); ++i) {
      put_word(at + 8 * (u32)i, px(pts[i].first));
      put_word(at + 8 * (u32)i + 4, px(pts[i].second));
    }
  }
  std::vector<Point> points(u32 at, u32 n) {
    std::vector<Point> out;
    for (u32 i = 0; i < n; ++i) out.push_back({(s32)word(at + 8 * i) >> 17, (s32)word(at + 8 * i + 4) >> 17});
    return out;
  }
  // Markers in the registers a caller may keep across the routine.
  void mark(u32 first, u32 last) {
    // The value carries the register's number, so two registers exchanged by the routine show up
    // as well as one overwritten.
    for (u32 r = first; r <= last; ++r) cpu.gpr[r] = 0x5EED0000u + r;
  }
  void expect_marked(u32 first, u32 last) {
    for (u32 r = first; r <= last; ++r) EXPECT_EQ(cpu.gpr[r], 0x5EED0000u + r) << "register " << r;
  }
};

TEST_F(ShellHullTest, OrientationGivesTheSignOnPixelCoordinatesAndKeepsT0ToT6) {
  struct Case {
    u32 x0, y0, x1, y1, x2, y2, r;
  };
  // With d1 = P1 - P0 and d2 = P2 - P0 in whole pixels, the answer is the opposite of the sign of
  // d1.x * d2.y - d1.y * d2.x. For (10, 20), (30, 5), (-7, 12) that is 20 * -8 - (-15 * -17) =
  // -415, hence 1.
  const Case cases[] = {
      {0, 0, px(1), 0, px(1), px(1), (u32)-1},
      {0, 0, 0, px(1), px(1), px(1), 1},
      {0, 0, px(2), px(2), px(4), px(4), 0},
      {0, 0x1FFFF, 0x1FFFF, 0, 0x10000, 0x1FFFF, 0},         // all shift to 0
      {0xFFFFFFFFu, 0, 0, 0, 0, 0xFFFFFFFFu, 1},              // -1 stays -1
      {px(10), px(20), px(30), px(5), px(-7), px(12), 1},
      {0, px(-2), px(1), px(-1), 0, 0, (u32)-1},              // P1 = -1, P2 = 1
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      mark(8, 14);
      // P0 and P1 fill the four argument registers; the two words of P2 are the fifth and sixth
      // arguments and go on the stack.
      EXPECT_EQ(call(kOrient, {c.x0, c.y0, c.x1, c.y1}, {c.x2, c.y2}), c.r)
          << std::hex << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
      expect_marked(8, 14);
    });
  }
}

TEST_F(ShellHullTest, ComparatorOrdersByTurnThenNearerFirstAndKeepsT4ToT9) {
  put_points(kPoints, {{0, 0}, {4, 4}, {2, 2}, {4, 0}, {0, 4}, {3, 3}});
  const u32 raw_twin = kPoints + 48; // (3, 3) once more, a few units apart
  put_word(raw_twin, px(3) + 5);
  put_word(raw_twin + 4, px(3) + 9);
  struct Case {
    u32 a, b, r;
  };
  auto p = [](u32 i) { return kPoints + 8 * i; };
  // Off a common ray the answer is the orientation of pivot, a, b. On a ray the nearer point gives
  // -1, and two points on the same pixel give -1 in either order; 0 is the answer for the same
  // address twice.
  const Case cases[] = {
      {p(1), p(1), 0},          {p(3), p(4), (u32)-1},     {p(4), p(3), 1},  {p(1), p(2), 1},
      {p(2), p(1), (u32)-1},    {p(5), raw_twin, (u32)-1}, {raw_twin, p(5), (u32)-1},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      // The pivot word holds the address of the pivot point, not its coordinates.
      put_word(shell_hull_pivot, p(0));
      mark(12, 25);
      EXPECT_EQ(call(kCompare, {c.a, c.b}), c.r) << std::hex << c.a << " " << c.b;
      expect_marked(12, 25);
    });
  }
  // Negative coordinates on a ray from a negative pivot: the nearer first.
  put_points(kPoints, {{-1, -1}, {-2, -2}, {-3, -3}});
  in_all_modes([&](RunMode) {
    put_word(shell_hull_pivot, p(0));
    EXPECT_EQ(call(kCompare, {p(1), p(2)}), (u32)-1);
    EXPECT_EQ(call(kCompare, {p(2), p(1)}), 1u);
  });
}

TEST_F(ShellHullTest, HullsOfKnownPointSets) {
  struct Case {
    const char *what;
    std::vector<Point> in;
    u32 count;
    std::vector<Point> hull; // at a + 64, or the first `count` points when below 3
  };
  // The outline starts at the lowest y, the smaller x on a tie, and turns from +x towards +y.
  // Points inside it or along an edge are dropped: the two squares lose (20, 10) and (12, 18),
  // leaving 6 of 8.
  const Case cases[] = {
      {"two offset squares",
       {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {12, 8}, {22, 8}, {22, 18}, {12, 18}},
       6,
       {{12, 8}, {22, 8}, {22, 18}, {20, 20}, {10, 20}, {10, 10}}},
      {"a centre on a diagonal", {{2, 2}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}, 4, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
      {"a point on the first edge", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, 4, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
      {"two lowest share y", {{5, 0}, {1, 0}, {3, 5}}, 3, {{1, 0}, {5, 0}, {3, 5}}},
      {"eight on a line", {{3, 3}, {7, 7}, {0, 0}, {5, 5}, {1, 1}, {6, 6}, {2, 2}, {4, 4}}, 2, {{0, 0}, {7, 7}}},
      {"one point", {{9, 9}}, 1, {{9, 9}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    in_all_modes([&](RunMode) {
      // The 32 words cover eight input points (words 0 to 15) and the output area after them, so a
      // stray write there is visible.
      for (u32 i = 0; i < 32; ++i) put_word(kPoints + 4 * i, 0xDDDD0000u + i);
      put_points(kPoints, c.in);
      EXPECT_EQ(call(kHull, {kPoints, (u32)c.in.size()}), c.count);
      EXPECT_EQ(word(shell_hull_pivot), kPoints);
      if (c.count >= 3) {
        EXPECT_EQ(points(kOut, c.count), c.hull);
      } else {
        // With fewer than three corners the result stays at the front of the input, the pivot
        // first and then the farthest point: (0, 0) and (7, 7) for the eight on a line.
        EXPECT_EQ(points(kPoints, c.count), c.hull);
        for (u32 i = 16; i < 32; ++i) EXPECT_EQ(word(kPoints + 4 * i), 0xDDDD0000u + i) << "the hull area stays";
      }
    });
  }
}

TEST_F(ShellHullTest, ACountOfZeroSwapsThePointWithItselfAndGivesOne) {
  in_all_modes([&](RunMode) {
    put_points(kPoints, {{3, 4}});
    EXPECT_EQ(call(kHull, {kPoints, 0}), 1u);
    EXPECT_EQ(points(kPoints, 1), (std::vector<Point>{{3, 4}}));
  });
}

TEST_F(ShellHullTest, SortPutsPointsInTurnOrderAboutThePivotNearerFirstOnARay) {
  in_all_modes([&](RunMode) {
    put_points(kPoints, {{0, 0}, {0, 4}, {4, 4}, {2, 2}, {-3, 1}, {4, 0}, {1, 3}, {6, 1}});
    put_word(shell_hull_pivot, kPoints);
    // The sort gets the seven points after the pivot. None of them lies below it, so comparing by
    // turn gives one consistent order.
    call(kSort, {kPoints + 8, 7});
    const std::vector<Point> want = {{4, 0}, {6, 1}, {2, 2}, {4, 4}, {1, 3}, {0, 4}, {-3, 1}};
    EXPECT_EQ(points(kPoints + 8, 7), want);
  });
}

} // namespace
