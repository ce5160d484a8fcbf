// Turning a matrix about z and scaling its columns, in every run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

#include <cmath>

namespace {

using namespace graphics_test;

// Turns a matrix about z and scales its columns, comparing guest results with host products and
// worked values. The turn runs the guest's real sine and cosine code over a table that SetUp
// computes, while the in-place matrix product is the fixture's stub. Marked rotation registers and
// the record's pad show whether that product ran at all.
constexpr u32 kTurn = 0x80113C8Cu, kScale = 0x80113D4Cu, kSine = 0x8010AE8Cu;
constexpr u32 kM = 0x80100000u;

// Mixed signs reveal rounding errors, and the negative last element makes the product write 0xFFFF
// to the pad.
const Mat kSome = {100, -200, 300, 4000, -4096, 7, 2048, -1, -1000};

class MatrixTurnTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_matrix_turn.s"), kTurn);
    load_listing(PSX_LISTING("../math/game_sincos.s"), kSine);
    stub_math();
    // A full turn is 4096 steps, so the table covers a quarter, and its end is included because
    // sin 90 degrees needs entry 1024.
    for (s32 i = 0; i <= 1024; ++i)
      put_half(guest_sine_table + 2 * i, (u16)(s16)std::lround(4096.0 * std::sin(i * M_PI / 2048.0)));
    put_record(kM, {kSome, {1, 2, 3}});
    for (u32 r = 0; r < 5; ++r) cpu.gte_ctrl[r] = 0xAB00u + r;
  }
};

TEST_F(MatrixTurnTest, TheAngleIsDividedBy360AndTurnsTheColumns) {
  struct Case {
    s32 angle;
    s16 c, s; // of the quotient, from the table
  };
  // The quotient is truncated toward zero: 359 and -359 both give 0, -1000 gives -2, whose sine is
  // -13, and 368640 gives 1024, a quarter turn.
  const Case cases[] = {{1, 4096, 0}, {359, 4096, 0}, {-359, 4096, 0}, {-1, 4096, 0},
                        {368640, 0, 4096}, {-1000, 4096, -13}, {-368640, 0, -4096}};
  for (const Case &c : cases) {
    const Mat rz = {c.c, (s16)-c.s, 0, c.s, c.c, 0, 0, 0, 4096};
    const Mat want = product(kSome, rz);
    put_record(kM, {kSome, {1, 2, 3}});
    in_all_modes([&](RunMode mode) {
      call(kTurn, {kM, (u32)c.angle});
      EXPECT_EQ(mat(kM), want) << c.angle << " " << psx_test::run_mode_name(mode);
      // Even when the quotient is 0 the product still runs, with an identity, so the pad and
      // rotation registers change. Only an angle of exactly 0 skips it.
      EXPECT_EQ(half(kM + MATREC_PAD), want[8] < 0 ? 0xFFFFu : 0u) << "the pad takes the sign of [2][2]";
      EXPECT_EQ(vec(kM + MATREC_T(0)), (Vec{1, 2, 3}));
      put_record(0x80100100u, {kSome, {}});
      EXPECT_EQ(ctrl_words(cpu, 0), words(0x80100100u)) << "the old m in the rotation registers";
    });
  }
  // Checks the host's expected matrix itself, so the sign convention does not rest on the guest's
  // agreement alone.
  const Mat quarter = product(kSome, {0, -4096, 0, 4096, 0, 0, 0, 0, 4096});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(quarter[3 * i], kSome[3 * i + 1]) << "column 0 becomes the old column 1";
    EXPECT_EQ(quarter[3 * i + 1], (s16)-kSome[3 * i]) << "column 1 the negated old column 0";
  }
}

TEST_F(MatrixTurnTest, AnAngleOfZeroTouchesNothing) {
  in_all_modes([&](RunMode) {
    call(kTurn, {kM, 0});
    EXPECT_EQ(mat(kM), kSome);
    EXPECT_EQ(half(kM + MATREC_PAD), 0x5A5Au);
    EXPECT_EQ(cpu.gte_ctrl[0], 0xAB00u);
    EXPECT_TRUE(stub_calls(kProductInPlace).empty());
  });
}

TEST_F(MatrixTurnTest, TheColumnScaleUsesTheLowHalvesAndRoundsDown) {
  struct Case {
    const char *what;
    Mat m;
    // One factor per column; only the low 16 bits count, as a signed number with 4096 for one:
    // 0x11800 is 1.5 and 0x1F000 is -1.
    u32 f[3];
    Mat want;
    // The guest's return value: 0 when all three low halves are 4096, otherwise 1, even if the
    // elements come out the same, as in the case of -1 halved.
    u32 v0;
  };
  const Mat one = diag(4096);
  const Case cases[] = {
      {"unit factors", kSome, {4096, 4096, 4096}, kSome, 0},
      {"unit low halves", kSome, {0x11000u, 0xFFFF1000u, 0x1000u}, kSome, 0},
      {"the identity", one, {2048, 4096, (u32)-4096}, {2048, 0, 0, 0, 4096, 0, 0, 0, -4096}, 1},
      {"-1 halved", {-1, 0, 0, 0, 0, 0, 0, 0, 0}, {2048, 4096, 4096}, {-1, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
      {"negative factors in every column", kSome, {(u32)-2048, (u32)-4096, 0x1F000u},
       {-50, 200, -300, -2000, 4096, -7, -1024, 1, 1000}, 1},
      {"negative elements, factors not whole", {-100, -200, -300, -4000, -4096, -7, -2048, -1, -1000},
       {6144, 0x11800u, 1234}, {-150, -300, -91, -6000, -6144, -3, -3072, -2, -302}, 1},
      {"each column its own factor", kSome, {8192, 0x10800u, 2048},
       {200, -100, 150, 8000, -2048, 3, 4096, -1, -500}, 1},
  };
  for (const Case &c : cases) {
    put_record(kM, {c.m, {1, 2, 3}});
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kScale, {kM, c.f[0], c.f[1], c.f[2]}), c.v0) << c.what;
      // Products are shifted down by 12 and so round toward minus infinity: -7 * 1234 is -8638,
      // which gives -3.
      EXPECT_EQ(mat(kM), c.want) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(kM + MATREC_PAD), 0x5A5Au);
    });
  }
}

} // namespace
