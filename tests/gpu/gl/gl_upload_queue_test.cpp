// The upload list's merging rules, without a card.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_upload_queue.h"

#include <gtest/gtest.h>

#include <vector>

// Stays outside the unnamed namespace because comparing two vectors looks the element operator up
// beside GlUpRect, which is global.
static bool operator==(const GlUpRect &a, const GlUpRect &b) {
  return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

namespace {

// Copies just the n entries in use, in queue order, so the comparisons below also fix the order of
// the list.
std::vector<GlUpRect> rects(const GlUpQueue &q) { return {q.rects, q.rects + q.n}; }

TEST(GlUploadQueue, WrappingTransferSplitsIntoFourRectangles) {
  GlUpRect parts[4];
  // 1020 + 32 passes 1024 by 28 and 510 + 32 passes 512 by 30, so the wrapped parts end at column
  // 27 and row 29, corners inclusive.
  ASSERT_EQ(gl_upq_split_transfer(1020, 510, 32, 32, parts), 4);
  GlUpQueue q{};
  for (const GlUpRect &r : parts) EXPECT_EQ(gl_upq_add(&q, r.x0, r.y0, r.x1, r.y1), GL_UPQ_QUEUED);
  const std::vector<GlUpRect> want = {
      {1020, 510, 1023, 511}, {0, 510, 27, 511}, {1020, 0, 1023, 29}, {0, 0, 27, 29}};
  EXPECT_EQ(rects(q), want);
  // Coordinates wrap and sizes are capped at the whole VRAM.
  ASSERT_EQ(gl_upq_split_transfer(1024 + 4, -512 + 2, 5000, 3, parts), 2);
  // x 1028 wraps to 4 and y -510 to 2. Width 5000 becomes 1024, which leaves columns 4..1023 and
  // then 0..3.
  EXPECT_EQ(parts[0], (GlUpRect{4, 2, 1023, 4}));
  EXPECT_EQ(parts[1], (GlUpRect{0, 2, 3, 4}));
  EXPECT_EQ(gl_upq_split_transfer(0, 0, 0, 5, parts), 0);
}

// Two rectangles may join only if their union is itself a rectangle. Otherwise the upload would
// cover pixels nobody queued, such as (0,1)..(15,1) in the "different rows" case.
TEST(GlUploadQueue, MergesOnlyWhenNothingIsLost) {
  struct Case {
    const char *what;
    GlUpRect first, second;
    std::vector<GlUpRect> want;
  } cases[] = {
      {"adjacent in a row", {0, 0, 15, 0}, {16, 0, 31, 0}, {{0, 0, 31, 0}}},
      {"overlapping rows", {10, 5, 20, 8}, {0, 5, 12, 8}, {{0, 5, 20, 8}}},
      {"adjacent columns", {3, 0, 9, 9}, {3, 10, 9, 19}, {{3, 0, 9, 19}}},
      {"contained", {0, 0, 99, 99}, {10, 10, 20, 20}, {{0, 0, 99, 99}}},
      {"containing", {10, 10, 20, 20}, {0, 0, 99, 99}, {{0, 0, 99, 99}}},
      {"a gap of one column", {0, 0, 15, 0}, {17, 0, 31, 0}, {{0, 0, 15, 0}, {17, 0, 31, 0}}},
      {"different rows", {0, 0, 15, 0}, {16, 0, 31, 1}, {{0, 0, 15, 0}, {16, 0, 31, 1}}},
      {"capped at the edge",
       {1000, 500, 2000, 900},
       {0, 0, 0, 0},
       {{1000, 500, 1023, 511}, {0, 0, 0, 0}}},
  };
  for (const Case &c : cases) {
    GlUpQueue q{};
    gl_upq_add(&q, c.first.x0, c.first.y0, c.first.x1, c.first.y1);
    gl_upq_add(&q, c.second.x0, c.second.y0, c.second.x1, c.second.y1);
    EXPECT_EQ(rects(q), c.want) << c.what;
  }
  GlUpQueue q{};
  // Corners are inclusive, so {0, 0, 0, 0} is one pixel and x1 = x0 - 1 is empty.
  gl_upq_add(&q, 5, 5, 4, 5);
  EXPECT_EQ(q.n, 0) << "an empty rectangle queues nothing";
}

TEST(GlUploadQueue, SeventeenthDisjointRectangleAsksForAFlushOrCollapses) {
  GlUpQueue q{};
  // Entry i is the single pixel (10i, 3i), so no two touch and all sixteen slots fill.
  for (int i = 0; i < 16; ++i)
    ASSERT_EQ(gl_upq_add(&q, i * 10, i * 3, i * 10, i * 3), GL_UPQ_QUEUED);
  const std::vector<GlUpRect> before = rects(q);
  EXPECT_EQ(gl_upq_add(&q, 500, 400, 501, 401), GL_UPQ_FULL);
  EXPECT_EQ(rects(q), before) << "a full list is left for the caller to flush";
  EXPECT_EQ(gl_upq_add(&q, 10, 3, 10, 3), GL_UPQ_QUEUED) << "merging still works when full";
  gl_upq_collapse(&q, 500, 400, 501, 401);
  EXPECT_EQ(rects(q), (std::vector<GlUpRect>{{0, 0, 501, 401}}));
}

} // namespace
