// The textured sprite quads, transformed and axis-aligned, in every run mode.
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <array>

namespace {

using psx_test::RunMode;

constexpr u32 kQuad = 0x801116BCu, kProduct = 0x8010B9FCu;
// The routine gets kBody, one word past the primitive's start, so the link word at kPrim is
// outside what it may write.
constexpr u32 kRecord = 0x80100000u, kMatrix = 0x80100040u, kPrim = 0x80100100u, kBody = kPrim + 4;

struct Corner {
  s32 x, y;
  u32 u, v;
  bool operator==(const Corner &) const = default;
};
using Quad = std::array<Corner, 4>; // top-left, top-right, bottom-left, bottom-right

// A non-zero transform sends the corners through the matrix. cx and cy lead from the position to
// the top-left corner; flip bit 0 mirrors v and bit 1 mirrors u.
struct Sprite {
  u32 transform;
  u8 u, v;
  s16 x, y, w, h, cx, cy;
  u16 flip;
};

class SpriteQuadTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("draw2d_sprite_quads.s"), kQuad);
    // The library's product: M times a short vector, the sums >> 12.
    stub(kProduct, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      const s32 v[3] = {(s16)half(in.gpr[5]), (s16)half(in.gpr[5] + 2), (s16)half(in.gpr[5] + 4)};
      // Kept at call time, because the vector in memory may be overwritten for the next corner.
      inputs_.push_back({v[0], v[1]});
      for (u32 i = 0; i < 3; ++i) {
        // Three products of 16-bit values can exceed 32 bits, so the sum is 64 bits wide until it
        // is shifted.
        s64 sum = 0;
        for (u32 k = 0; k < 3; ++k) sum += (s64)(s16)half(in.gpr[4] + 2 * (3 * i + k)) * v[k];
        put_word(in.gpr[6] + 4 * i, (u32)(s32)(sum >> 12));
      }
      c.gpr[2] = in.gpr[6];
    });
    // With 12 fraction bits 4096 stands for 1, so this identity matrix returns each corner offset
    // unchanged.
    set_matrix({4096, 0, 0, 0, 4096, 0, 0, 0, 4096});
    // The filler shows which halfwords the routine leaves alone; the first word is then replaced
    // by a link that must survive.
    for (u32 k = 0; k < 10; ++k) put_word(kPrim + 4 * k, 0xDDDD0000u | k);
    put_word(kPrim, 0x09ABCDEFu);
  }
  void set_matrix(const std::array<s16, 9> &m) {
    for (u32 k = 0; k < 9; ++k) put_half(kMatrix + 2 * k, (u16)m[k]);
  }
  void put_sprite(const Sprite &s) {
    put_word(kRecord, 0x3322112Cu); // code 0x2C, then red, green, blue
    put_half(kRecord + SPRITEQUAD_TPAGE, 0x0123u);
    put_half(kRecord + SPRITEQUAD_CLUT, 0x4567u);
    cpu.write_byte(kRecord + SPRITEQUAD_U, s.u);
    cpu.write_byte(kRecord + SPRITEQUAD_V, s.v);
    // The order matters: the six values go to consecutive halfwords starting at SPRITEQUAD_X.
    const s16 fields[] = {s.x, s.y, s.w, s.h, s.cx, s.cy};
    for (u32 k = 0; k < 6; ++k) put_half(kRecord + SPRITEQUAD_X + 2 * k, (u16)fields[k]);
    put_half(kRecord + SPRITEQUAD_FLIP, s.flip);
    put_word(kRecord + SPRITEQUAD_TRANSFORM, s.transform);
  }
  // Reads the nine body words back as the GPU would. EXPECT does not stop the test, so a packet of
  // another shape returns a zero quad here instead of indexing vertices that are not there.
  Quad quad() {
    std::vector<u32> words;
    for (u32 k = 0; k < 9; ++k) words.push_back(word(kBody + 4 * k));
    const auto packets = psx_test::gpu_decode(words);
    EXPECT_EQ(packets.size(), 1u);
    Quad q{};
    if (packets.size() != 1 || packets[0].vertices.size() != 4) return q;
    for (u32 k = 0; k < 4; ++k) {
      const psx_test::GpuVertex &g = packets[0].vertices[k];
      q[k] = {g.x, g.y, g.u, g.v};
    }
    return q;
  }
  std::vector<std::array<s32, 2>> inputs_;
};

TEST_F(SpriteQuadTest, CornersAndTexelsFollowTheRecord) {
  struct Case {
    Sprite s;
    s16 offset_x, offset_y;
    Quad q;
  };
  // In the first case x is 100 - 8 + 160 = 252 and y is 50 - 8 + 120 = 162. Untransformed texels
  // are clamped to 0..255, while transformed ones wrap as bytes: 10 - 20 - 1 = -11 is stored as
  // 245. A flip swaps the ends, and without a transform it also moves both down by one: U = 0 and
  // W = 56 give 55 on the left and -1, clamped to 0, on the right. The transform is tested as a
  // whole word, so 0x00010000 counts as set.
  const Case cases[] = {
      // Axis-aligned texels run to U + W, transformed ones to U + W - 1.
      {{0, 16, 32, 100, 50, 16, 16, -8, -8, 0}, 160, 120,
       {{{252, 162, 16, 32}, {268, 162, 32, 32}, {252, 178, 16, 48}, {268, 178, 32, 48}}}},
      {{1, 16, 32, 100, 50, 16, 16, -8, -8, 0}, 160, 120,
       {{{252, 162, 16, 32}, {268, 162, 31, 32}, {252, 178, 16, 47}, {268, 178, 31, 47}}}},
      {{0, 200, 0, 0, 0, 56, 8, 0, 0, 0}, 0, 0, // 256 clamps to 255
       {{{0, 0, 200, 0}, {56, 0, 255, 0}, {0, 8, 200, 8}, {56, 8, 255, 8}}}},
      {{0, 0, 200, 0, 0, 8, 56, 0, 0, 0}, 0, 0, // and so does v
       {{{0, 0, 0, 200}, {8, 0, 8, 200}, {0, 56, 0, 255}, {8, 56, 8, 255}}}},
      {{0, 10, 20, 40, 20, -20, -8, 0, 0, 0}, 0, 0, // a negative width or height counts signed
       {{{40, 20, 10, 20}, {20, 20, 0, 20}, {40, 12, 10, 12}, {20, 12, 0, 12}}}},
      {{0, 10, 20, 40, 20, -20, -8, 0, 0, 3}, 0, 0,
       {{{40, 20, 0, 11}, {20, 20, 9, 11}, {40, 12, 0, 19}, {20, 12, 9, 19}}}},
      // Transformed, W and H negative: U + W - 1 and V + H - 1 below U and V, kept as bytes.
      {{1, 10, 20, 40, 20, -20, -8, 0, 0, 0}, 0, 0,
       {{{40, 20, 10, 20}, {20, 20, 245, 20}, {40, 12, 10, 11}, {20, 12, 245, 11}}}},
      {{1, 10, 20, 40, 20, -20, -8, 0, 0, 3}, 0, 0,
       {{{40, 20, 245, 11}, {20, 20, 10, 11}, {40, 12, 245, 20}, {20, 12, 10, 20}}}},
      {{0, 0, 0, 0, 0, 56, 8, 0, 0, 2}, 0, 0, // mirrored: -1 clamps to 0
       {{{0, 0, 55, 0}, {56, 0, 0, 0}, {0, 8, 55, 8}, {56, 8, 0, 8}}}},
      {{0x00010000u, 200, 0, 0, 0, 57, 8, 0, 0, 0}, 0, 0, // 256 stored as a byte
       {{{0, 0, 200, 0}, {57, 0, 0, 0}, {0, 8, 200, 7}, {57, 8, 0, 7}}}},
      {{0, 0, 0, 0, 0, 8, 8, 0, 0, 1}, 0, 0, {{{0, 0, 0, 7}, {8, 0, 8, 7}, {0, 8, 0, 0}, {8, 8, 8, 0}}}},
      {{0, 10, 250, 5, 5, 20, 10, 0, 0, 3}, 0, 0,
       {{{5, 5, 29, 255}, {25, 5, 9, 255}, {5, 15, 29, 249}, {25, 15, 9, 249}}}},
      // Position, corner offset and screen offset all negative: up and left of the origin.
      {{0, 16, 32, -30, -40, 16, 16, -8, -8, 0}, -20, -10,
       {{{-58, -58, 16, 32}, {-42, -58, 32, 32}, {-58, -42, 16, 48}, {-42, -42, 32, 48}}}},
      {{1, 16, 32, -30, -40, 16, 16, -8, -8, 0}, -20, -10,
       {{{-58, -58, 16, 32}, {-42, -58, 31, 32}, {-58, -42, 16, 47}, {-42, -42, 31, 47}}}},
  };
  for (const Case &c : cases) {
    put_sprite(c.s);
    put_half(guest_gte_offset_x, (u16)c.offset_x);
    put_half(guest_gte_offset_y, (u16)c.offset_y);
    in_all_modes([&](RunMode mode) {
      inputs_.clear();
      call(kQuad, {kBody, kRecord, kMatrix});
      EXPECT_EQ(quad(), c.q) << c.s.u << " " << c.s.w << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kProduct).size(), c.s.transform ? 4u : 0u);
      // The record keeps the code in its lowest byte, the packet in its highest, so 0x3322112C
      // becomes 0x2C332211.
      EXPECT_EQ(word(kBody), 0x2C332211u);
      EXPECT_EQ(half(kBody + 10), 0x4567u);
      EXPECT_EQ(half(kBody + 18), 0x0123u);
      EXPECT_EQ(word(kPrim), 0x09ABCDEFu);
      // The texel words of the third and fourth corners have an unused upper half, which must keep
      // the filler.
      EXPECT_EQ(half(kBody + 26), 0xDDDDu);
      EXPECT_EQ(half(kBody + 34), 0xDDDDu);
    });
  }
}

// The turn takes (10, 20) to (-20, 10), so with the base of 100 the bottom-right corner lands at
// (80, 110). The texels do not turn; both flips only swap their ends, u 19 and 10, v 39 and 20.
TEST_F(SpriteQuadTest, TheTransformedQuadTurnsItsFourCornerOffsets) {
  set_matrix({0, -4096, 0, 4096, 0, 0, 0, 0, 4096}); // a quarter turn: (x, y) -> (-y, x)
  put_sprite({1, 10, 20, 100, 100, 10, 20, 0, 0, 3});
  in_all_modes([&](RunMode mode) {
    inputs_.clear();
    call(kQuad, {kBody, kRecord, kMatrix});
    EXPECT_EQ(quad(), (Quad{{{100, 100, 19, 39}, {100, 110, 10, 39}, {80, 100, 19, 20}, {80, 110, 10, 20}}}))
        << psx_test::run_mode_name(mode);
    // The products go round the outline, but the packet lists bottom-left before bottom-right, so
    // the third product belongs to the fourth vertex.
    const std::vector<std::array<s32, 2>> order = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    EXPECT_EQ(inputs_, order);
    for (const psx_test::StubCall &in : stub_calls(kProduct)) {
      EXPECT_EQ(in.gpr[4], kMatrix);
      EXPECT_EQ(half(in.gpr[5] + 4), 0u) << "z";
    }
  });
}

// Only the low half of each result is added to the position: 0x2345 + 0x10 = 0x2355, and
// 0xFFFF0003 counts as 3, giving 3 + 2 = 5. The stub answers the same for every corner, so all
// four vertices must coincide.
TEST_F(SpriteQuadTest, AProductKeepsOnlyItsLowHalfPlusTheBase) {
  stub(kProduct, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
    put_word(in.gpr[6], 0x12345u);
    put_word(in.gpr[6] + 4, 0xFFFF0003u);
    c.gpr[2] = in.gpr[6];
  });
  put_sprite({1, 0, 0, 0x10, 2, 8, 8, 0, 0, 0});
  in_all_modes([&](RunMode) {
    call(kQuad, {kBody, kRecord, kMatrix});
    // Offsets of the four x halfwords in the packet body, each followed by its y.
    for (const u32 at : {4u, 12u, 20u, 28u}) {
      EXPECT_EQ(half(kBody + at), 0x2355u) << at;
      EXPECT_EQ(half(kBody + at + 2), 5u);
    }
  });
}

} // namespace
