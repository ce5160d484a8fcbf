/*
 * Exercises the GPU's record of changed VRAM rows, a mask of eight 64-bit words covering 512 rows,
 * by marking rows and reading back the bits, the count and the any flag. That record is
 * process-wide, so the fixture starts its tests from an empty, tracking state and switches
 * tracking off afterwards. The environment switch is tested outside the fixture because its value
 * is latched by the first read.
 */
#include "gpu/vram_dirty.h"

#include "tests/support/test_env.h"

#include <gtest/gtest.h>

namespace {

bool row_marked(int row) { return (gpu_vram_dirty_mask()[row / 64] >> (row % 64)) & 1; }

class VramDirty : public ::testing::Test {
 protected:
  void SetUp() override {
    // Turning tracking on marks all rows, even when it was on already, so the clear has to come
    // second.
    gpu_vram_dirty_set_tracking(1);
    gpu_vram_dirty_clear();
  }
  void TearDown() override { gpu_vram_dirty_set_tracking(0); }
};

TEST_F(VramDirty, TrackingOffMakesEveryCallInertAndCountsAllRows) {
  EXPECT_EQ(gpu_vram_dirty_set_tracking(0), 0);
  EXPECT_EQ(gpu_vram_dirty_tracking(), 0);
  gpu_vram_dirty_mark_rows(3, 4);
  gpu_vram_dirty_mark_all();
  for (int w = 0; w < 8; ++w) EXPECT_EQ(gpu_vram_dirty_mask()[w], 0u);
  // With tracking off the mask stays zero while these queries report everything dirty, so a zero
  // mask alone does not mean unchanged.
  EXPECT_EQ(gpu_vram_dirty_any(), 1);
  EXPECT_EQ(gpu_vram_dirty_row_count(), 512);
}

TEST_F(VramDirty, TurningTrackingOnCountsEveryRow) {
  EXPECT_EQ(gpu_vram_dirty_set_tracking(1), 1);
  EXPECT_EQ(gpu_vram_dirty_row_count(), 512);
  gpu_vram_dirty_clear();
  EXPECT_EQ(gpu_vram_dirty_row_count(), 0);
  EXPECT_EQ(gpu_vram_dirty_any(), 0);
}

TEST_F(VramDirty, RectangleRowsWrapAtTheBottom) {
  // Rows 500 to 519 become 500 to 511 and 0 to 7: 12 + 8 = 20.
  gpu_vram_dirty_mark_rect(0, 500, 1, 20);
  for (int r = 0; r < 512; ++r) EXPECT_EQ(row_marked(r), r >= 500 || r <= 7) << "row " << r;
  EXPECT_EQ(gpu_vram_dirty_row_count(), 20);
  EXPECT_EQ(gpu_vram_dirty_any(), 1);
}

TEST_F(VramDirty, EmptyRectanglesMarkNothing) {
  gpu_vram_dirty_mark_rect(0, 5, 0, 20);
  gpu_vram_dirty_mark_rect(0, 5, 4, 0);
  gpu_vram_dirty_mark_rect(0, 5, -1, 3);
  gpu_vram_dirty_mark_rows(5, 0);
  EXPECT_EQ(gpu_vram_dirty_row_count(), 0);
}

TEST_F(VramDirty, FiveHundredTwelveRowsOrMoreMarkEverything) {
  for (int count : {512, 600}) {
    gpu_vram_dirty_clear();
    gpu_vram_dirty_mark_rows(7, count);
    EXPECT_EQ(gpu_vram_dirty_row_count(), 512);
    for (int w = 0; w < 8; ++w) EXPECT_EQ(gpu_vram_dirty_mask()[w], ~uint64_t{0});
  }
  gpu_vram_dirty_clear();
  EXPECT_EQ(gpu_vram_dirty_row_count(), 0);
  gpu_vram_dirty_mark_rows(0, 511);
  EXPECT_EQ(gpu_vram_dirty_row_count(), 511);
}

TEST_F(VramDirty, RowImplTakesTheRowModulo512) {
  gpu_vram_dirty_mark_row_impl(512 + 3);
  // As a row number modulo 512, -1 is 511, where C++'s % would give -1.
  gpu_vram_dirty_mark_row_impl(-1);
  EXPECT_TRUE(row_marked(3));
  EXPECT_TRUE(row_marked(511));
  EXPECT_EQ(gpu_vram_dirty_row_count(), 2);
}

TEST(VramDirtyVerify, SwitchIsReadOnceAndCached) {
  psx_test::ScopedEnv on("PSX_NET_VRAM_DIRTY_VERIFY", "1");
  EXPECT_EQ(gpu_vram_dirty_verify_enabled(), 1);
  psx_test::ScopedEnv off("PSX_NET_VRAM_DIRTY_VERIFY", "0");
  EXPECT_EQ(gpu_vram_dirty_verify_enabled(), 1);
}

} // namespace
