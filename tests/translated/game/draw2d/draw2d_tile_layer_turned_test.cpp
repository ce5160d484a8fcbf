// The rotating tile-layer drawer, in every run mode: the sprite records it
// hands on piece by piece, its matrix, the chain and its link.
#include "tests/translated/game/graphics/graphics_fixture.h"
#include "tests/support/gpu_packets.h"
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/guest_game.h"

#include <cmath>
#include <vector>

namespace {

using namespace graphics_test;

constexpr u32 kDraw = 0x801106ACu, kQuad = 0x801116BCu, kTurn = 0x80113C8Cu, kSine = 0x8010AE8Cu;
constexpr u32 kVecProduct = 0x8010B9FCu;
constexpr u32 kLayer = 0x80100000u, kMap = 0x80100040u, kEntries = 0x80100100u, kCells = 0x80100200u;
// The table has 65536 possible entries here: the last, at kTable + 0x3FFFC, still lies below
// kPrims, so the test of slot 0xFFFF does not touch the packets.
constexpr u32 kHeader = 0x80100400u, kTable = 0x80120000u, kPrims = 0x80180000u, kEnd = 0x00FFFFFFu;

// Stored where the drawer looks for its identity matrix, but it is no identity: the nine terms all
// differ and none is 0, so swapped rows or columns change the result.
const Record kDefault = {{4000, -100, 200, 300, 3000, -400, -500, 600, 2000}, {11, -22, 33}};

// What one call of the sprite quad is told about its piece.
struct Piece {
  // x and y are the layer's position and the same for all pieces of a layer. What places a piece
  // is cx and cy, its corner's offset from the origin: with origin 5 the second tile has cx 16 - 5
  // = 11.
  s16 x, y;
  u16 w, h;
  u8 u, v;
  s16 cx, cy;
  u16 clut; // names the cell's entry
  bool operator==(const Piece &) const = default;
};

// The arguments of one sprite-quad call, copied out of guest memory while the call runs, so that
// later writes to the record cannot change them.
struct Seen {
  u32 body, tpage_clut, code_rgb, transform;
  u16 flip;
  Record m;
  Piece p;
};

// By default two whole tiles fit the window, which makes three pieces: 16 wide, 16 wide and a last
// one of width 0.
struct Layer {
  u8 tw = 16, th = 16;
  u16 columns = 4, rows = 2;
  s16 x = 100, y = 50, w = 32, h = 16, scroll_x = 0, scroll_y = 0;
  u16 origin_x = 0, origin_y = 0;
  u16 flip = 0; // of every entry
};

// Runs the drawer with the sprite quad stubbed, so a test sees the records in seen_ and no
// finished packets. The quad's listing is loaded too: a test that calls unstub(kQuad) gets real
// packets in the table instead.
class TurnedTileLayerTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("draw2d_tile_layer_turned.s"), kDraw);
    load_listing(PSX_LISTING("draw2d_sprite_quads.s"), kQuad);
    load_listing(PSX_LISTING("../graphics/graphics_matrix_turn.s"), kTurn);
    load_listing(PSX_LISTING("../math/game_sincos.s"), kSine);
    stub_math();
    // A quarter wave with 4096 as 1.0. The end is included because a quarter turn needs entry
    // 1024, which is exactly 4096.
    for (s32 i = 0; i <= 1024; ++i)
      put_half(guest_sine_table + 2 * i, (u16)(s16)std::lround(4096.0 * std::sin(i * M_PI / 2048.0)));
    put_record(identity_matrix, kDefault);
    // The library's product: M times a short vector, the sums >> 12.
    stub(kVecProduct, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      // The vector is read whole before the result is stored, so the two addresses may be the
      // same. The result's address is also the return value.
      const Vec v = {(s16)half(in.gpr[5]), (s16)half(in.gpr[5] + 2), (s16)half(in.gpr[5] + 4)};
      put_vec(in.gpr[6], transform(mat(in.gpr[4]), v));
      c.gpr[2] = in.gpr[6];
    });
    stub(kQuad, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &in) {
      // Argument 1 is the record and argument 2 the matrix, whose 32 bytes end where the record
      // starts. The matrix is copied even if the transform flag is 0; its content then means
      // nothing to the tests.
      const u32 r = in.gpr[5];
      EXPECT_EQ(in.gpr[6], r - 32) << "the matrix below the record";
      seen_.push_back({in.gpr[4], word(r + SPRITEQUAD_TPAGE), word(r), word(r + SPRITEQUAD_TRANSFORM),
                       (u16)half(r + SPRITEQUAD_FLIP), record(in.gpr[6]),
                       {(s16)half(r + SPRITEQUAD_X), (s16)half(r + SPRITEQUAD_Y), (u16)half(r + SPRITEQUAD_W),
                        (u16)half(r + SPRITEQUAD_H), (u8)cpu.read_byte(r + SPRITEQUAD_U),
                        (u8)cpu.read_byte(r + SPRITEQUAD_V),
                        (s16)half(r + SPRITEQUAD_CORNER_X), (s16)half(r + SPRITEQUAD_CORNER_Y),
                        (u16)half(r + SPRITEQUAD_CLUT)}});
    });
    put_word(kHeader + OTHDR_FIRST, kTable);
    put_word(kHeader + OTHDR_DEPTH_BASE, 0);
    for (u32 k = 0; k < 8; ++k) put_word(kTable + 4 * k, kEnd);
    // Entry c: u 0x10 c (250 for the last), v 0x40 + 2 c, a CLUT and page of its own.
    for (u32 c = 0; c < 16; ++c) {
      const u32 e = kEntries + TILEENTRY_BYTES * c;
      // 250 in place of 0xF0 lets a scroll inside the tile carry u past 255.
      cpu.write_byte(e + TILEENTRY_U, c == 15 ? 250 : (u8)(0x10 * c));
      cpu.write_byte(e + TILEENTRY_V, (u8)(0x40 + 2 * c));
      put_half(e + TILEENTRY_CLUT, (u16)(0x7000 + c));
      put_half(e + TILEENTRY_TPAGE, (u16)(0xF000 | c));
    }
  }
  // Cell k names entry k mod 16 unless `cells` gives it; the buffer starts afresh.
  void put_layer(const Layer &l, u32 attr = 0, const std::vector<u16> &cells = {}, u32 scale = 0x10001000u,
                 s32 angle = 0) {
    // A test that wants the buffer elsewhere must move the pointer after this call.
    put_word(guest_next_primitive, kPrims);
    put_word(kLayer + TILELAYER_ATTR, attr);
    const s16 f[] = {l.x, l.y, l.w, l.h, l.scroll_x, l.scroll_y};
    for (u32 k = 0; k < 6; ++k) put_half(kLayer + TILELAYER_X + 2 * k, (u16)f[k]);
    put_word(kLayer + TILELAYER_RGB, 0x00302010u);
    put_word(kLayer + TILELAYER_MAP, kMap);
    put_half(kLayer + TILELAYER_ORIGIN_X, l.origin_x);
    put_half(kLayer + TILELAYER_ORIGIN_Y, l.origin_y);
    // One word holds both scales, x in the low half and y in the high half, with 0x1000 as 1.0:
    // 0x08001000 keeps x and halves y.
    put_word(kLayer + TILELAYER_SCALE_X, scale);
    put_word(kLayer + TILELAYER_ANGLE, (u32)angle);
    cpu.write_byte(kMap + TILEMAP_TW, l.tw);
    cpu.write_byte(kMap + TILEMAP_TH, l.th);
    put_half(kMap + TILEMAP_COLUMNS, l.columns);
    put_half(kMap + TILEMAP_ROWS, l.rows);
    put_word(kMap + TILEMAP_ENTRIES, kEntries);
    put_word(kMap + TILEMAP_CELLS, kCells);
    for (u32 k = 0; k < (u32)l.columns * l.rows; ++k)
      put_half(kCells + 2 * k, k < cells.size() ? cells[k] : (u16)(k % 16));
    // All sixteen entries are rewritten each time, so no flip is left over from the case before.
    for (u32 c = 0; c < 16; ++c) put_half(kEntries + TILEENTRY_BYTES * c + TILEENTRY_FLIP, l.flip);
  }
  std::vector<Piece> pieces() const {
    std::vector<Piece> out;
    for (const Seen &s : seen_) out.push_back(s.p);
    return out;
  }
  // Lives outside guest memory and grows with each quad call, so each run must clear it before it
  // calls the drawer.
  std::vector<Seen> seen_;
};

TEST_F(TurnedTileLayerTest, EachPieceIsDescribedByItsCornerOffsetFromTheOrigin) {
  struct Case {
    const char *name;
    Layer l;
    std::vector<Piece> want;
    std::vector<u16> cells = {};
  };
  // A mirrored piece counts back from the tile's far edge. With u 32 and width 16 the edge is 48:
  // 4 texels scrolled off and 12 drawn give 48 - 4 - 12 = 32, a whole tile 32, the last 5 pixels
  // 43 and the piece of width 0 gives 48. Rows work alike: v 0x44 + 16 - 14 is 0x46. Columns run
  // on to a piece of width 0 at the window's edge, but rows stop there, so height 0 appears only
  // when H is 0.
  const Case cases[] = {
      {"pieces end on the window's edge, then one of width 0",
       {},
       {{100, 50, 16, 16, 0x00, 0x40, 0, 0, 0x7000}, {100, 50, 16, 16, 0x10, 0x42, 16, 0, 0x7001},
        {100, 50, 0, 16, 0x20, 0x44, 32, 0, 0x7002}}},
      {"an empty cell writes nothing",
       {},
       {{100, 50, 16, 16, 0x00, 0x40, 0, 0, 0x7000}, {100, 50, 16, 16, 0x10, 0x42, 16, 0, 0x7001}},
       {0, 1, TILE_EMPTY, 3, 4, 5, 6, 7}},
      {"the origin moves every corner offset",
       {.w = 20, .origin_x = 5, .origin_y = 3},
       {{100, 50, 16, 16, 0x00, 0x40, -5, -3, 0x7000}, {100, 50, 4, 16, 0x10, 0x42, 11, -3, 0x7001},
        {100, 50, 0, 16, 0x20, 0x44, 15, -3, 0x7002}}},
      {"cells wrap 2 0 1 2 0 on a three-column map",
       {.columns = 3, .w = 64, .scroll_x = 32},
       {{100, 50, 16, 16, 0x20, 0x44, 0, 0, 0x7002}, {100, 50, 16, 16, 0x00, 0x40, 16, 0, 0x7000},
        {100, 50, 16, 16, 0x10, 0x42, 32, 0, 0x7001}, {100, 50, 16, 16, 0x20, 0x44, 48, 0, 0x7002},
        {100, 50, 0, 16, 0x00, 0x40, 64, 0, 0x7000}}},
      {"a scroll of -1 on a 64-wide map starts at 63",
       {.w = 2, .scroll_x = -1},
       {{100, 50, 1, 16, 0x3F, 0x46, 0, 0, 0x7003}, {100, 50, 1, 16, 0x00, 0x40, 1, 0, 0x7000},
        {100, 50, 0, 16, 0x10, 0x42, 2, 0, 0x7001}}},
      {"u is stored as its low byte: 250 + 10 is 4",
       {.w = 6, .scroll_x = 10},
       {{100, 50, 6, 16, 4, 0x5E, 0, 0, 0x700F}, {100, 50, 0, 16, 250, 0x5E, 6, 0, 0x700F}},
       std::vector<u16>(8, 15)},
      {"mirrored columns take u from the tile's right edge",
       {.w = 33, .scroll_x = 4, .flip = 2},
       {{100, 50, 12, 16, 32, 0x44, 0, 0, 0x7002}, {100, 50, 16, 16, 32, 0x44, 12, 0, 0x7002},
        {100, 50, 5, 16, 43, 0x44, 28, 0, 0x7002}, {100, 50, 0, 16, 48, 0x44, 33, 0, 0x7002}},
       std::vector<u16>(8, 2)},
      {"mirrored rows 10, 16 and 14 high take v from the tile's bottom edge",
       {.columns = 1, .w = 16, .h = 40, .scroll_y = 6, .flip = 1},
       {{100, 50, 16, 10, 0x20, 0x44, 0, 0, 0x7002}, {100, 50, 0, 10, 0x20, 0x44, 16, 0, 0x7002},
        {100, 50, 16, 16, 0x20, 0x44, 0, 10, 0x7002}, {100, 50, 0, 16, 0x20, 0x44, 16, 10, 0x7002},
        {100, 50, 16, 14, 0x20, 0x46, 0, 26, 0x7002}, {100, 50, 0, 14, 0x20, 0x46, 16, 26, 0x7002}},
       {2, 2}},
      {"plain rows start inside their tile, then move on",
       {.columns = 1, .w = 16, .h = 20, .scroll_y = 6},
       {{100, 50, 16, 10, 0x00, 0x46, 0, 0, 0x7000}, {100, 50, 0, 10, 0x00, 0x46, 16, 0, 0x7000},
        {100, 50, 16, 10, 0x10, 0x42, 0, 10, 0x7001}, {100, 50, 0, 10, 0x10, 0x42, 16, 10, 0x7001}}},
      {"a tile byte of 0 is 256 wide", {.tw = 0, .w = 300},
       {{100, 50, 256, 16, 0x00, 0x40, 0, 0, 0x7000}, {100, 50, 44, 16, 0x10, 0x42, 256, 0, 0x7001},
        {100, 50, 0, 16, 0x20, 0x44, 300, 0, 0x7002}}},
      {"a tile byte of 0 is 256 high", {.th = 0, .columns = 1, .w = 16, .h = 300},
       {{100, 50, 16, 256, 0x00, 0x40, 0, 0, 0x7000}, {100, 50, 0, 256, 0x00, 0x40, 16, 0, 0x7000},
        {100, 50, 16, 44, 0x10, 0x42, 0, 256, 0x7001}, {100, 50, 0, 44, 0x10, 0x42, 16, 256, 0x7001}}},
      {"negative position, and a scroll of -10 on a 32-high map is 22",
       {.columns = 1, .x = -100, .y = -50, .w = 16, .h = 20, .scroll_y = -10},
       {{-100, -50, 16, 10, 0x10, 0x48, 0, 0, 0x7001}, {-100, -50, 0, 10, 0x10, 0x48, 16, 0, 0x7001},
        {-100, -50, 16, 10, 0x00, 0x40, 0, 10, 0x7000}, {-100, -50, 0, 10, 0x00, 0x40, 16, 10, 0x7000}}},
      {"H -1: one row 0xFFFF high",
       {.h = -1},
       {{100, 50, 16, 0xFFFF, 0x00, 0x40, 0, 0, 0x7000}, {100, 50, 16, 0xFFFF, 0x10, 0x42, 16, 0, 0x7001},
        {100, 50, 0, 0xFFFF, 0x20, 0x44, 32, 0, 0x7002}}},
      {"W 0: one piece of width 0 a row", {.w = 0}, {{100, 50, 0, 16, 0x00, 0x40, 0, 0, 0x7000}}},
      {"W -1: one piece 0xFFFF wide a row", {.w = -1}, {{100, 50, 0xFFFF, 16, 0x00, 0x40, 0, 0, 0x7000}}},
      {"H 0: one row of height 0",
       {.h = 0},
       {{100, 50, 16, 0, 0x00, 0x40, 0, 0, 0x7000}, {100, 50, 16, 0, 0x10, 0x42, 16, 0, 0x7001},
        {100, 50, 0, 0, 0x20, 0x44, 32, 0, 0x7002}}},
  };
  for (const Case &c : cases) {
    put_layer(c.l, 0, c.cells);
    in_all_modes([&](RunMode mode) {
      seen_.clear();
      const u32 v0 = call(kDraw, {kLayer, kHeader, 2});
      EXPECT_EQ(pieces(), c.want) << c.name << " " << psx_test::run_mode_name(mode);
      const u32 n = (u32)c.want.size();
      EXPECT_EQ(v0, kPrims);
      // The drawer itself claims 40 bytes for each piece, including those of width 0. An empty
      // cell claims none.
      EXPECT_EQ(word(guest_next_primitive), kPrims + 40 * n);
      // The quad is given the address after the packet's tag word; the tag is left to the drawer.
      for (u32 k = 0; k < seen_.size(); ++k) EXPECT_EQ(seen_[k].body, kPrims + 40 * k + 4) << c.name;
    });
  }
}

TEST_F(TurnedTileLayerTest, TheRecordTakesTheLayersModesColourAndTheEntrysPageAndFlips) {
  struct Case {
    u32 attr;
    u8 code;
    u16 page_bits;
  };
  // Attribute bit 30 adds 2 to the code (semi-transparent) and bit 6 adds 1 (raw texture). Bits
  // 24-25 go to page bits 7-8 and bits 28-29 to page bits 5-6: 0x0A000000 has bit 25 set and gives
  // 0x100, 0x73000000 has all four and gives 0x1E0.
  const Case cases[] = {{0, 0x2C, 0}, {0x40000000u, 0x2E, 0}, {0x40000040u, 0x2F, 0}, {0x00000040u, 0x2D, 0},
                        {0x73000000u, 0x2E, 0x1E0}, {0x0A000000u, 0x2C, 0x100}};
  put_half(kEntries + TILEENTRY_TPAGE, 0xFFFFu); // only bits 0-4 and 11 are taken
  for (const Case &c : cases) {
    // The flip value has bits 0 and 1 clear, so it travels through the record without mirroring a
    // piece. With every cell naming entry 0, both pieces take the page set above.
    put_layer({.w = 16, .flip = 0xABC0}, c.attr, std::vector<u16>(8, 0));
    in_all_modes([&](RunMode) {
      seen_.clear();
      call(kDraw, {kLayer, kHeader, 2});
      ASSERT_EQ(seen_.size(), 2u);
      // In the record the code is the low byte and the colour sits above it, so the layer's
      // 0x00302010 appears shifted up by eight bits.
      EXPECT_EQ(seen_[0].code_rgb, 0x30201000u | c.code) << std::hex << c.attr;
      EXPECT_EQ(seen_[0].tpage_clut, 0x70000000u | 0x81Fu | c.page_bits) << std::hex << c.attr;
      EXPECT_EQ(seen_[1].flip, 0xABC0u); // the whole flip half-word
      EXPECT_EQ(seen_[1].transform, 0u);
    });
  }
}

TEST_F(TurnedTileLayerTest, AScaledOrTurnedLayerSharesOneMatrixBuiltFromTheDefault) {
  const Mat z90 = {0, -4096, 0, 4096, 0, 0, 0, 0, 4096}, zm90 = {0, 4096, 0, -4096, 0, 0, 0, 0, 4096};
  Mat halved = kDefault.m;
  // Scale y acts on the second column of each row: -100, 3000 and 600 become -50, 1500 and 300.
  for (u32 r = 0; r < 3; ++r) halved[3 * r + 1] = (s16)((halved[3 * r + 1] * 2048) >> 12);
  Mat negated = kDefault.m; // scale x -4096, scale y -2048
  for (u32 r = 0; r < 3; ++r) {
    negated[3 * r] = (s16)((negated[3 * r] * -4096) >> 12);
    negated[3 * r + 1] = (s16)((negated[3 * r + 1] * -2048) >> 12);
  }
  // The turn comes first and the scale then acts on the turned matrix. After the quarter turn the
  // first column is the default's second, -100, 3000, 600, and scale x 3 makes it -300, 9000,
  // 1800. Scaling before the turn would triple other terms.
  Mat scaled_turn = product(kDefault.m, z90);
  for (u32 r = 0; r < 3; ++r) scaled_turn[3 * r] = (s16)((scaled_turn[3 * r] * 0x3000) >> 12);
  struct Case {
    const char *name;
    u32 attr, scale;
    s32 angle;
    // Tells if the drawer should prepare a matrix; `want` is compared only then.
    bool built;
    Mat want;
  };
  // The angle is divided by 360 to give steps of 4096 a turn: 368640 is 1024 steps, a quarter,
  // while 1 and 359 both come to 0. Those two still count as turned, because the test for a turn
  // looks at the angle before the division.
  const Case cases[] = {
      {"neither scaled nor turned", 0, 0x10001000u, 0, false, {}},
      {"scale y 2048 halves the second column", 0, 0x08001000u, 0, true, halved},
      {"negative scales negate the columns", 0, 0xF800F000u, 0, true, negated},
      {"368640 is a quarter turn", 0, 0x10001000u, 368640, true, product(kDefault.m, z90)},
      {"-368640 the opposite one", 0, 0x10001000u, -368640, true, product(kDefault.m, zm90)},
      {"1 turns by 0", 0, 0x10001000u, 1, true, kDefault.m},
      {"359 turns by 0", 0, 0x10001000u, 359, true, kDefault.m},
      {"turned, then scale x 3", 0, 0x10003000u, 368640, true, scaled_turn},
      {"bit 27: never transformed", 0x08000000u, 0x08003000u, 368640, false, {}},
  };
  record_loads_and_gte();
  for (const Case &c : cases) {
    put_layer({}, c.attr, {}, c.scale, c.angle);
    in_all_modes([&](RunMode mode) {
      seen_.clear();
      call(kDraw, {kLayer, kHeader, 2});
      ASSERT_EQ(seen_.size(), 3u) << c.name;
      // Each piece must carry the same matrix, with the default's translation left as it was.
      for (const Seen &s : seen_) {
        EXPECT_EQ(s.transform, c.built ? 1u : 0u) << c.name;
        if (c.built) {
          EXPECT_EQ(s.m, (Record{c.want, kDefault.t})) << c.name << " " << psx_test::run_mode_name(mode);
        }
      }
      // Only some modes keep a log of loads; the check below needs one.
      if (!logs(mode)) return;
      for (const psx_test::Access &a : loads())
        if (!c.built) {
          // A layer that is neither scaled nor turned must not even read the 32 bytes of the
          // default matrix.
          EXPECT_FALSE(a.address >= identity_matrix && a.address < identity_matrix + 32) << c.name;
        }
    });
  }
}

TEST_F(TurnedTileLayerTest, OneChainInWritingOrderIsLinkedIntoTheSlot) {
  // From here the real quad fills in the packets, so seen_ stays empty and the table is walked
  // instead.
  unstub(kQuad);
  struct Case {
    s32 bias;
    u32 slot, entry;
  };
  // The entry is the slot's low half-word plus the base: 0x10003 gives 3, 3 - 5 is below the table
  // and becomes 0, and 0xFFFF counts as 65535, not as -1.
  const Case cases[] = {{0, 2, 2}, {0, 0x10003u, 3}, {-5, 3, 0}, {0, 0xFFFF, 65535}};
  put_layer({});
  put_half(guest_gte_offset_x, 160);
  put_half(guest_gte_offset_y, 120);
  for (const Case &c : cases) {
    put_word(kHeader + OTHDR_DEPTH_BASE, (u32)c.bias);
    const u32 entry = kTable + 4 * c.entry;
    // SetUp ends only the first eight entries, so entry 65535 would have no end without this.
    put_word(entry, kEnd);
    put_word(guest_next_primitive, kPrims);
    in_all_modes([&](RunMode) {
      call(kDraw, {kLayer, kHeader, c.slot});
      EXPECT_EQ(word(entry), kPrims & 0xFFFFFFu) << c.entry;
      EXPECT_EQ(word(kPrims), 0x09000000u | ((kPrims + 40) & 0xFFFFFFu));
      EXPECT_EQ(word(kPrims + 40), 0x09000000u | ((kPrims + 80) & 0xFFFFFFu));
      // The last packet takes over what the slot held before, which keeps earlier links of that
      // slot reachable.
      EXPECT_EQ(word(kPrims + 80), 0x09000000u | kEnd); // the entry's old word
      const psx_test::OtWalk walk = psx_test::ot_walk(entry);
      ASSERT_TRUE(walk.ended) << walk.error;
      const std::vector<psx_test::GpuPacket> packets = psx_test::gpu_decode_ot(walk);
      ASSERT_EQ(packets.size(), 3u);
      for (u32 k = 0; k < 3; ++k) {
        EXPECT_EQ(packets[k].kind, psx_test::GpuKind::polygon);
        // Position 100 plus screen offset 160 is 260, and 50 + 120 is 170.
        EXPECT_EQ(packets[k].vertices[0].x, 260 + 16 * (s32)k);
        EXPECT_EQ(packets[k].vertices[0].y, 170);
        EXPECT_EQ(packets[k].vertices[0].u, 0x10 * k);
      }
      EXPECT_EQ(packets[2].vertices[1].x, 260 + 32); // the piece of width 0
    });
  }
  put_word(kHeader + OTHDR_DEPTH_BASE, 0);
  // The first case above linked its packets into slot 2, so the entry is ended again before it is
  // reused.
  put_word(kTable + 8, kEnd);
  put_layer({}, 0, {}, 0x10001000u, 368640); // a quarter turn about the layer's position
  in_all_modes([&](RunMode) {
    call(kDraw, {kLayer, kHeader, 2});
    const std::vector<psx_test::GpuPacket> packets = psx_test::gpu_decode_ot(psx_test::ot_walk(kTable + 8));
    ASSERT_EQ(packets.size(), 3u);
    const Mat m = product(kDefault.m, {0, -4096, 0, 4096, 0, 0, 0, 0, 4096});
    // The first piece's far corner lies 16, 16 from the layer's position. Turned, x is (-100 -
    // 4000) * 16 >> 12 = -17 and y is (3000 - 300) * 16 >> 12 = 10, so the corner lands on 243,
    // 180.
    const Vec far = transform(m, {16, 16, 0});
    // The near corner has offset 0 and stays on the layer's position: the default's translation of
    // 11 does not shift it.
    EXPECT_EQ(packets[0].vertices[0].x, 260);
    EXPECT_EQ(packets[0].vertices[3].x, 260 + far[0]);
    EXPECT_EQ(packets[0].vertices[3].y, 170 + far[1]);
  });
}

TEST_F(TurnedTileLayerTest, NothingIsLinkedForEmptyCellsAHiddenLayerOrAnEmptyMap) {
  put_layer({}, 0, std::vector<u16>(8, TILE_EMPTY));
  in_all_modes([&](RunMode) {
    seen_.clear();
    EXPECT_EQ(call(kDraw, {kLayer, kHeader, 3}), 12u);
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(word(kTable + 12), kEnd);
    EXPECT_EQ(word(guest_next_primitive), kPrims);
  });
  struct Case {
    const char *name;
    u32 attr;
    u16 columns, rows;
    u32 v0;
  };
  // A hidden layer returns with register 2 as the caller left it, and a map without columns or
  // rows returns the map's address. The hidden case comes first and refills the cells with entries
  // 0 to 7, so the later two do not draw nothing merely because of empty cells.
  const Case cases[] = {{"hidden", 0x80000000u, 4, 2, 0x1234u}, {"no columns", 0, 0, 2, kMap},
                        {"no rows", 0, 4, 0, kMap}};
  for (const Case &c : cases) {
    put_layer({.columns = c.columns, .rows = c.rows}, c.attr);
    // Comes after put_layer, which would set the pointer back to kPrims. The different address
    // shows that the drawer leaves the pointer as it found it.
    put_word(guest_next_primitive, 0x80190000u);
    in_all_modes([&](RunMode) {
      seen_.clear();
      cpu.gpr[2] = 0x1234u;
      EXPECT_EQ(call(kDraw, {kLayer, kHeader, 3}), c.v0) << c.name;
      EXPECT_TRUE(seen_.empty());
      EXPECT_EQ(word(kTable + 12), kEnd);
      EXPECT_EQ(word(guest_next_primitive), 0x80190000u) << c.name;
    });
  }
}

} // namespace
