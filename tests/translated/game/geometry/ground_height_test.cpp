// The ground-height lookup over a 2x2 grid of cells 100 wide: the grid
// bounds, the cell's triangles in list order with the edge product's
// diagonal, the height from the hit triangle's plane and the attribute bytes.
#include "translated/game/geometry/guest_game_geometry.h"
#include "tests/translated/game/geometry/matrix_stub.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kLookup = 0x800F0BA8u;
constexpr u32 kLookupWork = 0x800F0FC0u;

constexpr u32 kCells = 0x80150000u;
constexpr u32 kLists = 0x80150100u;
constexpr u32 kTriangles = 0x80150200u;
constexpr u32 kVertices = 0x80150400u;
constexpr u32 kNormals = 0x80150500u;
constexpr u32 kPosition = 0x80170000u;
constexpr u32 kNormalOut = 0x80170010u;
constexpr u32 kFlag = 0x80170020u;

struct V3 {
  s16 x, y, z;
};

// Triangles A, B, C with their normal index; all turn the same way, so a
// point inside has no negative edge product.
struct Tri {
  u16 a, b, c, normal;
};
const V3 kVerts[] = {
    {-100, 10, 0}, {-100, 20, 100}, {0, 30, 0},     // 0-2: the lower half of cell 0
    {0, 40, 0},    {0, 50, 100},    {100, 60, 0},   // 3-5: the lower half of cell 1
    {0, 70, 0},    {0, 80, 100},    {100, 90, 0},   // 6-8: the same again
    {0, 5, -100},  {0, 5, 0},       {100, 5, -100}, // 9-11: the lower half of cell 3
};
const V3 kNorms[] = {{100, -4096, 200}, {-300, -4000, 50}, {-1000, -2000, -3000}, {5, 0, 7}};
const Tri kTris[] = {{0, 1, 2, 0}, {3, 4, 5, 1}, {6, 7, 8, 2}, {0, 1, 2, 1}, {9, 10, 11, 3}};
// Cell 0: triangle 0; cell 1: 3 (elsewhere), then 2 and 1 over the same
// ground; cell 2: none; cell 3: 0 (elsewhere), then 4 with N.y = 0.
const std::vector<s16> kListOf[] = {{0}, {3, 2, 1}, {}, {0, 4}};

class GroundHeightTest : public psx_test::GuestHarness {
protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("ground_height.s"), kLookup);
    stub(geometry_test::kMatrixProduct, 0, psx_test::kCallerSaved, geometry_test::matrix_product);
    const s16 grid[5] = {2, 2, 200, 100, 100};
    for (u32 k = 0; k < 5; ++k)
      cpu.write_half(guest_ground_grid + 2 * k, (u16)grid[k]);
    cpu.write_word(guest_ground_cells, kCells);
    cpu.write_word(guest_ground_cell_lists, kLists);
    cpu.write_word(guest_ground_triangles, kTriangles);
    cpu.write_word(guest_ground_vertices, kVertices);
    cpu.write_word(guest_ground_normals, kNormals);
    u32 first = 1; // list entry 0 unused, so a first index of 0 would show
    cpu.write_half(kLists, 0x7777u);
    for (u32 cell = 0; cell < 4; ++cell) {
      cpu.write_half(kCells + 4 * cell + CELL_FIRST, (u16)first);
      cpu.write_half(kCells + 4 * cell + CELL_COUNT, (u16)kListOf[cell].size());
      for (s16 t : kListOf[cell])
        cpu.write_half(kLists + 2 * first++, (u16)t);
      cpu.write_byte(guest_ground_attr_a_table + cell, (u8)(0xA0 + cell));
      cpu.write_byte(guest_ground_attr_b_table + cell, (u8)(0xB0 + cell));
    }
    for (u32 i = 0; i < std::size(kTris); ++i) {
      const u32 t = kTriangles + TRI_BYTES * i;
      for (u32 k = 0; k < 8; k += 2)
        cpu.write_half(t + k, (u16)(0xEE00u + i));
      cpu.write_half(t + TRI_NORMAL, kTris[i].normal);
      cpu.write_half(t + TRI_VERTEX(0), kTris[i].a);
      cpu.write_half(t + TRI_VERTEX(1), kTris[i].b);
      cpu.write_half(t + TRI_VERTEX(2), kTris[i].c);
    }
    put_v3(kVertices, kVerts, std::size(kVerts));
    put_v3(kNormals, kNorms, std::size(kNorms));
  }
  void put_v3(u32 base, const V3 *v, u32 n) {
    for (u32 i = 0; i < n; ++i) {
      cpu.write_half(base + 8 * i, (u16)v[i].x);
      cpu.write_half(base + 8 * i + 2, (u16)v[i].y);
      cpu.write_half(base + 8 * i + 4, (u16)v[i].z);
      cpu.write_half(base + 8 * i + 6, (u16)(0xDD00u + i));
    }
  }
};

TEST_F(GroundHeightTest, FindsTheFirstContainingTriangleOfTheCell) {
  struct Case {
    const char *what;
    s32 x, z;
    s32 height;
    u32 flag;
    u32 products;
    s32 normal; // index of the normal written out, or -1 for none
    s32 cell;   // cell whose attribute bytes are published, or -1
    s16 empty_count = 0; // the triangle count of cell 2
  };
  const Case cases[] = {
      {"x + offset 0 is column 0, on an edge", -100, 1, 10, 0, 1, 0, 0},
      {"inside, the quotient truncated", -60, 30, 12, 0, 1, 0, 0},
      {"the first of two in list order, its normal's x and z negative", 10, 20, 35, 0, 2, 2, 1},
      {"a cell without triangles", -10, -10, 0, 0, 0, -1, -1},
      {"a cell counting -1 triangles", -10, -10, 0, 0, 0, -1, -1, -1},
      {"no listed triangle contains it", 90, -10, 0, 0, 2, -1, -1},
      {"N.y 0 takes the guest's quotient", 10, -90, 6, 0, 2, 3, 3},
      {"column equal to the count", 100, 50, 0, 1, 0, -1, -1},
      {"x + offset below 0", -101, 50, 0, 1, 0, -1, -1},
      {"z beyond the origin", -50, 101, 0, 1, 0, -1, -1},
      {"row equal to the count", -50, -100, 0, 1, 0, -1, -1},
  };
  for (const Case &c : cases) {
    for (u32 routine : {kLookup, kLookupWork}) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(routine == kLookup ? "stack locals" : "work block");
      const bool publishes = routine == kLookup;
      cpu.write_word(kPosition, (u32)c.x);
      cpu.write_word(kPosition + 4, 0x12345678u); // y is not read
      cpu.write_word(kPosition + 8, (u32)c.z);
      for (u32 k = 0; k < 12; k += 4)
        cpu.write_word(kNormalOut + k, 0x99990000u + k);
      cpu.write_word(kFlag, 0x77u);
      cpu.write_half(kCells + 4 * 2 + CELL_COUNT, (u16)c.empty_count);
      cpu.write_byte(guest_ground_attr_a, 0x5A);
      cpu.write_byte(guest_ground_attr_b, 0x5B);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ((s32)call(routine, {kPosition, kNormalOut, kFlag}), c.height) << psx_test::run_mode_name(mode);
        EXPECT_EQ(cpu.read_word(kFlag), c.flag);
        EXPECT_EQ(stub_calls(geometry_test::kMatrixProduct).size(), c.products);
        for (u32 k = 0; k < 3; ++k) {
          const u32 want = c.normal < 0 ? 0x99990000u + 4 * k : (u32)(s32)(&kNorms[c.normal].x)[k];
          EXPECT_EQ(cpu.read_word(kNormalOut + 4 * k), want) << k;
        }
        // A miss leaves the bytes of the last hit; the work-block form never
        // writes them.
        const bool published = publishes && c.cell >= 0;
        EXPECT_EQ(cpu.read_byte(guest_ground_attr_a), published ? 0xA0u + c.cell : 0x5Au);
        EXPECT_EQ(cpu.read_byte(guest_ground_attr_b), published ? 0xB0u + c.cell : 0x5Bu);
        if (!publishes) {
          EXPECT_EQ((s32)cpu.read_word(guest_ground_work + GW_RESULT), c.height);
        }
      });
    }
  }
}

// Cell 2 given triangle 4 (A (0, -100), B (0, 0), C (100, -100)): the point
// (-10, -10) lies beyond AB alone, the diagonal (-1, 0, 2).
TEST_F(GroundHeightTest, AMissByTheFirstEdgeAlone) {
  cpu.write_half(kCells + 4 * 2 + CELL_FIRST, 6);
  cpu.write_half(kCells + 4 * 2 + CELL_COUNT, 1);
  cpu.write_word(kPosition, (u32)-10);
  cpu.write_word(kPosition + 8, (u32)-10);
  for (u32 routine : {kLookup, kLookupWork}) {
    SCOPED_TRACE(routine == kLookup ? "stack locals" : "work block");
    for (u32 k = 0; k < 12; k += 4)
      cpu.write_word(kNormalOut + k, 0x99990000u + k);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(routine, {kPosition, kNormalOut, kFlag}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_word(kFlag), 0u);
      EXPECT_EQ(stub_calls(geometry_test::kMatrixProduct).size(), 1u);
      for (u32 k = 0; k < 12; k += 4)
        EXPECT_EQ(cpu.read_word(kNormalOut + k), 0x99990000u + k);
      if (routine == kLookupWork) {
        EXPECT_EQ((s32)cpu.read_word(guest_ground_diagonal), -1);
        EXPECT_EQ((s32)cpu.read_word(guest_ground_diagonal + 8), 2);
      }
    });
  }
}

// The header's halves, the cell's first index, the list's triangle index and
// the vertices are signed: negative ones are taken as they stand.
TEST_F(GroundHeightTest, SignedHeaderCellsAndTrianglesAreTakenAsTheyStand) {
  struct Case {
    const char *what;
    std::array<s16, 5> grid; // columns, rows, cell size, x offset, z origin
    s32 x, z;
    s32 height;
    u32 flag, products;
    s32 normal, cell;
    u16 first_normal = 0; // triangle 0's normal index
  };
  const std::array<s16, 5> kGrid = {2, 2, 200, 100, 100};
  const Case cases[] = {
      {"a negative x offset and z origin: cell 0 from (150, -150)", {2, 2, 200, -100, -100}, 150, -150, 0, 0, 1, -1, -1},
      {"a negative cell size: (-100, 100) in cell 0", {2, 2, -200, 100, 100}, -100, 100, 14, 0, 1, 0, 0},
      {"a cell size of -1", {2, 2, -1, 100, 100}, -100, 100, 14, 0, 1, 0, 0},
      // 2^31 / -1 is -2^31: a column below any count, and 4 * cell wraps to 0.
      {"a cell size of -1 under 2 gx = 2^31", {2, 2, -1, 100, 100}, 0x40000000 - 100, 100, 14, 0, 1, 0, 0},
      {"a cell size of -1 under 2 gz = 2^31", {2, 2, -1, 100, 100}, -100, 100 - 0x40000000, 14, 0, 1, 0, 0},
      // x / 0 gives -1 for x >= 0: column and row -1, cell -3.
      {"a cell size of 0", {2, 2, 0, 100, 100}, -100, 100, 0, 0, 0, -1, -1},
      // A sum of 2^31 over N.y -1 stays -2^31: the height wraps.
      {"N.y -1 under a sum of 2^31", {2, 2, -1, 100, 100}, 0x40000000 - 100, 100, (s32)0x8000000Au, 0, 1, 4, 0, 4},
      {"a column count of -1", {-1, 2, 200, 100, 100}, -60, 30, 0, 1, 0, -1, -1},
      {"a row count of -1", {2, -1, 200, 100, 100}, -60, 30, 0, 1, 0, -1, -1},
      {"column -2 under a count of -1: cell -2", {-1, 2, -200, 100, 100}, 100, 100, 0, 0, 0, -1, -1},
      {"cell 2 from list entry -1 to triangle -1", kGrid, -80, -80, -6, 0, 1, 0, 2},
      {"N.y -1 and A.y -5", kGrid, 10, -90, 115, 0, 2, 3, 3},
  };
  // Cell -2 counts no triangles; cell 2 starts at entry -1, which names
  // triangle -1 over vertices with negative coordinates.
  cpu.write_word(kCells - 8, 0);
  cpu.write_word(kCells - 12, 0);
  cpu.write_half(kCells + 4 * 2 + CELL_FIRST, (u16)-1);
  cpu.write_half(kCells + 4 * 2 + CELL_COUNT, 1);
  cpu.write_half(kLists - 2, (u16)-1);
  cpu.write_half(kTriangles - TRI_BYTES + TRI_NORMAL, 0);
  for (u32 k = 0; k < 3; ++k) cpu.write_half(kTriangles - TRI_BYTES + TRI_VERTEX(k), (u16)(12 + k));
  const V3 negative[] = {{-101, -7, -101}, {-101, 9, -1}, {-1, 11, -101}};
  put_v3(kVertices + 8 * 12, negative, 3);
  const V3 steep = {5, -1, 7}, low = {0, -5, -100}, sheer = {2, -1, 0};
  put_v3(kNormals + 8 * 3, &steep, 1);
  put_v3(kNormals + 8 * 4, &sheer, 1);
  put_v3(kVertices + 8 * 9, &low, 1);
  const V3 norms[] = {kNorms[0], kNorms[1], kNorms[2], steep, sheer};
  for (const Case &c : cases) {
    for (u32 routine : {kLookup, kLookupWork}) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(routine == kLookup ? "stack locals" : "work block");
      for (u32 k = 0; k < 5; ++k) cpu.write_half(guest_ground_grid + 2 * k, (u16)c.grid[k]);
      cpu.write_half(kTriangles + TRI_NORMAL, c.first_normal);
      cpu.write_word(kPosition, (u32)c.x);
      cpu.write_word(kPosition + 8, (u32)c.z);
      for (u32 k = 0; k < 12; k += 4) cpu.write_word(kNormalOut + k, 0x99990000u + k);
      cpu.write_word(kFlag, 0x77u);
      cpu.write_byte(guest_ground_attr_a, 0x5A);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ((s32)call(routine, {kPosition, kNormalOut, kFlag}), c.height) << psx_test::run_mode_name(mode);
        EXPECT_EQ(cpu.read_word(kFlag), c.flag);
        EXPECT_EQ(stub_calls(geometry_test::kMatrixProduct).size(), c.products);
        for (u32 k = 0; k < 3; ++k) {
          const u32 want = c.normal < 0 ? 0x99990000u + 4 * k : (u32)(s32)(&norms[c.normal].x)[k];
          EXPECT_EQ(cpu.read_word(kNormalOut + 4 * k), want) << k;
        }
        const bool published = routine == kLookup && c.cell >= 0;
        EXPECT_EQ(cpu.read_byte(guest_ground_attr_a), published ? 0xA0u + c.cell : 0x5Au);
      });
    }
  }
}

TEST_F(GroundHeightTest, TheWorkBlockKeepsTheLastTriangleTested) {
  struct Case {
    const char *what;
    s32 x, z;
    u32 tri, cell, count;
    std::array<s32, 3> diagonal;
  };
  // The diagonals: each edge's cross product >> 12 for the point (-8000
  // shifts down to -2).
  const Case cases[] = {
      {"hit", -60, 30, 0, 0, 1, {0, 0, 0}},
      {"hit after a miss", 10, 20, 2, 1, 3, {0, 1, 0}},
      {"miss: the last tested", 90, -10, 4, 3, 2, {2, -2, 2}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    cpu.write_word(kPosition, (u32)c.x);
    cpu.write_word(kPosition + 8, (u32)c.z);
    cpu.write_word(guest_ground_work + GW_RESULT, 0x1234u);
    in_all_modes([&](RunMode mode) {
      call(kLookupWork, {kPosition, kNormalOut, kFlag});
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      const u32 w = guest_ground_work;
      const Tri &t = kTris[c.tri];
      EXPECT_EQ(cpu.read_word(w + GW_TRI_ADDR), kTriangles + TRI_BYTES * c.tri);
      EXPECT_EQ(cpu.read_word(w + GW_CELL), c.cell);
      EXPECT_EQ(cpu.read_word(w + GW_COUNT), c.count);
      EXPECT_EQ(cpu.read_word(w + GW_CELL_ADDR), kCells + 4 * c.cell);
      const u16 idx[4] = {t.a, t.b, t.c, 0};
      for (u32 k = 0; k < 4; ++k) {
        const u32 src = k < 3 ? kVertices + 8 * idx[k] : kNormals + 8 * t.normal;
        const u32 dst = k < 3 ? w + GW_VERTEX(k) : w + GW_NORMAL;
        EXPECT_EQ(cpu.read_word(dst), cpu.read_word(src)) << k;
        EXPECT_EQ(cpu.read_word(dst + 4), cpu.read_word(src + 4)) << k;
      }
      for (u32 k = 0; k < 3; ++k)
        EXPECT_EQ((s32)cpu.read_word(guest_ground_diagonal + 4 * k), c.diagonal[k]) << k;
      // The column and row words end as the column and row.
      EXPECT_EQ(cpu.read_word(w + GW_COLUMN), c.cell & 1u);
      EXPECT_EQ(cpu.read_word(w + GW_ROW), c.cell >> 1);
    });
  }
}

} // namespace
