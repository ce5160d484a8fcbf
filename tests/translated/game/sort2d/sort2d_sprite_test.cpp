// The sprite sorter and its placement and four-vertex helpers, in every run
// mode; the math library's routines are host models at their addresses.
#include "tests/translated/game/sort2d/sort2d_fixture.h"

#include "core/gte/gte.h"
#include "translated/game/sort2d/guest_game_sort2d.h"

#include <array>
#include <string>

namespace {

using namespace sort2d_test;

// Checks the sprite sorter, which builds one of two packets. An upright, unscaled, unmirrored
// sprite, or one flagged plain, becomes a draw mode and a rectangle. Others become a textured
// four-cornered polygon: the sorter makes a matrix from angle and scale, loads it into the GTE
// with the sprite's position as translation, and transforms the corners. The static helpers of the
// test class compute the expected words, and the matrix routines are stubs that do the arithmetic
// on the host. The last test calls the small helpers directly.
constexpr u32 kSort = 0x8011205Cu, kTranslation = 0x8011255Cu, kDistance = 0x801125ACu, kFour = 0x801125BCu;
constexpr u32 kRotation = 0x8010C22Cu, kScale = 0x8010BAACu, kLoadRotation = 0x8010BBECu;
constexpr u32 kLoadTranslation = 0x8011258Cu;
constexpr u32 kSprite = 0x80110000u, kDepth = 0x1100u;
// The GTE's projection distance. The transformed form also uses it as z translation, so a corner
// at z 0 is scaled by kH / kH = 1 and keeps its size.
constexpr s32 kH = 256;

// The defaults give the plain form: no flags, unit scale and no angle. A test sets just the fields
// that matter to it.
struct Sprite {
  u32 attributes = 0;
  s16 x = 100, y = 80;
  u16 w = 32, h = 16, page = 0x1F5;
  u8 u = 8, v = 24;
  s16 clut_x = 0x1A0, clut_y = 0x1E3;
  u8 r = 0x11, g = 0x22, b = 0x33;
  s16 ax = 5, ay = 3, sx = 4096, sy = 4096;
  // 4096 units to a degree, so 368640 is 90 degrees.
  s32 angle = 0;
};

class SpriteSortTest : public Sort2dTest {
 protected:
  void SetUp() override {
    Sort2dTest::SetUp();
    load_listing(PSX_LISTING("sort2d_sprite.s"), kSort);
    // The offset (7, -2) enters the plain form's position only; the transformed form takes its
    // screen offset from the GTE.
    put_half(guest_gte_offset_x, 7);
    put_half(guest_gte_offset_y, 0xFFFEu);
    // The sorter starts from this matrix, and the start-up code that would fill it is not run
    // here. Nine half-words come first, then a pad, then the translation at +20.
    const s16 id[9] = {4096, 0, 0, 0, 4096, 0, 0, 0, 4096};
    for (u32 k = 0; k < 9; ++k) put_half(identity_matrix + 2 * k, (u16)id[k]);
    for (u32 k = 0; k < 3; ++k) put_word(identity_matrix + 20 + 4 * k, 0);
    gte_write_ctrl(&cpu, 26, kH);
    // Control registers 24 and 25 are the GTE's screen offset. At 0 the projected corners need no
    // correction in screen().
    gte_write_ctrl(&cpu, 24, 0);
    gte_write_ctrl(&cpu, 25, 0);
    // Rotation about z by the third angle, for the angles the cases use.
    stub(kRotation, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      const s16 z = (s16)half(in.gpr[4] + 4);
      // Covers 0 and plus or minus 1024, a quarter turn, only. For another angle both sine and
      // cosine would come out 0, so a new case needs a new entry here.
      const s16 s = z == 1024 ? 4096 : z == -1024 ? -4096 : 0, co = z == 0 ? 4096 : 0;
      const s16 m[9] = {co, (s16)-s, 0, s, co, 0, 0, 0, 4096};
      for (u32 k = 0; k < 9; ++k) put_half(in.gpr[5] + 2 * k, (u16)m[k]);
      c.gpr[2] = in.gpr[5];
    });
    stub(kScale, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &in) {
      // Taken at the moment of the call, before the memory can be used for something else.
      for (u32 k = 0; k < 3; ++k) scale_seen_[k] = word(in.gpr[5] + 4 * k);
      for (u32 k = 0; k < 9; ++k) {
        // k % 3 picks the column, so the x scale acts on the first element of each row. The shift
        // takes out the 12 fraction bits: 4096 * 8192 >> 12 = 8192.
        const s32 e = (s16)half(in.gpr[4] + 2 * k), f = (s32)word(in.gpr[5] + 4 * (k % 3));
        put_half(in.gpr[4] + 2 * k, (u16)((e * f) >> 12));
      }
    });
    stub(kLoadRotation, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      // Nine elements packed two to a word fill control registers 0 to 4; the fifth word holds the
      // last element and the pad.
      for (u32 k = 0; k < 5; ++k) gte_write_ctrl(&c, k, word(in.gpr[4] + 4 * k));
    });
    stub(kLoadTranslation, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      // Control registers 5 to 7 are the translation, found at +20 of the matrix.
      for (u32 k = 0; k < 3; ++k) gte_write_ctrl(&c, 5 + k, word(in.gpr[4] + 20 + 4 * k));
    });
  }
  // Writes the record field by field; signed values are stored as their low 16 bits.
  void put(const Sprite &s) {
    put_word(kSprite + SPRITE_ATTRIBUTES, s.attributes);
    put_half(kSprite + SPRITE_POS_X, (u16)s.x);
    put_half(kSprite + SPRITE_POS_Y, (u16)s.y);
    put_half(kSprite + SPRITE_WIDTH, s.w);
    put_half(kSprite + SPRITE_HEIGHT, s.h);
    put_half(kSprite + SPRITE_TEXTURE_PAGE, s.page);
    put_byte(kSprite + SPRITE_U, s.u);
    put_byte(kSprite + SPRITE_V, s.v);
    put_half(kSprite + SPRITE_CLUT_X, (u16)s.clut_x);
    put_half(kSprite + SPRITE_CLUT_Y, (u16)s.clut_y);
    put_byte(kSprite + SPRITE_R, s.r);
    put_byte(kSprite + SPRITE_G, s.g);
    put_byte(kSprite + SPRITE_B, s.b);
    // Junk in the byte above the colour. It must not get into the packet, where that byte is the
    // command.
    put_byte(kSprite + 23, 0xEE);
    put_half(kSprite + SPRITE_ANCHOR_X, (u16)s.ax);
    put_half(kSprite + SPRITE_ANCHOR_Y, (u16)s.ay);
    put_half(kSprite + SPRITE_SCALE_X, (u16)s.sx);
    put_half(kSprite + SPRITE_SCALE_Y, (u16)s.sy);
    put_word(kSprite + SPRITE_ANGLE, (u32)s.angle);
  }
  // The scale vector as the scaling routine found it (its place is reused).
  std::array<u32, 3> scale_seen_{};
  // x is in pixels, and its 16-pixel steps land in bits 16 to 21; y starts at bit 22. The default
  // (0x1A0, 0x1E3) gives 0x78DA0000.
  static u32 clut(const Sprite &s) { return (((u32)s.clut_x << 12) & 0x3F0000u) | ((u32)s.clut_y << 22); }
  // Just the low five bits of the page count, so 0x1F5 gives 0x15. Attribute bits 28-29 go to bits
  // 5-6, and bits 24-25 to bits 7-8.
  static u32 page(const Sprite &s) {
    return (s.page & 0x1Fu) | ((s.attributes >> 28 & 3u) << 5) | ((s.attributes >> 24 & 3u) << 7);
  }
  // Semi-transparency adds 2 to the command and raw texture adds 1, so 0x64 with both becomes
  // 0x67.
  static u32 colour(const Sprite &s, u32 code) {
    const u32 flags = (s.attributes & SPRITE_SEMITRANS ? 2u : 0u) | (s.attributes & SPRITE_RAW_TEXTURE ? 1u : 0u);
    return ((code | flags) << 24) | ((u32)s.b << 16) | ((u32)s.g << 8) | s.r;
  }
  // The 7 above the depth's low half must not reach the linker.
  u32 sort() { return call(kSort, {kSprite, kHeader, 0x70000u | kDepth}); }
  // The transformed form's screen word of a corner under elements m.
  static u32 screen(const Sprite &s, const std::array<s32, 4> &m, s32 cx, s32 cy) {
    // The shift comes after the sum and rounds down. At double width the left corner, -5, lands at
    // 100 + (-5 * 8192 >> 12) = 90.
    const s32 x = s.x + ((m[0] * (s16)cx + m[1] * (s16)cy) >> 12);
    const s32 y = s.y + ((m[2] * (s16)cx + m[3] * (s16)cy) >> 12);
    return ((u32)y << 16) | ((u32)x & 0xFFFFu);
  }
};

TEST_F(SpriteSortTest, HiddenOrEmptySpritesDrawNothing) {
  // Each of the three has a single reason to be skipped; the rest of its fields are drawable.
  Sprite hidden, narrow, flat;
  hidden.attributes = SPRITE_HIDDEN;
  narrow.w = 0;
  flat.h = 0;
  for (const Sprite &s : {hidden, narrow, flat}) {
    put(s);
    in_all_modes([&](RunMode mode) {
      sort();
      // The free pointer must not move: an advance without a link would waste buffer space.
      EXPECT_EQ(word(guest_next_primitive), kBuffer) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(stub_calls(kLink).empty());
      EXPECT_EQ(word(kBuffer + 4), 0u);
    });
  }
}

TEST_F(SpriteSortTest, ThePlainFormIsADrawModeAndARectangle) {
  Sprite plain, flagged, turned_plain;
  // Adds texture bits 0x21000000, which page() turns into 0x40 | 0x80 = 0xC0, and 0xFF00, bits
  // that must leave the packet as it is.
  flagged.attributes = SPRITE_SEMITRANS | SPRITE_RAW_TEXTURE | 0x21000000u | 0x0000FF00u;
  flagged.page = 0;
  // The plain flag wins: mirror, angle and scale are all set here, and each would otherwise call
  // for the transformed form.
  turned_plain.attributes = SPRITE_PLAIN | SPRITE_MIRROR_U;
  turned_plain.angle = 368640;
  turned_plain.sx = 8192;
  for (const Sprite &s : {plain, flagged, turned_plain}) {
    fresh_buffer();
    put(s);
    in_all_modes([&](RunMode mode) {
      const std::string m = psx_test::run_mode_name(mode);
      // One tag word and five packet words make 24 bytes.
      EXPECT_EQ(sort(), kBuffer + 24) << m;
      EXPECT_EQ(word(guest_next_primitive), kBuffer + 24) << m;
      EXPECT_EQ(link().gpr[7], 5u) << m;
      EXPECT_EQ(link().gpr[6], kDepth) << m;
      EXPECT_EQ(word(kBuffer) >> 24, 5u) << m;
      EXPECT_EQ(word(kBuffer + 4), 0xE1000200u | page(s)) << m;
      EXPECT_EQ(word(kBuffer + 8), colour(s, 0x64)) << m;
      // The anchor is subtracted and the state's offset added: x = 100 + 7 - 5 = 102, y = 80 - 2 -
      // 3 = 75.
      EXPECT_EQ(word(kBuffer + 12), ((u32)(s.y - 2 - s.ay) << 16) | (u32)(s.x + 7 - s.ax)) << m;
      EXPECT_EQ(word(kBuffer + 16), s.u | (u32)s.v << 8 | clut(s)) << m;
      EXPECT_EQ(word(kBuffer + 20), s.w | (u32)s.h << 16) << m;
      EXPECT_TRUE(stub_calls(kRotation).empty() && stub_calls(kScale).empty()) << m;
    });
  }
  // Fixed numbers check page() itself, since the loop above compares the sorter with that same
  // helper.
  EXPECT_EQ(page(plain) | 0xE1000200u, 0xE1000215u);
  EXPECT_EQ(page(flagged) | 0xE1000200u, 0xE10002C0u);
}

TEST_F(SpriteSortTest, TheTransformedFormPlacesFourCornersThroughTheGte) {
  struct Case {
    const char *name;
    u32 attributes;
    s16 sx;
    s32 angle;
    s16 z;                   // the angle passed on, when one is
    std::array<s32, 4> m;    // the upper-left elements the corners see
    bool mirror_u, mirror_v;
  };
  // Each case gives one reason for the transformed form. The angle is divided by 360 to get 4096
  // units per turn: 368640 becomes 1024, and 359 becomes 0, which still takes this form and still
  // calls the rotation routine.
  const Case cases[] = {
      {"mirror u", SPRITE_MIRROR_U, 4096, 0, 0, {4096, 0, 0, 4096}, true, false},
      {"mirror v", SPRITE_MIRROR_V | SPRITE_SEMITRANS, 4096, 0, 0, {4096, 0, 0, 4096}, false, true},
      {"double width", 0, 8192, 0, 0, {8192, 0, 0, 4096}, false, false},
      {"quarter turn", 0, 4096, 368640, 1024, {0, -4096, 4096, 0}, false, false},
      {"back a quarter", SPRITE_RAW_TEXTURE, 4096, -368640, -1024, {0, 4096, -4096, 0}, false, false},
      {"under a degree", 0, 4096, 359, 0, {4096, 0, 0, 4096}, false, false},
  };
  for (const Case &k : cases) {
    Sprite s;
    s.attributes = k.attributes;
    s.sx = k.sx;
    s.angle = k.angle;
    fresh_buffer();
    put(s);
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " " + k.name;
      // One tag word and nine packet words: colour, then position and texture for each of four
      // corners.
      EXPECT_EQ(sort(), kBuffer + 40) << m;
      EXPECT_EQ(link().gpr[7], 9u) << m;
      EXPECT_EQ(stub_calls(kRotation).size(), k.angle != 0 ? 1u : 0u) << m;
      if (k.angle != 0) {
        const u32 at = stub_calls(kRotation)[0].gpr[4];
        // The x and y angles share this word and must be 0, so the sprite turns about z alone.
        EXPECT_EQ(word(at), 0u) << m;
        EXPECT_EQ((s16)half(at + 4), k.z) << m;
      }
      // Scaling is skipped at unit scale. The assertion also keeps a stale scale_seen_ from being
      // compared.
      ASSERT_EQ(stub_calls(kScale).size(), k.sx != 4096 ? 1u : 0u) << m;
      if (k.sx != 4096) {
        const std::array<u32, 3> want = {(u32)k.sx, 4096u, 0u};
        EXPECT_EQ(scale_seen_, want) << m;
      }
      EXPECT_EQ(cpu.gte_ctrl[5], (u32)s.x) << m << ": TRX";
      EXPECT_EQ(cpu.gte_ctrl[6], (u32)s.y) << m << ": TRY";
      EXPECT_EQ(cpu.gte_ctrl[7], (u32)kH) << m << ": TRZ";
      // The last texel is included, hence the - 1: u runs from 8 to 39 and v from 24 to 39. The
      // casts wrap the sums to a byte.
      const u8 ul = s.u, ur = (u8)(s.u + s.w - 1), vt = s.v, vb = (u8)(s.v + s.h - 1);
      // Mirroring swaps the texture coordinates and leaves the corners where they are.
      const u32 u0 = k.mirror_u ? ur : ul, u1 = k.mirror_u ? ul : ur;
      const u32 v0 = k.mirror_v ? vb : vt, v1 = k.mirror_v ? vt : vb;
      // Corners relative to the anchor: -5, -3, 27 and 13. In the quarter turn the corner (-5, -3)
      // becomes (3, -5) and lands at (103, 75).
      const s32 l = -s.ax, t = -s.ay, r = s.w - s.ax, b = s.h - s.ay;
      EXPECT_EQ(word(kBuffer + 4), colour(s, 0x2C)) << m;
      // Corner order is top left, top right, bottom left, bottom right. The colour table goes with
      // the first texture word and the page with the second; the other two have an empty upper
      // half.
      EXPECT_EQ(word(kBuffer + 8), screen(s, k.m, l, t)) << m;
      EXPECT_EQ(word(kBuffer + 12), u0 | v0 << 8 | clut(s)) << m;
      EXPECT_EQ(word(kBuffer + 16), screen(s, k.m, r, t)) << m;
      EXPECT_EQ(word(kBuffer + 20), u1 | v0 << 8 | page(s) << 16) << m;
      EXPECT_EQ(word(kBuffer + 24), screen(s, k.m, l, b)) << m;
      EXPECT_EQ(word(kBuffer + 28), u0 | v1 << 8) << m;
      EXPECT_EQ(word(kBuffer + 32), screen(s, k.m, r, b)) << m;
      EXPECT_EQ(word(kBuffer + 36), u1 | v1 << 8) << m;
    });
  }
}

// Positions, anchors and the state's offset are signed: negative ones
// move the sprite up and left, in both forms.
TEST_F(SpriteSortTest, NegativePositionsAndAnchorsMoveTheSpriteUpAndLeft) {
  put_half(guest_gte_offset_x, (u16)-9);
  Sprite plain;
  plain.x = -50, plain.y = -30, plain.ax = -4, plain.ay = -6;
  put(plain);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(sort(), kBuffer + 24) << psx_test::run_mode_name(mode);
    // Gives y = -26 and x = -55. x is masked to 16 bits so that its sign does not run into y.
    EXPECT_EQ(word(kBuffer + 12), ((u32)(-30 - 2 + 6) << 16) | ((u32)(-50 - 9 + 4) & 0xFFFFu));
  });
  // The anchor right of the rectangle and above it: every corner's x is
  // negative, every corner's y positive.
  Sprite turned;
  turned.attributes = SPRITE_MIRROR_U;
  // Edges relative to the anchor are -40 and -8 in x, 6 and 22 in y. The top left corner lands at
  // (-100, -34).
  turned.x = -60, turned.y = -40, turned.ax = 40, turned.ay = -6;
  fresh_buffer();
  put(turned);
  const std::array<s32, 4> id = {4096, 0, 0, 4096};
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    EXPECT_EQ(sort(), kBuffer + 40) << m;
    // The translation registers are 32 bits wide, so the position must arrive sign-extended.
    EXPECT_EQ(cpu.gte_ctrl[5], (u32)-60) << m << ": TRX";
    EXPECT_EQ(cpu.gte_ctrl[6], (u32)-40) << m << ": TRY";
    EXPECT_EQ(word(kBuffer + 8), screen(turned, id, -40, 6)) << m;
    EXPECT_EQ(word(kBuffer + 16), screen(turned, id, 32 - 40, 6)) << m;
    EXPECT_EQ(word(kBuffer + 24), screen(turned, id, -40, 16 + 6)) << m;
    EXPECT_EQ(word(kBuffer + 32), screen(turned, id, 32 - 40, 16 + 6)) << m;
  });
  // A negative x scale mirrors through the matrix; the anchor left of the
  // rectangle and below it: every corner's y negative.
  Sprite mirrored;
  // The corner (5, -20) becomes (-5, 40) under scales of -1 and -2 and lands at (95, 120).
  mirrored.sx = -4096, mirrored.sy = -8192, mirrored.ax = -5, mirrored.ay = 20;
  fresh_buffer();
  put(mirrored);
  const std::array<s32, 4> flip = {-4096, 0, 0, -8192};
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    EXPECT_EQ(sort(), kBuffer + 40) << m;
    // The 16-bit scales must be widened with their sign; zero extension would give 0xF000 for
    // -4096.
    const std::array<u32, 3> want = {(u32)-4096, (u32)-8192, 0u};
    EXPECT_EQ(scale_seen_, want) << m;
    EXPECT_EQ(word(kBuffer + 8), screen(mirrored, flip, 5, -20)) << m;
    EXPECT_EQ(word(kBuffer + 16), screen(mirrored, flip, 32 + 5, -20)) << m;
    EXPECT_EQ(word(kBuffer + 24), screen(mirrored, flip, 5, 16 - 20)) << m;
    EXPECT_EQ(word(kBuffer + 32), screen(mirrored, flip, 32 + 5, 16 - 20)) << m;
  });
}

// Negative colour-table coordinates keep their low bits in both forms: x / 16
// in bits 16-21, y in bits 22-31.
TEST_F(SpriteSortTest, NegativeColourTableCoordinatesKeepTheirLowBits) {
  for (const u32 attributes : {0u, (u32)SPRITE_MIRROR_U}) {
    Sprite s;
    s.attributes = attributes;
    s.clut_x = -16, s.clut_y = -2;
    fresh_buffer();
    put(s);
    const u32 want = 0xFF800000u | 0x3F0000u; // (-16 << 12) AND 0x3F0000, -2 << 22
    // Checks the helper against the number worked out by hand before relying on it below.
    ASSERT_EQ(clut(s), want);
    in_all_modes([&](RunMode mode) {
      const std::string m = psx_test::run_mode_name(mode);
      if (attributes == 0) {
        EXPECT_EQ(sort(), kBuffer + 24) << m;
        EXPECT_EQ(word(kBuffer + 16), s.u | (u32)s.v << 8 | want) << m;
      } else {
        EXPECT_EQ(sort(), kBuffer + 40) << m;
        // Mirrored in u, so the first corner carries the right edge, 39, where the plain form has
        // the left edge, 8.
        EXPECT_EQ(word(kBuffer + 12), (u32)(u8)(s.u + s.w - 1) | (u32)s.v << 8 | want) << m;
      }
    });
  }
}

TEST_F(SpriteSortTest, TextureSpansWrapWithinEightBits) {
  Sprite s;
  // The v mirror is there to select the transformed form; u stays unmirrored, so the left edge
  // comes first.
  s.attributes = SPRITE_MIRROR_V;
  s.u = 200;
  s.w = 100;
  put(s);
  in_all_modes([&](RunMode mode) {
    sort();
    // 200 + 100 - 1 = 299, which wraps to 43.
    EXPECT_EQ(word(kBuffer + 20) & 0xFFu, 43u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kBuffer + 12) & 0xFFu, 200u);
  });
}

TEST_F(SpriteSortTest, TheHelpersPlaceAndTransform) {
  constexpr u32 kMatrix = 0x80111000u, kVec = 0x80111040u, kVerts = 0x80111080u, kOut = 0x801110C0u;
  const s16 verts[4][3] = {{-40, 30, 100}, {3000, 20, 300}, {-60, -70, 500}, {10, 90, 2000}}; // vertex 1 far off to the side
  for (u32 k = 0; k < 4; ++k) {
    put_word(kVerts + 8 * k, ((u32)(u16)verts[k][1] << 16) | (u16)verts[k][0]);
    // Junk above z: a GTE vertex takes just the low half of this word.
    put_word(kVerts + 8 * k + 4, 0xAB000000u | (u16)verts[k][2]);
  }
  put_word(kVec, 0x11111111u);
  put_word(kVec + 4, 0x22222222u);
  put_word(kVec + 8, 0x33333333u);
  const s16 rot[9] = {4000, 300, -200, -300, 4000, 100, 200, -100, 4000};
  // Two elements to a register; the ninth stands alone in register 4.
  for (u32 k = 0; k < 5; ++k) gte_write_ctrl(&cpu, k, (u32)(u16)rot[2 * k] | (k < 4 ? (u32)(u16)rot[2 * k + 1] << 16 : 0));
  for (u32 k = 0; k < 3; ++k) gte_write_ctrl(&cpu, 5 + k, 100u * k);
  // The screen offset has 16 fraction bits, so these are 160 and 120 pixels.
  gte_write_ctrl(&cpu, 24, 160u << 16);
  gte_write_ctrl(&cpu, 25, 120u << 16);
  // Registers 27 and 28 hold the depth-cueing slope and offset, from which a projection command
  // derives the interpolation value in data register 8.
  gte_write_ctrl(&cpu, 27, (u32)-4194);
  gte_write_ctrl(&cpu, 28, 0x1400000u);
  // The console's answers, from a copy of the GTE.
  CPUState g = cpu;
  for (u32 k = 0; k < 3; ++k) {
    gte_write_data(&g, 2 * k, word(kVerts + 8 * k));
    gte_write_data(&g, 2 * k + 1, word(kVerts + 8 * k + 4));
  }
  // Projects the three loaded vertices in one command; their screen positions end up in data
  // registers 12 to 14.
  gte_execute(&g, 0x00280030u);
  const u32 sxy0 = gte_read_data(&g, 12), sxy1 = gte_read_data(&g, 13), sxy2 = gte_read_data(&g, 14);
  // Read now, because the next command overwrites the flag register.
  const u32 flag1 = gte_read_ctrl(&g, 31);
  gte_write_data(&g, 0, word(kVerts + 24));
  gte_write_data(&g, 1, word(kVerts + 28));
  // The fourth vertex goes through the single-vertex command, which pushes its position in as the
  // newest, register 14.
  gte_execute(&g, 0x00180001u);
  const u32 sxy3 = gte_read_data(&g, 14), ir0 = gte_read_data(&g, 8), flag = flag1 | gte_read_ctrl(&g, 31);
  // Register 19 is the z of the last vertex projected, so the depth returned is a quarter of the
  // fourth vertex's z.
  const u32 depth = (u32)((s32)gte_read_data(&g, 19) >> 2);
  ASSERT_NE(flag, 0u) << "the case sets some flag bits";
  // Guards the case itself: if the second command alone raised the same bits, a helper that forgot
  // the first command's flags would still pass.
  ASSERT_NE(flag, gte_read_ctrl(&g, 31)) << "the first command's flags count too";
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    EXPECT_EQ(call(kTranslation, {kMatrix, kVec}), kMatrix) << m;
    EXPECT_EQ(word(kMatrix + 20), 0x11111111u) << m;
    EXPECT_EQ(word(kMatrix + 24), 0x22222222u) << m;
    EXPECT_EQ(word(kMatrix + 28), 0x33333333u) << m;
    EXPECT_EQ(word(kMatrix + 16), 0u) << m << ": the elements stay";
    EXPECT_EQ(call(kDistance), (u32)kH) << m;
    // The four vertex addresses go in registers and the six result addresses on the stack: four
    // positions, the interpolation value and the combined flags.
    EXPECT_EQ(call(kFour, {kVerts, kVerts + 8, kVerts + 16, kVerts + 24},
                   {kOut, kOut + 4, kOut + 8, kOut + 12, kOut + 16, kOut + 20}),
              depth)
        << m;
    EXPECT_EQ(word(kOut), sxy0) << m;
    EXPECT_EQ(word(kOut + 4), sxy1) << m;
    EXPECT_EQ(word(kOut + 8), sxy2) << m;
    EXPECT_EQ(word(kOut + 12), sxy3) << m;
    EXPECT_EQ(word(kOut + 16), ir0) << m;
    EXPECT_EQ(word(kOut + 20), flag) << m;
  });
}

} // namespace
