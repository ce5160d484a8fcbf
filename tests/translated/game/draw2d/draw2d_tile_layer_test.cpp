// The flat tile-layer drawer, in every run mode: pieces, wraps, the odd
// column split, the chain and its link.
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::GpuKind;
using psx_test::RunMode;

constexpr u32 kDraw = 0x80110EFCu, kPrint = 0x801282DCu;
// The regions are spaced so that none overlaps another. The cell array has room below it as well,
// which the zero-divisor test uses for cells -1 to -4.
constexpr u32 kLayer = 0x80100000u, kMap = 0x80100040u, kEntries = 0x80100100u, kCells = 0x80100200u;
// Links hold the low 24 bits of an address, so expected links are masked: kPrims appears in a tag
// as 0x180000. kEnd in that place ends the chain.
constexpr u32 kHeader = 0x80100400u, kTable = 0x80100500u, kPrims = 0x80180000u, kEnd = 0x00FFFFFFu;

// One drawn piece as the GPU sees it: a rectangle, or the one-pixel polygon.
struct Piece {
  // The kind takes part in the comparison because both shapes can be one pixel wide: with scroll 1
  // the 32-pixel window opens with a polygon of width 1 and closes with a rectangle of width 1.
  GpuKind kind;
  s32 x, y;
  u32 w, h, u, v;
  bool operator==(const Piece &) const = default;
};

// The defaults give a 64 by 32 pixel map seen through a 32 by 16 window, so two whole tiles of map
// row 0. A case names just the fields that differ, and must name them in the order they are
// declared here.
struct Layer {
  u8 tw = 16, th = 16;
  u16 columns = 4, rows = 2;
  s16 x = 0, y = 0, w = 32, h = 16, scroll_x = 0, scroll_y = 0;
  s16 origin_x = 0, origin_y = 0, screen_x = 0;
};

// Builds the table, the tile entries and one layer in guest memory, runs the listing on them and
// reads the result back by walking the table. A test that wants its own value in a word put_layer
// writes must store it after put_layer.
class TileLayerTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("draw2d_tile_layer.s"), kDraw);
    stub(kPrint, 0);
    put_word(kHeader + OTHDR_FIRST, kTable);
    put_word(kHeader + OTHDR_DEPTH_BASE, 0);
    // A marker in the word just below entry 0. The test with a negative slot checks that it
    // survives.
    put_word(kTable - 4, 0x5EED5EEDu);
    // Each entry ends its own chain, so a walk from a slot meets only the packets the drawer
    // linked there.
    for (u32 k = 0; k < 8; ++k) put_word(kTable + 4 * k, kEnd);
    put_word(guest_next_primitive, kPrims);
    // Entry c: u 0x10 c, v 0x40 + 2 c, a CLUT and page of its own.
    for (u32 c = 0; c < 16; ++c) {
      // Values differ from entry to entry, so a piece's u and v tell which entry it came from:
      // entry 4 gives u 0x40 and v 0x48.
      const u32 e = kEntries + TILEENTRY_BYTES * c;
      cpu.write_byte(e + TILEENTRY_U, (u8)(0x10 * c));
      cpu.write_byte(e + TILEENTRY_V, (u8)(0x40 + 2 * c));
      put_half(e + TILEENTRY_CLUT, (u16)(0x7000 + c));
      put_half(e + TILEENTRY_TPAGE, (u16)(0xF000 | c));
    }
  }
  // Cell k names entry k mod 16 unless `cells` gives it.
  void put_layer(const Layer &l, u32 attr = 0, const std::vector<u16> &cells = {}) {
    put_word(kLayer + TILELAYER_ATTR, attr);
    const s16 f[] = {l.x, l.y, l.w, l.h, l.scroll_x, l.scroll_y};
    // Relies on the six half-words lying side by side from TILELAYER_X on, in the order of the
    // array above.
    for (u32 k = 0; k < 6; ++k) put_half(kLayer + TILELAYER_X + 2 * k, (u16)f[k]);
    put_word(kLayer + TILELAYER_RGB, 0x00302010u);
    put_word(kLayer + TILELAYER_MAP, kMap);
    put_half(kLayer + TILELAYER_ORIGIN_X, (u16)l.origin_x);
    put_half(kLayer + TILELAYER_ORIGIN_X + 2, (u16)l.origin_y);
    put_half(guest_gte_offset_x, (u16)l.screen_x);
    cpu.write_byte(kMap + TILEMAP_TW, l.tw);
    cpu.write_byte(kMap + TILEMAP_TH, l.th);
    put_half(kMap + TILEMAP_COLUMNS, l.columns);
    put_half(kMap + TILEMAP_ROWS, l.rows);
    put_word(kMap + TILEMAP_ENTRIES, kEntries);
    put_word(kMap + TILEMAP_CELLS, kCells);
    // Cells run row by row, so row 1 of a four-column map starts at cell 4. With 0 columns or 0
    // rows the loop writes nothing and the old cells stay.
    for (u32 k = 0; k < (u32)l.columns * l.rows; ++k)
      put_half(kCells + 2 * k, k < cells.size() ? cells[k] : (u16)(k % 16));
  }
  // The packets from the slot's entry, in drawing order, draw-mode words left out.
  std::vector<Piece> pieces(u32 slot) {
    const psx_test::OtWalk walk = psx_test::ot_walk(kTable + 4 * slot);
    EXPECT_TRUE(walk.ended) << walk.error;
    std::vector<Piece> out;
    for (const psx_test::GpuPacket &p : psx_test::gpu_decode_ot(walk)) {
      // A rectangle packet carries its size. A polygon's size is taken from its corners: vertex 1
      // lies to the right of vertex 0 and vertex 2 below it. A packet of another kind fails the
      // test unless it is a draw-mode one.
      if (p.kind == GpuKind::rect)
        out.push_back({p.kind, p.vertices[0].x, p.vertices[0].y, p.w, p.h, p.vertices[0].u, p.vertices[0].v});
      else if (p.kind == GpuKind::polygon)
        out.push_back({p.kind, p.vertices[0].x, p.vertices[0].y, (u32)(p.vertices[1].x - p.vertices[0].x),
                       (u32)(p.vertices[2].y - p.vertices[0].y), p.vertices[0].u, p.vertices[0].v});
      else
        EXPECT_EQ(p.kind, GpuKind::env);
    }
    return out;
  }
};

constexpr GpuKind R = GpuKind::rect, P = GpuKind::polygon;

TEST_F(TileLayerTest, TheWindowIsDrawnPieceByPiece) {
  struct Case {
    const char *name;
    Layer l;
    std::vector<Piece> want;
  };
  // Screen x is the position less the origin plus the screen offset: -5 + 20 - 3 is 12. Scroll 1
  // leaves 15 texels of the first tile: the polygon takes u 1, the rectangle the 14 from u 2, then
  // 16 and 1 fill the 32 pixels. Scroll y 21 on two 16-high rows starts 5 lines into row 1, so the
  // heights are 11, 16 and 5.
  const Case cases[] = {
      {"two cells", {}, {{R, 0, 0, 16, 16, 0x00, 0x40}, {R, 16, 0, 16, 16, 0x10, 0x42}}},
      {"columns wrap 3 0 1 2 3 0",
       {.w = 96, .scroll_x = 48},
       {{R, 0, 0, 16, 16, 0x30, 0x46}, {R, 16, 0, 16, 16, 0x00, 0x40}, {R, 32, 0, 16, 16, 0x10, 0x42},
        {R, 48, 0, 16, 16, 0x20, 0x44}, {R, 64, 0, 16, 16, 0x30, 0x46}, {R, 80, 0, 16, 16, 0x00, 0x40}}},
      {"odd scroll: a one-pixel polygon, then from the next even texel",
       {.scroll_x = 1},
       {{P, 0, 0, 1, 16, 0x01, 0x40}, {R, 1, 0, 14, 16, 0x02, 0x40}, {R, 15, 0, 16, 16, 0x10, 0x42},
        {R, 31, 0, 1, 16, 0x20, 0x44}}},
      {"an even scroll inside a tile", {.w = 16, .scroll_x = 2},
       {{R, 0, 0, 14, 16, 0x02, 0x40}, {R, 14, 0, 2, 16, 0x10, 0x42}}},
      {"a tile byte of 0 is 256 wide", {.tw = 0, .w = 300},
       {{R, 0, 0, 256, 16, 0x00, 0x40}, {R, 256, 0, 44, 16, 0x10, 0x42}}},
      {"a tile byte of 0 is 256 high: the second row is map row 1", {.th = 0, .w = 16, .h = 300},
       {{R, 0, 0, 16, 256, 0x00, 0x40}, {R, 0, 256, 16, 44, 0x40, 0x48}}},
      {"negative position, origins and screen offset",
       {.x = -5, .y = -7, .origin_x = -20, .origin_y = -3, .screen_x = -3},
       {{R, 12, -4, 16, 16, 0x00, 0x40}, {R, 28, -4, 16, 16, 0x10, 0x42}}},
      {"a scroll of -3 on a 32-high map is 29: 3 rows of map row 1, then row 0",
       {.w = 16, .scroll_y = -3},
       {{R, 0, 0, 16, 3, 0x40, 0x48 + 13}, {R, 0, 3, 16, 13, 0x00, 0x40}}},
      {"a window lower than its first row", {.h = 5},
       {{R, 0, 0, 16, 5, 0x00, 0x40}, {R, 16, 0, 16, 5, 0x10, 0x42}}},
      {"H -1: one row 0xFFFF high", {.h = -1},
       {{R, 0, 0, 16, 0xFFFF, 0x00, 0x40}, {R, 16, 0, 16, 0xFFFF, 0x10, 0x42}}},
      {"rows wrap and the first row starts inside its tile",
       {.columns = 1, .rows = 2, .w = 16, .h = 32, .scroll_y = 21},
       {{R, 0, 0, 16, 11, 0x10, 0x42 + 5}, {R, 0, 11, 16, 16, 0x00, 0x40}, {R, 0, 27, 16, 5, 0x10, 0x42}}},
      {"a scroll of -1 on a 64-wide map is 63", {.w = 2, .scroll_x = -1},
       {{P, 0, 0, 1, 16, 0x3F, 0x46}, {R, 1, 0, 1, 16, 0x00, 0x40}}},
      {"W -1: one piece 0xFFFF wide, its rectangle without bit 0", {.w = -1},
       {{R, 0, 0, 0xFFFE, 16, 0x00, 0x40}}},
      {"W -1 with an odd scroll: the polygon, then the rest", {.w = -1, .scroll_x = 1},
       {{P, 0, 0, 1, 16, 0x01, 0x40}, {R, 1, 0, 0xFFFE, 16, 0x02, 0x40}}},
  };
  for (const Case &c : cases) {
    put_layer(c.l);
    put_word(guest_next_primitive, kPrims);
    // The last case left its chain in slot 2. Ending the entry again keeps those packets out of
    // this case's walk.
    put_word(kTable + 8, kEnd);
    in_all_modes([&](RunMode mode) {
      // The slot argument has bit 16 set, yet the chain is expected in slot 2: only the low
      // half-word counts.
      const u32 v0 = call(kDraw, {kLayer, kHeader, 0x10002u});
      EXPECT_EQ(pieces(2), c.want) << c.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(v0, kPrims);
      // The entry gets the first packet's address with a zero length byte, since the entry itself
      // has no words to send.
      EXPECT_EQ(word(kTable + 8), kPrims & 0xFFFFFFu);
      EXPECT_TRUE(stub_calls(kPrint).empty());
    });
  }
}

// A map of no columns or rows divides by 0 with the console's results and draws on: the
// remainder is the dividend, so the cells run on past the map's end.
TEST_F(TileLayerTest, AMapOfNoColumnsOrRowsDrawsOnWithTheZeroDivisorResults) {
  struct Case {
    const char *name;
    u16 columns, rows;
    std::vector<Piece> want;
    // These follow `want` so that the cases which keep the default window can leave them out.
    s16 w = 32, h = 32, scroll_x = 0, scroll_y = 0;
  };
  // Division truncates towards 0, so -20 over 16 is -1 with remainder -4. The first tile then has
  // 16 + 4 = 20 lines left, which the window cuts to 16. Cell -4 names entry 9, whose v 0x52 less
  // 4 is the expected 0x4E.
  const Case cases[] = {
      {"no columns: every row reads the first cells",
       0, 2,
       {{R, 0, 0, 16, 16, 0x00, 0x40}, {R, 16, 0, 16, 16, 0x10, 0x42}, {R, 0, 16, 16, 16, 0x00, 0x40},
        {R, 16, 16, 16, 16, 0x10, 0x42}}},
      {"no rows: map y is never wrapped",
       4, 0,
       {{R, 0, 0, 16, 16, 0x00, 0x40}, {R, 16, 0, 16, 16, 0x10, 0x42}, {R, 0, 16, 16, 16, 0x40, 0x48},
        {R, 16, 16, 16, 16, 0x50, 0x4A}}},
      // SY -20 stays -20: v offset -4, tile row -1, so cells -4, -3, -2 (below the array).
      {"no rows, scroll y -20: the tile row is -1",
       4, 0,
       {{R, 0, 0, 16, 16, 0x90, 0x4E}, {R, 16, 0, 16, 16, 0xA0, 0x50}, {R, 32, 0, 16, 16, 0xB0, 0x52}},
       48, 16, 0, -20},
      // SX -20 stays -20: x offset -4 in tile column -1 (cell -1), u (0xC0 - 4 + 1) AND 0xFE.
      {"no columns, scroll x -20: the tile column is -1",
       0, 2, {{R, 0, 0, 16, 16, 0xBC, 0x58}}, 16, 16, -20, 0},
  };
  for (const Case &c : cases) {
    put_layer({.columns = c.columns, .rows = c.rows, .w = c.w, .h = c.h,
               .scroll_x = c.scroll_x, .scroll_y = c.scroll_y});
    // put_layer writes no cells for a map of 0 columns or 0 rows, so they are placed by hand.
    for (u32 k = 0; k < 8; ++k) put_half(kCells + 2 * k, (u16)k);
    for (u32 k = 1; k <= 4; ++k) put_half(kCells - 2 * k, (u16)(13 - k)); // cells -1..-4: 12..9
    put_word(guest_next_primitive, kPrims);
    put_word(kTable + 8, kEnd);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kDraw, {kLayer, kHeader, 2}), kPrims);
      EXPECT_EQ(pieces(2), c.want) << c.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(TileLayerTest, PacketsCarryTheLayersColourModesAndTheEntrysPage) {
  // Scroll 1 over the 32-pixel window gives one polygon and three rectangles, so both packet
  // layouts are covered.
  put_layer({.scroll_x = 1}, 0x73000040u);
  put_half(kEntries + TILEENTRY_TPAGE, 0xFFFFu); // only bits 0-4 and 11 are taken
  // Must come after put_layer, which sets the horizontal offset to 0.
  put_half(guest_gte_offset_x, 16);
  put_half(guest_gte_offset_y, 0xFFFEu);
  in_all_modes([&](RunMode) {
    call(kDraw, {kLayer, kHeader, 1});
    // Polygon, then rectangles of 24 bytes, chained in writing order.
    EXPECT_EQ(word(kPrims), 0x09000000u | ((kPrims + 40) & 0xFFFFFFu));
    EXPECT_EQ(word(kPrims + 4), 0x2F302010u);          // semi-transparent, raw
    EXPECT_EQ(word(kPrims + 8), 0xFFFE0010u);          // x 16, y -2
    EXPECT_EQ(half(kPrims + 14), 0x7000u);
    // 0xFFFF cut to bits 0-4 and 11 is 0x81F; the layer's mode bits add 0x1E0. The rectangle's
    // draw-mode word below holds the same value plus the dither bit 0x200.
    EXPECT_EQ(half(kPrims + 22), 0x9FFu);               // page bits and the entry's, no dither
    EXPECT_EQ(word(kPrims + 40), 0x05000000u | ((kPrims + 64) & 0xFFFFFFu));
    EXPECT_EQ(word(kPrims + 44), 0xE1000BFFu);          // dither, modes, the entry's page
    EXPECT_EQ(word(kPrims + 48), 0x67302010u);
    EXPECT_EQ(word(kPrims + 52), 0xFFFE0011u);         // one pixel right
    EXPECT_EQ(word(guest_next_primitive), kPrims + 40 + 3 * 24);
    EXPECT_EQ(word(kPrims + 40 + 2 * 24), 0x05000000u | kEnd); // the last tag: the slot's old entry
  });
}

TEST_F(TileLayerTest, NothingIsLinkedForEmptyCellsOrAHiddenLayer) {
  // The default map has eight cells. A shorter list would leave the rest naming real entries.
  put_layer({}, 0, std::vector<u16>(8, TILE_EMPTY));
  in_all_modes([&](RunMode) {
    // The value returned is 12, the byte offset of slot 3 in the table, and not a packet address.
    EXPECT_EQ(call(kDraw, {kLayer, kHeader, 3}), 12u);
    EXPECT_EQ(word(kTable + 12), kEnd);
    EXPECT_EQ(word(guest_next_primitive), kPrims);
  });
  // The top attribute bit hides the layer although its cells now name real entries again.
  put_layer({}, 0x80000000u);
  in_all_modes([&](RunMode) {
    cpu.gpr[2] = 0x1234u;
    call(kDraw, {kLayer, kHeader, 3});
    EXPECT_EQ(word(kTable + 12), kEnd);
    // Besides the link and the buffer pointer, the buffer itself must stay untouched.
    EXPECT_EQ(word(kPrims), 0u);
    EXPECT_EQ(word(guest_next_primitive), kPrims);
  });
}

TEST_F(TileLayerTest, ASlotBelowTheTableIsPrintedAndLinkedAtEntryZero) {
  // Slot 3 with a base of -5 is -2, which lies below the table.
  put_word(kHeader + OTHDR_DEPTH_BASE, (u32)-5);
  put_layer({});
  in_all_modes([&](RunMode) {
    call(kDraw, {kLayer, kHeader, 3});
    ASSERT_EQ(stub_calls(kPrint).size(), 1u);
    // Register 4 carries the first argument, here the format string's address.
    EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], guest_tile_slot_format);
    EXPECT_EQ(word(kTable), kPrims & 0xFFFFFFu);
    EXPECT_EQ(word(kTable - 4), 0x5EED5EEDu);
    EXPECT_EQ(pieces(0).size(), 2u);
  });
}

TEST_F(TileLayerTest, ALonePolygonLastTakesTheClosingLinkInItsSecondVertex) {
  // One pixel at an odd scroll is used up by the polygon, so no rectangle follows it.
  put_layer({.w = 1, .h = 16, .scroll_x = 1});
  in_all_modes([&](RunMode) {
    call(kDraw, {kLayer, kHeader, 2});
    EXPECT_EQ(word(guest_next_primitive), kPrims + 40);
    EXPECT_EQ(word(kPrims), 0x09000000u | ((kPrims + 40) & 0xFFFFFFu)); // still towards the end
    // The closing link lies 24 bytes, one rectangle, before the new end of the buffer: 40 - 24 is
    // 16.
    EXPECT_EQ(word(kPrims + 16), 0x05000000u | kEnd);
    EXPECT_EQ(word(kTable + 8), kPrims & 0xFFFFFFu);
  });
}

} // namespace
