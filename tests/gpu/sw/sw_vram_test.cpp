/*
 * Checks the operations that change or read the 1024 x 512 VRAM without drawing: block fills,
 * rectangle copies, single pixels and transfers. They work on global renderer state, and the tests
 * read the result back from vram and, where the scale is raised, from the scaled copy g_hr, in
 * which one VRAM pixel is a square block. The scale is set before the operation whose blocks are
 * compared. Dirty tracking is switched on and cleared just before the operation whose rows are
 * counted.
 */
#include "tests/gpu/sw/sw_fixture.h"

#include "gpu/sw/sw_state.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class SwVram : public SwTest {
 protected:
  // Takes scaled coordinates and needs an allocated g_hr: at scale 2, VRAM pixel (16, 1) starts at
  // (32, 2).
  uint16_t hr(int x, int y) { return g_hr[size_t(y) * size_t(g_hr_w) + size_t(x)]; }
  // Every pixel of the s x s block of 1x pixel (x, y) holds v.
  void expect_block(int x, int y, uint16_t v) {
    const int s = g_scale;
    for (int r = 0; r < s; ++r)
      for (int c = 0; c < s; ++c)
        EXPECT_EQ(hr(s * x + c, s * y + r), v) << "block of " << x << "," << y;
  }
};

TEST_F(SwVram, FillWrapsAtTheRightEdgeAndIgnoresDrawingState) {
  dump_area(960, 0, 64, 8);
  sw_set_draw_area(0, 0, 10, 10);
  sw_set_mask_bits(0, 1);
  sw_set_semi_transparency(1, 1);
  // Bit 15 makes this a masked pixel, inside the fill but outside the draw area; it must still
  // become 0x801F.
  at(1010, 2) = 0x8001;
  sw_fill_rect(1008, 1, 32, 3, 0x801F);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 1024; ++x) {
      // 1008 + 32 = 1040, so 16 columns pass the edge and land in columns 0 to 15 of the same
      // rows.
      const bool in = y >= 1 && y <= 3 && (x >= 1008 || x <= 15);
      ASSERT_EQ(at(x, y), in ? 0x801F : 0) << x << "," << y;
    }
}

TEST_F(SwVram, EmptyFillsWriteNothing) {
  // A negative size counts as empty. Reducing it modulo the width instead would turn -16 into 1008
  // columns.
  for (auto [w, h] : {std::pair{0, 4}, {4, 0}, {-16, 4}}) sw_fill_rect(0, 0, w, h, 0x7FFF);
  for (uint16_t p : vram) ASSERT_EQ(p, 0);
}

TEST_F(SwVram, FillWrapsAtTheBottomAndRepeatsAtScale) {
  sw_renderer_set_scale(2);
  gpu_vram_dirty_set_tracking(1);
  gpu_vram_dirty_clear();
  sw_fill_rect(16, 510, 16, 4, 0x1234);
  for (int y : {510, 511, 0, 1}) {
    EXPECT_EQ(at(16, y), 0x1234);
    EXPECT_EQ(at(31, y), 0x1234);
    expect_block(16, y, 0x1234);
    expect_block(31, y, 0x1234);
  }
  EXPECT_EQ(at(16, 2), 0);
  // Scaled pixel (64, 4) belongs to VRAM pixel (32, 2), diagonally just past the wrapped end of
  // the fill.
  EXPECT_EQ(hr(64, 4), 0);
  // The count is in VRAM rows: 4, not the 8 rows touched in the scaled copy.
  EXPECT_EQ(gpu_vram_dirty_row_count(), 4);
}

// Every pixel of VRAM and of the scaled copy against one written pixel by
// pixel over a patterned picture: the block fill's edges, wraps, odd widths
// and sizes past VRAM's.
TEST_F(SwVram, FillMatchesAPixelByPixelFill) {
  struct Case {
    int x, y, w, h;
  } cases[] = {{0, 0, 1024, 512},  {3, 5, 1, 1},      {1, 2, 7, 3},       {1021, 9, 6, 2},
               {1023, 511, 2, 2},  {5, 500, 13, 20},  {600, 7, 1024, 3},  {2, 3, 2000, 1000},
               {-3, -2, 5, 4},     {1019, 0, 1029, 1}};
  for (int scale : {1, 2}) {
    sw_renderer_set_scale(scale);
    // With no scaled copy both sizes are 0, so want_hr is empty and its comparison passes.
    const int s = g_scale, hw = g_hr ? g_hr_w : 0, hh = g_hr ? g_hr_h : 0;
    for (const Case &c : cases) {
      for (size_t i = 0; i < vram.size(); ++i) vram[i] = uint16_t(i * 40503u >> 3);
      // This pattern is not an enlargement of vram, so a fill that rebuilt the scaled copy from
      // vram instead of writing only its own blocks would fail.
      for (size_t i = 0; i < size_t(hw) * size_t(hh); ++i) g_hr[i] = uint16_t(i * 2654435761u >> 7);
      std::vector<uint16_t> want = vram, want_hr(g_hr, g_hr + size_t(hw) * size_t(hh));
      // Clamping loses nothing, as 1024 columns or 512 rows already reach every position from any
      // start.
      for (int k = 0; k < std::min(c.h, 512); ++k)
        for (int j = 0; j < std::min(c.w, 1024); ++j) {
          // The masks handle negative starts too: -3 & 1023 is 1021, so that case covers columns
          // 1021 to 1023, 0 and 1.
          const int px = (c.x + j) & 1023, py = (c.y + k) & 511;
          want[size_t(py) * 1024 + size_t(px)] = 0x8421;
          for (int r = 0; r < s && g_hr; ++r)
            for (int q = 0; q < s; ++q) want_hr[size_t(s * py + r) * size_t(hw) + size_t(s * px + q)] = 0x8421;
        }
      sw_fill_rect(c.x, c.y, c.w, c.h, 0x8421);
      const std::string where = "scale " + std::to_string(scale) + " fill " + std::to_string(c.x) + "," +
                                std::to_string(c.y) + " " + std::to_string(c.w) + "x" + std::to_string(c.h);
      ASSERT_TRUE(vram == want) << where;
      ASSERT_TRUE(std::equal(want_hr.begin(), want_hr.end(), g_hr)) << where;
    }
  }
}

TEST_F(SwVram, CopyMovesRowsAndWrapsBothRectangles) {
  dump_area(960, 500, 64, 12);
  for (int x = 0; x < 8; ++x) at(1020 + x - (x >= 4 ? 1024 : 0), 511) = uint16_t(x + 1);
  // The source wraps after 4 pixels and the destination after 2, so the row falls into runs of 2,
  // 2 and 4 pixels.
  sw_copy_rect(1020, 511, 1022, 0, 8, 1);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(at((1022 + x) & 1023, 0), x + 1) << x;
}

TEST_F(SwVram, CopyWithCheckMaskKeepsMaskedDestinationsAndTheirBlocks) {
  sw_renderer_set_scale(2);
  for (int x = 0; x < 4; ++x) sw_vram_write(x, 0, uint16_t(0x0100 + x));
  // Has to be written before the mask check goes on; its bit 15 then protects it and its block
  // from the copy.
  sw_vram_write(101, 10, 0x8000 | 0x7C00);
  sw_set_mask_bits(0, 1);
  sw_copy_rect(0, 0, 100, 10, 4, 1);
  EXPECT_EQ(at(100, 10), 0x0100);
  EXPECT_EQ(at(101, 10), 0xFC00);
  EXPECT_EQ(at(102, 10), 0x0102);
  expect_block(100, 10, 0x0100);
  expect_block(101, 10, 0xFC00);
  expect_block(103, 10, 0x0103);

  // Now the check is off and bit 15 is set in what is written: 0x0100 arrives as 0x8100.
  sw_set_mask_bits(1, 0);
  sw_copy_rect(0, 0, 200, 20, 2, 1);
  EXPECT_EQ(at(200, 20), 0x8100);
  expect_block(201, 20, 0x8101);
}

TEST_F(SwVram, OverlappingCopyDownwardsSmearsTheFirstRow) {
  dump_area(0, 0, 16, 8);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) at(x, y) = uint16_t(0x100 * (y + 1) + x);
  // Rows are copied from the top down, so each one reads the row just written. A copy that kept
  // the overlapped source would leave 0x200 and 0x300 rows below.
  sw_copy_rect(0, 0, 0, 1, 4, 3);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(at(x, y), 0x100 + x) << x << "," << y;
}

TEST_F(SwVram, CopyWithinOneRowReadsTheWholeRowFirst) {
  for (int x = 0; x < 8; ++x) at(x, 0) = uint16_t(x + 1);
  // Copying pixel by pixel from the left would read its own output and repeat 1, 2, 1, 2.
  sw_copy_rect(0, 0, 2, 0, 8, 1);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(at(x + 2, 0), x + 1);
}

TEST_F(SwVram, CopyMarksDestinationRows) {
  gpu_vram_dirty_set_tracking(1);
  gpu_vram_dirty_clear();
  sw_copy_rect(0, 0, 0, 510, 1, 4);
  EXPECT_EQ(gpu_vram_dirty_row_count(), 4);
  const uint64_t *m = gpu_vram_dirty_mask();
  // One bit per row, 64 rows a word: rows 0 and 1 are the low bits of word 0, rows 510 and 511
  // bits 62 and 63 of word 7. Source rows 2 and 3 stay unmarked.
  EXPECT_EQ(m[0], 0x3u);
  EXPECT_EQ(m[7], 0xC000000000000000u);
}

TEST_F(SwVram, SinglePixelsWrapAndFillTheirBlock) {
  sw_renderer_set_scale(3);
  // Coordinates wrap both ways: 1029 & 1023 is 5 and -1 & 511 is 511.
  sw_vram_write(1024 + 5, -1, 0x8421);
  EXPECT_EQ(at(5, 511), 0x8421);
  EXPECT_EQ(sw_vram_read(5, 511), 0x8421);
  EXPECT_EQ(sw_vram_read(-1019, 1023), 0x8421);
  expect_block(5, 511, 0x8421);
}

TEST_F(SwVram, WholeTransferInReplacesVramAndRebuildsTheScaledBuffer) {
  sw_renderer_set_scale(2);
  std::vector<uint16_t> src(1024 * 512);
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 7);
  gpu_vram_dirty_set_tracking(1);
  gpu_vram_dirty_clear();
  sw_vram_transfer_in(0, 0, 1024, 512, src.data());
  EXPECT_EQ(vram, src);
  EXPECT_EQ(gpu_vram_dirty_row_count(), 512);
  for (auto [x, y] : {std::pair{0, 0}, {1023, 511}, {517, 3}}) expect_block(x, y, at(x, y));
  std::vector<uint16_t> out(1024 * 512);
  sw_vram_transfer_out(0, 0, 1024, 512, out.data());
  EXPECT_EQ(out, src);
}

TEST_F(SwVram, PartialTransfersWrapBothWays) {
  const uint16_t src[6] = {1, 2, 3, 4, 5, 6}; // 3 x 2
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    sw_renderer_set_scale(scale);
    // Clears what the previous scale's pass left, so that stale values can't satisfy the checks.
    std::fill(vram.begin(), vram.end(), 0);
    sw_set_mask_bits(0, 1);
    at(0, 0) = 0x8000; // transfers ignore the mask
    // Covers columns 1022, 1023 and 0 of rows 511 and 0, so the last source value, 6, lands on the
    // masked pixel.
    sw_vram_transfer_in(1022, 511, 3, 2, src);
    EXPECT_EQ(at(1022, 511), 1);
    EXPECT_EQ(at(1023, 511), 2);
    EXPECT_EQ(at(0, 511), 3);
    EXPECT_EQ(at(1022, 0), 4);
    EXPECT_EQ(at(0, 0), 6);
    if (g_hr) expect_block(0, 0, 6);
    uint16_t out[6] = {};
    sw_vram_transfer_out(-2, -1, 3, 2, out);
    EXPECT_TRUE(std::equal(out, out + 6, src));
  }
}

TEST_F(SwVram, TransfersIgnoreEmptySizesAndNullPointers) {
  const uint16_t src[1] = {9};
  uint16_t out[1] = {7};
  sw_vram_transfer_in(0, 0, 0, 1, src);
  sw_vram_transfer_in(0, 0, 1, 1, nullptr);
  sw_vram_transfer_out(0, 0, 1, -1, out);
  sw_vram_transfer_out(0, 0, 1, 1, nullptr);
  EXPECT_EQ(at(0, 0), 0);
  EXPECT_EQ(out[0], 7);
}

} // namespace

namespace {

TEST_F(SwVram, PlainTransferInMarksItsRows) {
  const uint16_t src[4] = {1, 2, 3, 4}; // 2 x 2
  gpu_vram_dirty_set_tracking(1);
  gpu_vram_dirty_clear();
  sw_vram_transfer_in(10, 20, 2, 2, src);
  EXPECT_EQ(at(10, 20), 1);
  EXPECT_EQ(at(11, 21), 4);
  EXPECT_EQ(at(12, 20), 0);
  EXPECT_EQ(gpu_vram_dirty_row_count(), 2);
}

} // namespace
