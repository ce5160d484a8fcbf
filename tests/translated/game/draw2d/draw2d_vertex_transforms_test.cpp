// The vertex transforms: pre-translated RTPS/RTPT and the two-pass 32-bit
// rotations, in every run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

namespace {

using namespace graphics_test;

constexpr u32 kRotate = 0x801101FCu, kProject = 0x8011039Cu, kProject3 = 0x80110410u, kRotateBack = 0x801104F4u;
constexpr u32 kRTPS = 0x0180001u, kRTPT = 0x0280030u;
// kTRX and kFLAG number GTE control registers, while kSXY0, kIR0 and kSZ3 number data registers,
// so each must go through the matching gte_read or gte_write call.
constexpr u32 kTRX = 5, kFLAG = 31, kSXY0 = 12, kSXY2 = 14, kIR0 = 8, kSZ3 = 19;
constexpr u32 kVerts = 0x80100000u, kOut = 0x80100100u, kMatrix = 0x80100200u, kArgs = 0x80100300u;

class VertexTransformTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("draw2d_vertex_transforms.s"), kRotate);
    // A turned rotation, a screen offset, a projection distance and a depth cue.
    set_rotation({3000, -2000, 1000, 2000, 3000, -500, -1000, 500, 3500});
    // Control registers 24 and 25 take the screen offset as 16.16 fixed point, hence the shift by
    // 16. Register 27 takes a signed 16-bit value, so -4194 goes through u16 before it is widened.
    gte_write_ctrl(&cpu, 24, 160u << 16);
    gte_write_ctrl(&cpu, 25, 120u << 16);
    gte_write_ctrl(&cpu, 26, 300);
    gte_write_ctrl(&cpu, 27, (u32)(u16)-4194);
    gte_write_ctrl(&cpu, 28, 0x1400000u);
  }
  // The matrix reaches the GTE by way of guest memory, so a call also overwrites whatever a test
  // had put at kMatrix.
  void set_rotation(const Mat &m) {
    put_mat(kMatrix, m);
    load_ctrl(cpu, 0, kMatrix);
  }
  void set_translation(const Vec &t) {
    for (u32 i = 0; i < 3; ++i) gte_write_ctrl(&cpu, kTRX + i, (u32)t[i]);
  }
  Vec translation() {
    return {(s32)gte_read_ctrl(&cpu, kTRX), (s32)gte_read_ctrl(&cpu, kTRX + 1), (s32)gte_read_ctrl(&cpu, kTRX + 2)};
  }
  // A vertex slot is 8 bytes: three components cut to 16 bits, then a padding halfword. The
  // padding is non-zero so that a result which wrongly depends on it can show up as a mismatch.
  void put_short(u32 at, const Vec &v) {
    for (u32 i = 0; i < 3; ++i) put_half(at + 2 * i, (u16)v[i]);
    put_half(at + 6, 0xBEEFu);
  }
};

// What one projection command leaves behind, used as the expected values. v0 is the last depth,
// SZ3, shifted right by 2, which the guest routines return.
struct Outputs {
  u32 sxy[3], ir0, flag, v0;
};

// The command run on vertex + TR (packed as the guest packs it) with TR zero.
Outputs plain(CPUState g, const std::array<Vec, 3> &v, const Vec &t, u32 count) {
  // g is a copy of the CPU state, so clearing the translation here does not disturb the one that
  // the test later expects to find kept.
  for (u32 i = 0; i < 3; ++i) gte_write_ctrl(&g, kTRX + i, 0);
  for (u32 k = 0; k < count; ++k) {
    // The sums are unsigned so that they wrap instead of overflowing. Masking x keeps a negative
    // sum out of y's half of the packed word: 30000 + 10000 = 40000 is 0x9C40, which the GTE reads
    // as -25536.
    const u32 x = (u32)v[k][0] + (u32)t[0], y = (u32)v[k][1] + (u32)t[1], z = (u32)v[k][2] + (u32)t[2];
    gte_write_data(&g, 2 * k, (x & 0xFFFFu) | (y << 16));
    gte_write_data(&g, 2 * k + 1, z);
  }
  gte_execute(&g, count == 1 ? kRTPS : kRTPT);
  Outputs o{};
  // The screen results form a queue whose newest entry is SXY2. After a single RTPS the result is
  // therefore sxy[2]; after RTPT the three vertices fill sxy[0] to sxy[2] in order.
  for (u32 k = 0; k < 3; ++k) o.sxy[k] = gte_read_data(&g, kSXY0 + k);
  o.ir0 = gte_read_data(&g, kIR0);
  o.flag = gte_read_ctrl(&g, kFLAG);
  o.v0 = (u32)((s32)gte_read_data(&g, kSZ3) >> 2);
  return o;
}

TEST_F(VertexTransformTest, ProjectionsSeeTheVertexPlusTranslationAndKeepTheTranslation) {
  struct Case {
    std::array<Vec, 3> v;
    Vec t;
  };
  // In the third case x is 30000 + 10000 = 40000, past the signed 16-bit range. In the fourth, z
  // is -200 + 100 = -100, so the first vertex is not in front of the eye.
  const Case cases[] = {
      {{{{10, -20, 30}, {-40, 50, 60}, {70, 80, -90}}}, {0, 0, 0}},
      {{{{100, 200, 300}, {-300, 100, 50}, {0, 0, 0}}}, {-50, 70, 2000}},
      {{{{30000, 0, 0}, {-30000, 1000, 0}, {5, 5, 5}}}, {10000, -20000, 1500}}, // sums wrap to 16 bits
      {{{{0, 0, -200}, {1, 2, 3}, {4, 5, 6}}}, {0, 0, 100}},                    // behind the eye: FLAG bits
      {{{{-10, -20, -300}, {-40, -50, -600}, {-70, -80, -900}}}, {5, 5, 1000}}, // every component negative
  };
  for (const Case &c : cases) {
    set_translation(c.t);
    for (u32 k = 0; k < 3; ++k) put_short(kVerts + 8 * k, c.v[k]);
    // The reference values come from running the command directly on this same GTE set-up, so the
    // test compares the guest routine with the command and needs no projection figures worked out
    // by hand.
    const Outputs one = plain(cpu, c.v, c.t, 1), three = plain(cpu, c.v, c.t, 3);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kProject, {kVerts, kOut, kOut + 4, kOut + 8}), one.v0) << m;
      EXPECT_EQ(word(kOut), one.sxy[2]) << m;
      EXPECT_EQ(word(kOut + 4), one.ir0);
      EXPECT_EQ(word(kOut + 8), one.flag);
      // The flag word is expected in register v1 as well as in memory, so a caller that reads it
      // from there keeps working.
      EXPECT_EQ(cpu.gpr[3], one.flag);
      EXPECT_EQ(translation(), c.t);

      // The first list fills the four argument registers and the second holds the arguments after
      // them. The outputs are three screen points, then IR0 at kOut + 28 and FLAG at kOut + 32.
      EXPECT_EQ(call(kProject3, {kVerts, kVerts + 8, kVerts + 16, kOut + 16},
                     {kOut + 20, kOut + 24, kOut + 28, kOut + 32}),
                three.v0)
          << m;
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(kOut + 16 + 4 * k), three.sxy[k]) << k;
      EXPECT_EQ(word(kOut + 28), three.ir0);
      EXPECT_EQ(word(kOut + 32), three.flag);
      EXPECT_EQ(translation(), c.t);
    });
  }
}

TEST_F(VertexTransformTest, ASumBeyondSixteenBitsEntersTheGteWrapped) {
  // The sum is 30000 + 10000 = 40000, and 40000 - 65536 = -25536. Data register 0 holds x in its
  // low half and y in its high half, and y stays 7 because its translation is 0.
  set_translation({10000, 0, 0});
  put_short(kVerts, {30000, 7, 9});
  in_all_modes([&](RunMode) {
    call(kProject, {kVerts, kOut, kOut + 4, kOut + 8});
    EXPECT_EQ((s16)gte_read_data(&cpu, 0), -25536);
    EXPECT_EQ((s16)(gte_read_data(&cpu, 0) >> 16), 7);
  });
}

TEST_F(VertexTransformTest, EachComponentSplitsIntoAHighAndALowPart) {
  // With RT = diag(1) an output is high * 8 + (low >> 12); VXY0/VZ0 keep the lows.
  set_rotation(diag(1));
  set_translation({0, 0, 0});
  struct Case {
    s32 c, high, low;
  };
  // The split works on the magnitude and then restores the sign: 32769 is 1 * 32768 + 1, so -32769
  // gives -1 and -1. A plain arithmetic shift would give -2 and 32767 instead.
  const Case cases[] = {{32767, 0, 32767}, {32768, 1, 0}, {-1, 0, -1}, {-32769, -1, -1}, {0x12345678, 0x2468, 0x5678},
                        {1 << 30, -32768, 0}}; // a high part of 32768 enters the GTE negative
  for (const Case &c : cases) {
    put_vec(kVerts, {c.c, c.c, c.c});
    in_all_modes([&](RunMode mode) {
      call(kRotate, {kVerts, kOut, kOut + 16});
      // An element of 1 stands for 1/4096, and 32768 / 4096 = 8 is the weight of the high part.
      // For 0x12345678 this gives 9320 * 8 + 5 = 74565, or 0x12345. The shift rounds down, so a
      // low part of -1 adds -1.
      const s32 out = c.high * 8 + (c.low >> 12);
      EXPECT_EQ(vec(kOut), (Vec{out, out, out})) << c.c << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ((s16)gte_read_data(&cpu, 0), c.low) << c.c;
      EXPECT_EQ((s16)(gte_read_data(&cpu, 0) >> 16), c.low);
      EXPECT_EQ((s16)gte_read_data(&cpu, 1), c.low);
    });
  }
}

// -2^31 negates to itself: its high part 65536 enters the GTE as 0, its
// low part is 0. In every component, in both rotations.
TEST_F(VertexTransformTest, MinusTwoToTheThirtyOneContributesNothing) {
  set_translation({0, 0, 0});
  constexpr s32 kMin = (s32)0x80000000u;
  // The other components have both parts non-zero, such as 40000 = 32768 + 7232, so the test also
  // shows that the extreme value leaves its neighbours alone.
  const Vec cases[] = {{kMin, 40000, -70000}, {5, kMin, -70000}, {5, 40000, kMin}};
  for (const Vec &v : cases) {
    const Vec zeroed = {v[0] == kMin ? 0 : v[0], v[1] == kMin ? 0 : v[1], v[2] == kMin ? 0 : v[2]};
    put_vec(kVerts, v);
    put_vec(kVerts + 16, zeroed);
    put_record(kMatrix, {{3000, -2000, 1000, 2000, 3000, -500, -1000, 500, 3500}, {0, 0, 0}});
    in_all_modes([&](RunMode) {
      // kRotate has to come first in each mode: it uses the rotation already in the GTE, and
      // kRotateBack replaces that with the transposed matrix.
      call(kRotate, {kVerts, kOut, kOut + 16});
      call(kRotate, {kVerts + 16, kOut + 32, kOut + 48});
      EXPECT_EQ(vec(kOut), vec(kOut + 32));
      call(kRotateBack, {kMatrix, kVerts, kOut + 64});
      call(kRotateBack, {kMatrix, kVerts + 16, kOut + 80});
      EXPECT_EQ(vec(kOut + 64), vec(kOut + 80));
      EXPECT_EQ(vec(kOut + 80), transform({3000, 2000, -1000, -2000, 3000, 500, 1000, -500, 3500}, zeroed));
    });
  }
}

TEST_F(VertexTransformTest, TheIdentityRotationStoresVectorPlusTranslation) {
  set_rotation(diag(4096));
  struct Case {
    Vec v, t;
    s32 v0;
  };
  // v0 is the output z shifted right by 2, rounding down: -10 + 5 = -5 gives -2, where a division
  // would give -1. In the second case (123456789 + 3) / 4 = 30864198.
  const Case cases[] = {{{1, 2, -10}, {0, 0, 5}, -2},
                        {{1000000, -2000000, 123456789}, {-7, 8, 3}, 30864198},
                        {{-536870911, 536870911, -1}, {0, 0, 0}, -1}};
  for (const Case &c : cases) {
    set_translation(c.t);
    put_vec(kVerts, c.v);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ((s32)call(kRotate, {kVerts, kOut, kOut + 16}), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(vec(kOut), (Vec{c.v[0] + c.t[0], c.v[1] + c.t[1], c.v[2] + c.t[2]}));
      EXPECT_EQ(word(kOut + 16), gte_read_ctrl(&cpu, kFLAG));
      EXPECT_EQ(cpu.gpr[3], gte_read_ctrl(&cpu, kFLAG));
      EXPECT_EQ(translation(), c.t);
    });
  }
}

TEST_F(VertexTransformTest, TheTransposedRotationUndoesTheMatrix) {
  // The second matrix has every element negative, each read sign-extended.
  for (const Mat &m : {Mat{3000, -2000, 1000, 2000, 3000, -500, -1000, 500, 3500},
                       Mat{-3000, -2000, -1000, -2001, -3001, -500, -1002, -501, -3500}}) {
    const Mat mt = {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]};
    // The record's own translation is non-zero but has no place in the expected result, which is
    // the transposed matrix times the vector and nothing more.
    const Record r = {m, {111, 222, 333}};
    struct Case {
      Vec v;
    };
    // Each component negative in some row: the split of each takes its
    // negated path.
    const Case cases[] = {{{4096, 0, 0}},       {{-1000000, 250000, 77777}}, {{5, -32769, 32768}},
                          {{3, 40000, -77777}}, {{-70000, -5, -32768}}};
    for (const Case &c : cases) {
      put_record(kMatrix, r);
      put_half(kMatrix + MATREC_PAD, 0x5A5Au); // rides along in RT33's upper half
      put_vec(kArgs, c.v);
      set_translation({9, 9, 9});
      in_all_modes([&](RunMode mode) {
        // Source and destination are the same address, so the routine must have read every
        // component it still needs before storing over it. It returns the destination pointer.
        EXPECT_EQ(call(kRotateBack, {kMatrix, kArgs, kArgs}), kArgs) << psx_test::run_mode_name(mode);
        EXPECT_EQ(vec(kArgs), transform(mt, c.v));
        for (u32 i = 0; i < 3; ++i)
          for (u32 j = 0; j < 3; ++j) {
            // The rotation registers pack two elements to a word, the even index in the low half.
            // Element 5 is the high half of register 2, and element 8 is the low half of register
            // 4.
            const u32 e = 3 * i + j, w = gte_read_ctrl(&cpu, e / 2);
            EXPECT_EQ((s16)(e % 2 ? w >> 16 : w), mt[e]) << i << j;
          }
        // The translation must neither be changed nor enter the result: adding it would shift each
        // expected component by 9.
        EXPECT_EQ(translation(), (Vec{9, 9, 9}));
      });
    }
  }
}

} // namespace
