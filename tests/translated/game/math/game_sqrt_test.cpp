// Square root, reciprocal-root pair and the normalisation entries in every
// run mode, the guest code of game_sqrt.s interpreted included.
#include "translated/game/guest_game.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Distinct entries, so a wrong index shows; below the root table (read for
// negative arguments) the entries are negative.
s32 S(s32 i) { return i >= 0 ? 4096 + 37 * i : -1000 - 3 * i; }
s32 R(s32 i) { return -(1000 + 13 * i); }

constexpr u32 kSqrt = 0x8010B10Cu, kRsqrt = 0x8010B19Cu, kLongToLong = 0x8010B23Cu,
              kLongToShort = 0x8010B228u, kShortToShort = 0x8010B26Cu, kCore = 0x8010B29Cu;
constexpr u32 kMark = 0x5EED0000u;
constexpr u32 kCoreKeeps = (1u << 4) | (1u << 5) | (1u << 7);

class SqrtTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_sqrt.s"), 0x8010B10Cu);
    for (s32 i = -320; i < 192; ++i) put_half(guest_sqrt_table + 2 * i, (u16)S(i));
    for (s32 i = 0; i < 192; ++i) put_half(guest_rsqrt_table + 2 * i, (u16)R(i));
    for (int r = 8; r <= 13; ++r) cpu.gpr[r] = kMark | (u32)r;
  }
};

// LZCR is 1 to 32 and 32 returns early, so the shift 31 - e is positive and
// the pair's test for a count of 0 never passes.
TEST_F(SqrtTest, TheRootNormalisesLooksUpAndShiftsBack) {
  struct Case {
    u32 a0, v0, t1, t2, t3;
  };
  const Case cases[] = {
      {1, (u32)S(0) >> 12, 0, 30, 24},
      {4, ((u32)S(0) << 1) >> 12, 1, 28, 24},
      {2, (u32)S(64) >> 12, 0, 30, 24},
      {1u << 24, (u32)S(0), 12, 6, 18},
      {0x7FFFFFFFu, ((u32)S(63) << 15) >> 12, 15, 0, 24},
      // Negative: read below the table, and the logical shift makes it large.
      {(u32)-2, (u32)S(-192) >> 12, 0, 30, 24},
      // Negative and shifted right: arithmetically, to m = -128.
      {0x80000000u, ((u32)S(-192) << 15) >> 12, 15, 0, 24},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kSqrt, {c.a0}), c.v0) << std::hex << c.a0 << " mode " << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[9], c.t1) << std::hex << c.a0;
      EXPECT_EQ(cpu.gpr[10], c.t2) << std::hex << c.a0;
      EXPECT_EQ(cpu.gpr[11], c.t3) << std::hex << c.a0;
      EXPECT_EQ(cpu.gpr[1], (u32)-2);
      EXPECT_EQ(g_psx_cyc_bb_defer, 0);
    });
  }
  EXPECT_EQ(half(0x801347FCu), (u32)(u16)S(-192)) << "the entry -2 reads";
}

TEST_F(SqrtTest, ZeroAndMinusOneLeaveThroughTheExitWithTheTemporariesUntouched) {
  for (u32 a0 : {0u, 0xFFFFFFFFu}) {
    in_all_modes([&](RunMode) {
      cpu.gpr[2] = 77;
      EXPECT_EQ(call(kSqrt, {a0}), 0u);
      EXPECT_EQ(cpu.gpr[1], 32u);
      for (int r = 8; r <= 13; ++r) EXPECT_EQ(cpu.gpr[r], kMark | (u32)r) << r;
    });
  }
}

TEST_F(SqrtTest, TheReciprocalPairStoresShiftAndMantissa) {
  struct Case {
    u32 a0, shift;
    s32 mantissa;
  };
  // 0x80000000 shifts right arithmetically to m = -128 and reads below the
  // table, at 0x80134990: the root table's entry 10.
  const Case cases[] = {{1, 0, R(0)}, {1u << 24, 12, R(0)}, {0x7FFFFFFFu, 15, R(63)}, {3, 0, R(128)},
                        {0x80000000u, 15, S(10)}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kRsqrt, {c.a0, 0x80100000u, 0x80100004u}), 1u) << c.a0;
      EXPECT_EQ(word(0x80100004u), c.shift) << c.a0;
      EXPECT_EQ((s32)word(0x80100000u), c.mantissa) << "sign-extended, a0 " << c.a0;
    });
  }
}

TEST_F(SqrtTest, TheReciprocalPairOfZeroStoresNothing) {
  put_word(0x80100000u, 0xAAAAu);
  put_word(0x80100004u, 0xBBBBu);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kRsqrt, {0, 0x80100000u, 0x80100004u}), 0xFFFFFFFFu);
    EXPECT_EQ(cpu.gpr[1], 32u);
  });
  EXPECT_EQ(word(0x80100000u), 0xAAAAu);
  EXPECT_EQ(word(0x80100004u), 0xBBBBu);
}

// The core is a stub that scales each component its own way and clobbers
// what the core may change.
class NormaliseTest : public SqrtTest {
 protected:
  void SetUp() override {
    SqrtTest::SetUp();
    stub(kCore, 0x1234u, psx_test::kCallerSaved & ~kCoreKeeps, [](CPUState &c, const psx_test::StubCall &in) {
      c.gpr[8] = in.gpr[8] * 2 + 1;
      c.gpr[9] = in.gpr[9] * 3;
      c.gpr[10] = in.gpr[10] - 5;
    });
  }
  void expect_core_call(std::array<u32, 3> t, u32 ra) {
    const auto &calls = stub_calls(kCore);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].gpr[8], t[0]);
    EXPECT_EQ(calls[0].gpr[9], t[1]);
    EXPECT_EQ(calls[0].gpr[10], t[2]);
    EXPECT_EQ(calls[0].gpr[31], ra);
    EXPECT_EQ(cpu.gpr[7], psx_test::kSentinelRa) << "a3 holds the caller's return address";
    EXPECT_EQ(cpu.gpr[2], 0x1234u);
  }
};

TEST_F(NormaliseTest, ALongVectorIsNormalisedInPlaceAndItsSpareKept) {
  const u32 v = 0x80100000u;
  put_word(v, 100);
  put_word(v + 4, (u32)-200);
  put_word(v + 8, 300);
  put_word(v + 12, 0xAAAA5555u);
  in_all_modes([&](RunMode) {
    call(kLongToLong, {v, v});
    expect_core_call({100, (u32)-200, 300}, 0x8010B254u);
    EXPECT_EQ(word(v), 201u);
    EXPECT_EQ(word(v + 4), (u32)-600);
    EXPECT_EQ(word(v + 8), 295u);
    EXPECT_EQ(word(v + 12), 0xAAAA5555u);
  });
}

TEST_F(NormaliseTest, ShortVectorOutputsWriteOnlyTheirThreeHalves) {
  const u32 in = 0x80100000u, out = 0x80100020u;
  put_word(in, 0x00012345u);
  put_word(in + 4, (u32)-7);
  put_word(in + 8, 9);
  put_word(out + 4, 0xBEEF0000u);
  put_word(out + 8, 0x11111111u);
  in_all_modes([&](RunMode) {
    call(kLongToShort, {in, out});
    expect_core_call({0x12345u, (u32)-7, 9}, 0x8010B284u);
    EXPECT_EQ(word(out), 0xFFEB468Bu);
    EXPECT_EQ(half(out + 4), 4u);
    EXPECT_EQ(half(out + 6), 0xBEEFu);
    EXPECT_EQ(word(out + 8), 0x11111111u);
  });
}

TEST_F(NormaliseTest, AShortVectorRunsOnIntoTheSharedTailInPlace) {
  const u32 v = 0x80100000u;
  put_word(v, 0x0004FFFDu);   // x -3, y 4
  put_word(v + 4, 0xCAFE7FFFu); // z 32767, spare 0xCAFE
  in_all_modes([&](RunMode) {
    call(kShortToShort, {v, v});
    expect_core_call({(u32)-3, 4, 0x7FFF}, 0x8010B284u);
    EXPECT_EQ(half(v), (u32)(u16)-5);
    EXPECT_EQ(half(v + 2), 12u);
    EXPECT_EQ(half(v + 4), 0x7FFAu);
    EXPECT_EQ(half(v + 6), 0xCAFEu);
  });  // y and z negative: the halves are read signed.
  put_word(v, 0xFFFC0003u);     // x 3, y -4
  put_word(v + 4, 0xCAFE8000u); // z -32768
  in_all_modes([&](RunMode) {
    call(kShortToShort, {v, v});
    expect_core_call({3, (u32)-4, (u32)-32768}, 0x8010B284u);
    EXPECT_EQ(half(v), 7u);
    EXPECT_EQ(half(v + 2), (u32)(u16)-12);
    EXPECT_EQ(half(v + 4), (u32)(u16)-32773);
    EXPECT_EQ(half(v + 6), 0xCAFEu);
  });
}

} // namespace
