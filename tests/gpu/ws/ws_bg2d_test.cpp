// 2D background ring columns filled and checked from synthetic block maps.
#include "ws_fixture.h"

#include "core/bus/bus.h"
#include "gpu/ws/gpu_ws_setters.h"
#include "gpu/ws/ws_bg2d.h"

#include <gtest/gtest.h>

namespace {

constexpr u32 kLayer = 0x80050000u, kRing = 0x80060000u, kMapSize = 0x80070000u, kStride = 0x80070004u;
constexpr u32 kMap = 0x80080000u, kCells = 0x80090000u;

class WsBg2dTest : public WsTest {
 protected:
  void SetUp() override {
    WsTest::SetUp();
    gpu_ws_bg2d_configure(kLayer, kRing, kMapSize, kStride, 64, 1, 84, 1000);
    psx_write_byte(kMapSize, 4);
    psx_write_half(kStride, 0x100);
    // Two scratchpad words hold the pointers that the fill follows: the block map here, the cell
    // table next.
    psx_write_word(0x1F800004u, kMap);
    psx_write_word(0x1F800008u, kCells);
    psx_write_byte(kLayer + 77, 0);
    psx_write_byte(kLayer + 78, 3);
    // Block ids: row 0 is 1 2 3 4, row 1 is 5 6 7 8.
    for (u32 b = 0; b < 8; ++b) psx_write_byte(kMap + b, b + 1);
    // A block is 16 x 16 halfword cells, 512 bytes. Each cell stores its own block id and index,
    // so a ring entry shows exactly where it came from. Ids start at 1, so no expected cell is
    // zero and an unfilled ring entry always counts as a mismatch.
    for (u32 id = 1; id <= 8; ++id)
      for (u32 cell = 0; cell < 256; ++cell) psx_write_half(kCells + id * 512 + cell * 2, id << 8 | cell);
  }
  static u32 ring(u32 col, u32 row) { return psx_read_half(kRing + (col + 64 * row) * 2); }
};

TEST_F(WsBg2dTest, ColumnWrapsTheRingAndRepeatsTheMap) {
  // x 1040 is past block column 3: the map repeats from block 0.
  const int refilled = gpu_ws_qorx_refill_cols();
  // With 16-pixel cells, 1040 / 16 = 65, which is ring column 65 % 64 = 1 and cell column 65 % 16
  // = 1. Block column 1040 / 256 = 4 wraps to 0 in the map of width 4. A result of 1 means the
  // column was handled; 0 and 2 both leave the ring alone.
  EXPECT_EQ(bg2d_fill_column(0, 1040, 0, 0, 1, nullptr, nullptr), 1);
  EXPECT_EQ(gpu_ws_qorx_refill_cols() - refilled, 1) << "a written column is counted";
  EXPECT_EQ(ring(1, 0), 1u << 8 | 1u);        // block 1, cell row 0, cell column 1
  EXPECT_EQ(ring(1, 15), 1u << 8 | (15u * 16 + 1));
  EXPECT_EQ(ring(1, 16), 5u << 8 | 1u);       // next block row
  EXPECT_EQ(ring(1, 17), 5u << 8 | (16u + 1));
  EXPECT_EQ(ring(1, 18), 0u);
  EXPECT_EQ(ring(0, 0), 0u);
  EXPECT_EQ(bg2d_fill_column(0, 1040, 0, 1024, 1, nullptr, nullptr), 2);
  EXPECT_EQ(bg2d_fill_column(0, -1, 0, 0, 1, nullptr, nullptr), 0);
  psx_write_byte(kLayer + 77, 1);
  EXPECT_EQ(bg2d_fill_column(0, 200, 0, 0, 1, nullptr, nullptr), 2);
  psx_write_byte(kMapSize, 0);
  EXPECT_EQ(bg2d_fill_column(0, 300, 0, 0, 1, nullptr, nullptr), 0);
  EXPECT_EQ(gpu_ws_qorx_refill_cols() - refilled, 1) << "columns left unfilled are not counted";
}

TEST_F(WsBg2dTest, ColumnAboveTheMapCoversSeventeenRowsFromRowZero) {
  int total = 0, bad = 0;
  const int refilled = gpu_ws_qorx_refill_cols();
  // The fifth argument selects writing (1) or comparing (0). From y -8 the 18-row span begins one
  // row above the map; that row is skipped, leaving 17, and all of them mismatch because nothing
  // has been written yet.
  EXPECT_EQ(bg2d_fill_column(0, 32, -8, 0, 0, &total, &bad), 1);
  EXPECT_EQ(gpu_ws_qorx_refill_cols(), refilled) << "a check refills nothing";
  EXPECT_EQ(total, 17);
  EXPECT_EQ(bad, 17);
  EXPECT_EQ(bg2d_fill_column(0, 32, -8, 0, 1, nullptr, nullptr), 1);
  EXPECT_EQ(ring(2, 0), 1u << 8 | 2u);
  EXPECT_EQ(ring(2, 16), 5u << 8 | 2u);
  EXPECT_EQ(ring(2, 17), 0u);
  // y 488: cell row 14 of block row 1, wrapping the 32 ring rows.
  EXPECT_EQ(bg2d_fill_column(0, 32, 488, 0, 1, nullptr, nullptr), 1);
  EXPECT_EQ(ring(2, 30), 5u << 8 | (14u * 16 + 2));
  EXPECT_EQ(ring(2, 31), 5u << 8 | (15u * 16 + 2));
}

TEST_F(WsBg2dTest, ValidationCountsCellsAndMismatches) {
  psx_write_half(kLayer + 10, 16);
  psx_write_half(kLayer + 14, 32);
  psx_write_byte(kLayer + 82, 0xFF); // no parent
  // Validation starts 16 pixels above the layer's y, so y 32 is matched by filling from 16. The x
  // steps must cover the same columns that validation visits, or the mismatch count would not be
  // 0.
  for (int j = 0; j < g_bg2d_native_cols; ++j) bg2d_fill_column(0, 16 + 16 * j, 16, 16, 1, nullptr, nullptr);
  int bad = -1;
  EXPECT_EQ(gpu_ws_qorx_validate(&bad), 18 * g_bg2d_native_cols);
  EXPECT_EQ(bad, 0);
  // Column 3, row 4 lies inside the filled area (rows 1 to 18), so exactly one cell is spoiled.
  psx_write_half(kRing + (3 + 64 * 4) * 2, 0xBEEF);
  EXPECT_EQ(gpu_ws_qorx_validate(&bad), 18 * g_bg2d_native_cols);
  EXPECT_EQ(bad, 1);
  // A layer at y 0 checks from row -16: 17 cells per column.
  psx_write_half(kLayer + 14, 0);
  EXPECT_EQ(gpu_ws_qorx_validate(nullptr), 17 * g_bg2d_native_cols);
  // Any nonzero setting is stored as 1.
  EXPECT_EQ(gpu_ws_qorx_set_freshfix(5), 1);
  EXPECT_EQ(gpu_ws_qorx_freshfix_get(), 1);
}

} // namespace
