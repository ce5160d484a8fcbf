// The rotation builders and the single-axis rotations in every run mode,
// on a computed sine and cosine table whose words differ per index.
#include "translated/game/guest_game.h"
#include "tests/support/guest_harness.h"
#include <algorithm>

namespace {

using psx_test::RunMode;

// Word 0 is sine 0, cosine 4096 on purpose; the others differ per index.
s32 Sin(u32 k) { return k ? (s32)(k * 37u % 8000u) - 4000 : 0; }
s32 Cos(u32 k) { return k ? 4096 - (s32)(k % 1000u) : 4096; }
u32 entry(u32 k) { return ((u32)Cos(k) << 16) | (u16)Sin(k); }

constexpr u32 kAngles = 0x80100000u, kM = 0x80100020u;
constexpr u32 kCpu = 0x8010C22Cu, kGte = 0x8010C99Cu;
constexpr u32 kAxis[3] = {0x8010C4BCu, 0x8010C65Cu, 0x8010C7FCu};

class RotationTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_rotation.s"), kCpu);
    load_listing(PSX_LISTING("game_axis_rotation.s"), kAxis[0]);
    record_loads_and_gte();
    for (u32 k = 0; k < 4096; ++k) put_word(guest_sincos_table + 4 * k, entry(k));
    for (u32 i = 0; i < 32; i += 2) put_half(kM + i, (u16)(0x5000u + i));
  }
  void angles(s16 x, s16 y, s16 z) {
    put_half(kAngles, (u16)x);
    put_half(kAngles + 2, (u16)y);
    put_half(kAngles + 4, (u16)z);
    put_half(kAngles + 6, 0xABCDu);
  }
  s32 el(u32 at, int r, int c) { return (s16)half(at + FIXMAT_M(r, c)); }
};

// One angle alone: M is that axis's rotation, Sx = -sine for a negative
// angle, in both builders.
TEST_F(RotationTest, EachAngleReadsItsMagnitudesWordAndNegatesTheSineBelowZero) {
  struct Case {
    s16 angle;
    u32 word;
    s32 sign;
  };
  const Case cases[] = {{1, 1, 1},      {-1, 1, -1},      {-4096, 0, 1},  {4096, 0, 1},
                        {-32768, 0, 1}, {32767, 4095, 1}, {-32767, 4095, -1}, {-100, 100, -1}};
  for (u32 fn : {kCpu, kGte}) {
    for (const Case &c : cases) {
      const s32 s = c.sign * Sin(c.word), co = Cos(c.word);
      for (int axis = 0; axis < 3; ++axis) {
        angles(axis == 0 ? c.angle : 0, axis == 1 ? c.angle : 0, axis == 2 ? c.angle : 0);
        in_all_modes([&](RunMode mode) {
          record_stores();
          EXPECT_EQ(call(fn, {kAngles, kM}), kM);
          const char *why = psx_test::run_mode_name(mode);
          if (axis == 0) { // Rx: (1,1) C, (1,2) -S, (2,1) S, (2,2) C
            EXPECT_EQ(el(kM, 1, 1), co) << std::hex << fn << std::dec << " " << c.angle << " " << why;
            EXPECT_EQ(el(kM, 1, 2), -s) << c.angle;
            EXPECT_EQ(el(kM, 2, 1), s) << c.angle;
            EXPECT_EQ(el(kM, 2, 2), co) << c.angle;
          } else if (axis == 1) { // Ry: (0,0) C, (0,2) S, (2,0) -S
            EXPECT_EQ(el(kM, 0, 0), co) << c.angle;
            EXPECT_EQ(el(kM, 0, 2), s) << c.angle;
            EXPECT_EQ(el(kM, 2, 0), -s) << c.angle;
          } else { // Rz: (0,0) C, (0,1) -S, (1,0) S
            EXPECT_EQ(el(kM, 0, 0), co) << c.angle;
            EXPECT_EQ(el(kM, 0, 1), -s) << std::hex << fn << std::dec << " " << c.angle;
            EXPECT_EQ(el(kM, 1, 0), s) << c.angle;
          }
          for (const auto &st : stores())
            EXPECT_LT((st.address & 0x1FFFFFFFu) - (kM & 0x1FFFFFFFu), 18u) << "offsets 0-17 only";
          EXPECT_EQ(half(kM + FIXMAT_PAD), 0x5012u);
          EXPECT_EQ(half(kAngles + 6), 0xABCDu);
        });
      }
    }
  }
}

TEST_F(RotationTest, TheBuildersTruncateDifferently) {
  put_word(guest_sincos_table + 4 * 5, (1u << 16) | 1u); // sine 1, cosine 1
  angles(0, 5, 5);
  in_all_modes([&](RunMode) {
    call(kCpu, {kAngles, kM});
    EXPECT_EQ(el(kM, 0, 1), -1) << "(0 - 1) >> 12";
    call(kGte, {kAngles, kM});
    EXPECT_EQ(el(kM, 0, 1), 0) << "0 - (1 >> 12)";
  });
}

TEST_F(RotationTest, AMinimalSineIsNegatedTo32768OnTheCpuPath) {
  put_word(guest_sincos_table + 4 * 7, (4096u << 16) | 0x8000u);
  angles(0, -7, 0);
  in_all_modes([&](RunMode) {
    call(kCpu, {kAngles, kM});
    EXPECT_EQ(el(kM, 0, 2), -32768) << "32768 stored as its low half";
    EXPECT_EQ(el(kM, 2, 0), -32768) << "-Sy taken as -32768";
    call(kGte, {kAngles, kM});
    EXPECT_EQ(el(kM, 0, 2), -32768);
  });
}

TEST_F(RotationTest, AnAngleRecordInsideTheMatrixIsReadAsAtEntry) {
  angles(300, -1234, 77);
  for (u32 fn : {kCpu, kGte}) {
    in_all_modes([&](RunMode) {
      call(fn, {kAngles, kM});
      std::array<u32, 5> apart;
      for (u32 i = 0; i < 5; ++i) apart[i] = word(kM + 4 * i) & (i == 4 ? 0xFFFFu : 0xFFFFFFFFu);
      for (u32 i = 0; i < 8; i += 2) put_half(kM + i, half(kAngles + i));
      call(fn, {kM, kM});
      for (u32 i = 0; i < 5; ++i)
        EXPECT_EQ(word(kM + 4 * i) & (i == 4 ? 0xFFFFu : 0xFFFFFFFFu), apart[i]) << std::hex << fn << " " << i;
    });
  }
}

// All three angles at once: every element as each builder's own sums and
// truncations give it, on table words small enough to stay in range and on
// words whose products the GTE limits and the CPU path lets wrap.
TEST_F(RotationTest, ThreeAnglesComposeEachElementAsItsBuilderComputesIt) {
  put_word(guest_sincos_table + 4 * 11, 0x70007000u); // sine and cosine 28672
  // Words with negative cosines, as the second and third quadrants have them.
  put_word(guest_sincos_table + 4 * 0x901, (u32)(u16)-3001 << 16 | (u16)-1234);
  put_word(guest_sincos_table + 4 * 0x902, (u32)(u16)-2000 << 16 | (u16)3000);
  put_word(guest_sincos_table + 4 * 0x903, (u32)(u16)-100 << 16 | (u16)-4000);
  struct Angles {
    s16 x, y, z;
  };
  // The last three mix a negative cosine with positive ones, so the products
  // of two cosines go negative on both paths of z.
  for (const Angles &a : {Angles{300, -1234, 77}, Angles{11, 11, -11}, Angles{0x901, -0x902, 0x903},
                          Angles{-0x901, 0x902, -0x903}, Angles{0x901, 11, 300}, Angles{-0x901, 11, -300},
                          Angles{11, 300, 0x903}}) {
    angles(a.x, a.y, a.z);
    // The sine and cosine of one angle, the sine as a 32-bit value (CPU) or
    // as the 16-bit half the GTE path carries.
    auto sc = [&](s16 angle, bool half16) {
      const u32 w = word(guest_sincos_table + 4 * ((angle < 0 ? 0u - (u32)angle : (u32)angle) & 0xFFFu));
      s32 s = (s16)w;
      if (angle < 0) s = half16 ? (s16)(0 - s) : 0 - s;
      return std::pair<s32, s32>{s, (s32)w >> 16};
    };
    auto mul = [](s32 p, s32 q) { return (s32)((u32)p * (u32)q); };
    auto sra = [](s32 v) { return v >> 12; };
    auto gpf = [](s32 p, s32 q) { return std::clamp((p * q) >> 12, -32768, 32767); };
    std::array<s32, 9> cpu_want, gte_want;
    {
      const auto [Sx, Cx] = sc(a.x, false);
      const auto [Sy, Cy] = sc(a.y, false);
      const auto [Sz, Cz] = sc(a.z, false);
      const s32 U = sra(mul(Cz, -Sy)), V = sra(mul(Sz, -Sy));
      cpu_want = {sra(mul(Cz, Cy)), sra(0 - mul(Sz, Cy)), Sy,
                  sra(mul(Sz, Cx)) - sra(mul(U, Sx)), sra(mul(Cz, Cx)) + sra(mul(V, Sx)), sra(0 - mul(Cy, Sx)),
                  sra(mul(U, Cx)) + sra(mul(Sz, Sx)), sra(mul(Cz, Sx)) - sra(mul(V, Cx)), sra(mul(Cy, Cx))};
    }
    {
      const auto [Sx, Cx] = sc(a.x, true);
      const auto [Sy, Cy] = sc(a.y, true);
      const auto [Sz, Cz] = sc(a.z, true);
      gte_want = {gpf(Cz, Cy), 0 - gpf(Sz, Cy), Sy,
                  gpf(Cx, Sz) + gpf(Cz, gpf(Sx, Sy)), gpf(Cx, Cz) - gpf(Sz, gpf(Sx, Sy)), 0 - ((Cy * Sx) >> 12),
                  gpf(Sx, Sz) - gpf(Cz, gpf(Cx, Sy)), gpf(Sz, gpf(Cx, Sy)) + gpf(Sx, Cz), (Cy * Cx) >> 12};
    }
    for (u32 fn : {kCpu, kGte}) {
      const auto &want = fn == kCpu ? cpu_want : gte_want;
      in_all_modes([&](RunMode mode) {
        call(fn, {kAngles, kM});
        for (int k = 0; k < 9; ++k)
          EXPECT_EQ(el(kM, k / 3, k % 3), (s16)want[k])
              << std::hex << fn << std::dec << " " << a.x << " " << a.y << " " << a.z << " element " << k << " "
              << psx_test::run_mode_name(mode);
      });
    }
  }
}

// M' = R M for one axis: rows A and B mix as (C A - Q B) >> 12 and
// (C B + Q A) >> 12, Q = S about x and z and -S about y.
TEST_F(RotationTest, SingleAxisTwinsMixTwoRowsAndLeaveTheRest) {
  // The second matrix has every sign of the first flipped: each element is loaded signed.
  const std::array<std::array<s16, 9>, 2> matrices = {{{1000, -2000, 3000, 4096, 5, -6, -7000, 8000, 32767},
                                                       {-1000, 2000, -3000, -4096, -5, 6, 7000, -8000, -32768}}};
  struct Case {
    u32 angle;
    u32 word;
    s32 sign;
  };
  const Case cases[] = {{0, 0, 1}, {1, 1, 1}, {0xFFFFFFFFu, 1, -1}, {0x80000000u, 0, -1}, {4096, 0, 1},
                        {0xFFFFF000u, 0, -1}, {0x12345u, 0x345, 1},
                        {0xFFFFFFF9u, 7, -1}, // word 7's sine -32768 negates to 32768
                        {0x901, 0x901, 1}, {0xFFFFF6FFu, 0x901, -1}}; // word 0x901's cosine is negative
  const int rows[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  put_word(guest_sincos_table + 4 * 7, (4096u << 16) | 0x8000u);
  put_word(guest_sincos_table + 4 * 0x901, (u32)(u16)-3001 << 16 | (u16)-1234);
  for (int axis = 0; axis < 3; ++axis) {
    for (const Case &c : cases) {
      for (const auto &m : matrices) {
        put_word(guest_sincos_table, (4096u << 16) | 100u); // word 0 with a sine, to show its sign
        for (int k = 0; k < 9; ++k) put_half(kM + 2 * k, (u16)m[k]);
        const s32 S = c.sign * (s32)(s16)half(guest_sincos_table + 4 * c.word);
        const s32 C = (s16)half(guest_sincos_table + 4 * c.word + 2);
        const s32 Q = axis == 1 ? -S : S;
        in_all_modes([&](RunMode) {
          record_stores();
          EXPECT_EQ(call(kAxis[axis], {c.angle, kM}), kM);
          const int a = rows[axis][0], b = rows[axis][1];
          for (int j = 0; j < 3; ++j) {
            const s32 A = m[3 * a + j], B = m[3 * b + j];
            EXPECT_EQ(el(kM, a, j), (s16)((C * A - Q * B) >> 12)) << axis << " " << std::hex << c.angle << std::dec << " A" << j;
            EXPECT_EQ(el(kM, b, j), (s16)((C * B + Q * A) >> 12)) << axis << " " << std::hex << c.angle << std::dec << " B" << j;
          }
          const int other = 3 - a - b;
          for (int j = 0; j < 3; ++j) EXPECT_EQ(el(kM, other, j), m[3 * other + j]);
          EXPECT_EQ(stores().size(), 6u);
          EXPECT_EQ(half(kM + FIXMAT_PAD), 0x5012u);
          EXPECT_EQ(word(kM + FIXMAT_T(0)), 0x50165014u);
        });
      }
    }
  }
}

TEST_F(RotationTest, AngleZeroWithSineZeroAndCosine4096LeavesTheMatrix) {
  const s16 m[9] = {1000, -2000, 3000, 4096, 5, -6, -7000, 8000, 32767};
  for (u32 fn : kAxis) {
    for (int k = 0; k < 9; ++k) put_half(kM + 2 * k, (u16)m[k]);
    in_all_modes([&](RunMode) {
      call(fn, {0, kM});
      for (int k = 0; k < 9; ++k) EXPECT_EQ((s16)half(kM + 2 * k), m[k]) << std::hex << fn << " " << k;
    });
  }
}

} // namespace
