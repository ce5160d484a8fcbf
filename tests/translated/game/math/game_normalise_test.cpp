// The normalisation core, the basis builder and the 4.12 square root in
// every run mode, with computed root tables whose entries differ per index.
#include "translated/game/guest_game.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// The interpreted mode keeps no GTE command log.
bool logs(RunMode mode) { return mode != RunMode::interpreted; }

// Entries differ per index; the root table reaches down past the
// reciprocal one's negative reads, and the half-word at 0x80134990 (its
// entry 10) is marked.
s32 S(s32 i) { return 4096 + 37 * i; }
s32 R(s32 i) { return 4096 - 11 * i; }
constexpr u32 kMarked = 0x80134990u;
constexpr s32 kMark = 0x1357;

constexpr u32 kCore = 0x8010B29Cu, kBasis = 0x8010B35Cu, kRoot = 0x8010B44Cu;
constexpr int kIR0 = 8;

class NormaliseCoreTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_normalise.s"), kCore);
    record_loads_and_gte();
    for (s32 i = -320; i < 192; ++i) put_half(guest_sqrt_table + 2 * i, (u16)S(i));
    for (s32 i = 0; i < 192; ++i) put_half(guest_rsqrt_table + 2 * i, (u16)R(i));
    put_half(kMarked, (u16)kMark);
  }
  std::array<u32, 3> core(s32 x, s32 y, s32 z) {
    cpu.gpr[8] = (u32)x;
    cpu.gpr[9] = (u32)y;
    cpu.gpr[10] = (u32)z;
    call(kCore, {0xA0, 0xA1, 0xA2, 0xA3});
    EXPECT_EQ(cpu.gpr[4], 0xA0u);
    EXPECT_EQ(cpu.gpr[5], 0xA1u);
    EXPECT_EQ(cpu.gpr[6], 0xA2u);
    EXPECT_EQ(cpu.gpr[7], 0xA3u) << "a3 carries its callers' return address";
    return {cpu.gpr[8], cpu.gpr[9], cpu.gpr[10]};
  }
};

TEST_F(NormaliseCoreTest, TheCoreScalesByTheReciprocalRootOfTheMantissa) {
  struct Case {
    s32 x, y, z;
    std::array<s32, 3> out;
    u32 v0;
  };
  const Case cases[] = {
      {4096, 0, 0, {R(0), 0, 0}, 16777216u},                   // e 6, s 12, n 64
      {1, 0, 0, {R(0), 0, 0}, 1u},                             // s 0
      {0, 0, 0, {0, 0, 0}, 0u},                                // e 32: a shift by 31 of nothing
      {0, -3, 4, {0, (-3 * R(36)) >> 2, (4 * R(36)) >> 2}, 25u}, // e 26: n 100, s 2
      {0x10000 + 4096, 0, 0, {R(0), 0, 0}, 16777216u},         // only the low half counts
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      const auto out = core(c.x, c.y, c.z);
      for (int i = 0; i < 3; ++i) EXPECT_EQ((s32)out[i], c.out[i]) << c.x << " " << c.y << " " << c.z << " " << i << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[2], c.v0);
      EXPECT_EQ(cpu.gpr[1], (u32)-2);
      if (logs(mode)) {
        EXPECT_EQ(gte_commands(), (std::vector<u32>{0xA00428u, 0x190003Du}));
      }
    });
  }
}

// Below the table lie the square-root and sine tables, whose entries are all
// positive: the mantissa load never reads a negative one in the game.
TEST_F(NormaliseCoreTest, ASquaredLengthPastTwoToThe31ReadsBelowTheTable) {
  in_all_modes([&](RunMode) {
    const auto out = core(-32768, -32768, 0);
    EXPECT_EQ(cpu.gpr[2], 0x80000000u);
    EXPECT_EQ((s32)cpu.gte_data[kIR0], kMark) << "the entry read at 0x80134990";
    EXPECT_EQ(out[0], (u32)((-32768 * kMark) >> 15));
    EXPECT_EQ(out[2], 0u);
  });
}

TEST_F(NormaliseCoreTest, TheSquareRootOfA412Value) {
  struct Case {
    u32 x, v0;
  };
  const Case cases[] = {
      {0, 0},
      {0xFFFFFFFFu, 0},
      {4096, (u32)S(0)},
      {16384, (u32)S(0) << 1},
      {4095, (u32)S(191) >> 1},  // the right-shift exit: n 255, shift 1
      {1, (u32)S(0) >> 6},
      {0x7FFFFFFFu, (u32)S(63) << 9},
      {8192, (u32)S(64)},        // n 128
      // Negative: below the table, n -128; shifted right with zeros, or left.
      {0xFFFFFFFEu, (u32)S(-192) >> 6},
      {0x80000000u, (u32)S(-192) << 9},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      cpu.gpr[9] = 0x99u;
      EXPECT_EQ(call(kRoot, {c.x}), c.v0) << std::hex << c.x;
      if (c.x == 0 || c.x == 0xFFFFFFFFu) {
        EXPECT_EQ(cpu.gpr[1], 32u);
        EXPECT_EQ(cpu.gpr[9], 0x99u) << "the zero exit changes only at and v0";
      }
    });
  }
}

class BasisTest : public NormaliseCoreTest {
 protected:
  static constexpr u32 kIn = 0x80100000u, kOut = 0x80100040u;
  void SetUp() override {
    NormaliseCoreTest::SetUp();
    cpu.gte_ctrl[0] = 0x11112222u;
    cpu.gte_ctrl[1] = 0x33334444u;
    cpu.gte_ctrl[2] = 0x55556666u;
    cpu.gte_ctrl[4] = 0x00007777u;
    for (u32 i = 0; i < 32; i += 4) put_word(kOut + i, 0xCCCC0000u | i);
  }
  void put_vectors(std::array<s16, 6> pq) {
    for (int i = 0; i < 6; ++i) put_half(kIn + 2 * i, (u16)pq[i]);
  }
  s32 element(int k) { return (s16)half(kOut + 2 * k); }
};

TEST_F(BasisTest, UnitAxesGiveTheNormalisedAxesAndTheRotationWordsAsFound) {
  put_vectors({4096, 0, 0, 0, 4096, 0});
  in_all_modes([&](RunMode mode) {
    call(kBasis, {kIn, kOut});
    const s32 want[9] = {R(0), 0, 0, 0, R(0), 0, 0, 0, R(0)};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(element(k), want[k]) << k;
    EXPECT_EQ(cpu.gte_ctrl[0], 0x11112222u);
    EXPECT_EQ(cpu.gte_ctrl[1], 0x33334444u);
    EXPECT_EQ(cpu.gte_ctrl[2], 0x55556666u);
    EXPECT_EQ(cpu.gte_ctrl[4], 0x00007777u);
    EXPECT_EQ(half(kOut + FIXMAT_PAD), 0xCCCCu) << "the spare is not written";
    EXPECT_EQ(word(kOut + FIXMAT_T(0)), 0xCCCC0014u);
    EXPECT_EQ(cpu.gpr[7], psx_test::kSentinelRa);
    if (logs(mode)) {
      EXPECT_EQ(gte_commands().size(), 8u) << "two OP and three normalisations";
    }
  });
}

// k = (0, 0, 49152) lies past 16 bits: row 2 normalises the MAC's low half
// (-16384), while the second product takes k as the first one left IR,
// clamped to 32767: r = (98301, 0, 0), whose low half is 32765.
// Every component of p and q once -4096: the rows r = q x (p x q), q and
// p x q come out as the signed unit axes.
TEST_F(BasisTest, NegativeAxesGiveSignedRows) {
  struct Case {
    std::array<s16, 6> pq;
    s32 want[9];
  };
  const s32 u = R(0);
  const Case cases[] = {
      {{-4096, 0, 0, 0, -4096, 0}, {-u, 0, 0, 0, -u, 0, 0, 0, u}},
      {{0, 0, -4096, -4096, 0, 0}, {0, 0, -u, -u, 0, 0, 0, u, 0}},
      {{0, -4096, 0, 0, 0, -4096}, {0, -u, 0, 0, 0, -u, u, 0, 0}},
      {{0, 0, 4096, 0, 4096, 0}, {0, 0, u, 0, u, 0, -u, 0, 0}}, // p's z differs from q's x
  };
  for (const Case &c : cases) {
    put_vectors(c.pq);
    in_all_modes([&](RunMode mode) {
      call(kBasis, {kIn, kOut});
      for (int k = 0; k < 9; ++k) EXPECT_EQ(element(k), c.want[k]) << k << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(BasisTest, ACrossProductPast16BitsIsNormalisedFromItsLowHalf) {
  put_vectors({16384, 0, 0, 0, 12288, 0});
  in_all_modes([&](RunMode mode) {
    call(kBasis, {kIn, kOut});
    const s32 want[9] = {(32765 * R(191)) >> 14, 0, 0, 0, (12288 * R(80)) >> 13, 0, 0, 0, (-16384 * R(0)) >> 14};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(element(k), want[k]) << k << " " << psx_test::run_mode_name(mode);
  });
}

TEST_F(BasisTest, ParallelVectorsGiveZeroRowsZeroAndTwo) {
  put_vectors({0, 2048, 0, 0, 4096, 0});
  in_all_modes([&](RunMode) {
    call(kBasis, {kIn, kOut});
    const s32 want[9] = {0, 0, 0, 0, R(0), 0, 0, 0, 0};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(element(k), want[k]) << k;
  });
}

} // namespace
