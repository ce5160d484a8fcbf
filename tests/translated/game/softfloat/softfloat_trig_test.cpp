// The tangent kernel, tangent, sine, cosine and square root in every run
// mode. The constants come with the game's data; the fixture builds them
// from the identities the routines need.
#include <cmath>

#include "tests/translated/game/softfloat/softfloat_fixture.h"

namespace softfloat_test {
namespace {

// Checks the trigonometric routines and the square root against the host library, exact bit
// patterns and stubbed neighbours. SetUp must place the constants in guest memory before a routine
// runs. The kernel returns a reduced tangent and writes a quarter count to kSlot; tangent then
// uses the count's low bit to choose between that value and its negated reciprocal.
constexpr u32 kSlot = 0x80020000u;
// kHigh is pi/2 with its low 22 bits cleared, so its product with a count of up to 22 bits is
// exact. kPole is one step below the largest finite double.
const u64 kHalfPi = bits(M_PI / 2), kHigh = hl(0x3FF921FBu, 0x54400000u), kPole = hl(0x7FEFFFFFu, 0xFFFFFFFEu);

class TrigTest : public SoftFloatTest {
 protected:
  void SetUp() override {
    SoftFloatTest::SetUp();
    put_double(guest_tan_quadrant, kHalfPi);
    put_double(guest_tan_offset_up, bits(0.5));
    put_double(guest_tan_offset_down, bits(-0.5));
    put_double(guest_tan_reduce_sub, kHigh);
    // The second part is what the first leaves of pi/2, negated.
    put_double(guest_tan_reduce_add, bits(-(M_PI / 2 - real(kHigh))));
    put_double(guest_tan_last_term, bits(1.0));
    put_double(guest_tan_pole, kPole);
    put_double(guest_tan_odd_numerator, bits(-1.0));
    put_double(guest_sin_half, bits(0.5));
    put_double(guest_sin_one, bits(1.0));
    put_double(guest_cos_quarter_add, kHalfPi);
    put_double(guest_cos_quarter_sub, kHalfPi);
    put_double(guest_cos_half, bits(0.5));
    put_double(guest_cos_one, bits(1.0));
    put_double(guest_sqrt_first_guess, bits(1.0));
    put_double(guest_sqrt_half, bits(0.5));
  }
  // The argument goes in low word first. The call needs its own statement: the high word is read
  // from register 3 after it, and inside one argument list the order of the two would be
  // unspecified.
  u64 kernel(u64 x) {
    const u32 lo = call(kKernel, {(u32)x, (u32)(x >> 32), kSlot});
    return hl(cpu.gpr[3], lo);
  }
  // Host conversion at the integer-to-double entry, its calls recorded.
  void stub_to_double() {
    stub(kToDouble, 0, kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      // The signed cast matters for negative counts: without it -1 would convert to 4294967295.
      const u64 d = bits((double)(s32)s.gpr[4]);
      c.gpr[2] = (u32)d;
      c.gpr[3] = (u32)(d >> 32);
    });
  }
};

TEST_F(TrigTest, KernelWritesTheCountOnceAndRunsNinePasses) {
  stub_to_double();
  record_stores();
  in_all_modes([&](RunMode) {
    const u64 t = kernel(bits(2.0));
    u32 writes = 0;
    for (const psx_test::Access &s : stores()) writes += s.address == kSlot;
    EXPECT_EQ(writes, 1u);
    EXPECT_EQ(cpu.read_word(kSlot), 1u);
    std::vector<u32> converted;
    for (const auto &c : stub_calls(kToDouble)) converted.push_back(c.gpr[4]);
    // The first conversion is the count: 2.0 / (pi/2) + 0.5 is about 1.77, cut to 1. The nine that
    // follow are the odd numbers of the tangent's continued fraction, innermost first.
    EXPECT_EQ(converted, (std::vector<u32>{1, 19, 17, 15, 13, 11, 9, 7, 5, 3}));
    // The kernel's value is the tangent of what remains after one quarter, not tan(2).
    EXPECT_NEAR(real(t), std::tan(2.0 - M_PI / 2), 1e-15);
  });
}

TEST_F(TrigTest, KernelOffsetFollowsTheLessThanTestSoMinusZeroTakesTheUpperOne) {
  // With 0.5 a tiny argument would truncate to 0 under either offset. Widened to 1.5, the count
  // shows which one was added: 1 or -1.
  put_double(guest_tan_offset_up, bits(1.5));
  put_double(guest_tan_offset_down, bits(-1.5));
  for (auto [x, n] : {std::pair<u64, s32>{0, 1}, {0x8000000000000000ull, 1}, {bits(-1e-9), -1}, {bits(1e-9), 1}}) {
    in_all_modes([&](RunMode) { kernel(x); });
    EXPECT_EQ((s32)cpu.read_word(kSlot), n) << std::hex << x;
  }
}

TEST_F(TrigTest, TangentTakesTheKernelsResultOrItsNegatedReciprocalByTheCountsLowBit) {
  struct Case {
    s32 n;
    u64 t, result;
  };
  // Even counts pass t through, odd ones give -1/t: t = 2 becomes -0.5. Negative odd counts have
  // the low bit set too, so -3 with t = -0.5 gives 2.
  const Case cases[] = {{0, bits(0.25), bits(0.25)}, {2, bits(-3.0), bits(-3.0)},  {-2, bits(2.0), bits(2.0)},
                        {1, bits(2.0), bits(-0.5)},  {-1, bits(4.0), bits(-0.25)}, {-3, bits(-0.5), bits(2.0)}};
  for (const Case &c : cases) {
    stub(kKernel, (u32)c.t, kCallerSaved, [&](CPUState &cpu_, const psx_test::StubCall &s) {
      cpu_.gpr[3] = (u32)(c.t >> 32);
      cpu_.write_word(s.gpr[6], (u32)c.n);
    });
    EXPECT_EQ(dcall_all(kTan, bits(1.0)), c.result) << c.n;
  }
}

TEST_F(TrigTest, TangentOfAZeroInAnOddQuarterIsThePoleWithNoDivision) {
  EXPECT_EQ(dcall_all(kTan, kHalfPi), kPole) << "r = 0 exactly";
  stub(kDiv, 0xBAD);
  // Minus zero has a nonzero high word, so a test for all bits clear would miss it.
  for (u64 t : {0ull, 0x8000000000000000ull}) {
    stub(kKernel, (u32)t, kCallerSaved, [t](CPUState &c, const psx_test::StubCall &s) {
      c.gpr[3] = (u32)(t >> 32);
      c.write_word(s.gpr[6], 1);
    });
    EXPECT_EQ(dcall_all(kTan, bits(1.0)), kPole);
    EXPECT_TRUE(stub_calls(kDiv).empty());
  }
  EXPECT_TRUE(unreported());
}

TEST_F(TrigTest, AHugeArgumentReportsOncePerCall) {
  // 1e10 is about 6.4e9 quarters, more than a signed 32-bit count holds. All three functions must
  // leave the same pair, 34 and 17.
  for (u32 fn : {kTan, kSin, kCos}) {
    in_all_modes([&](RunMode) {
      dcall(fn, bits(1e10));
      EXPECT_EQ(delivered(), std::vector<u32>{0x302});
      EXPECT_EQ(report(), (std::pair<u32, u32>{34, 17}));
    });
  }
}

TEST_F(TrigTest, SineCosineAndTangentStayCloseToTheHostLibrary) {
  const double xs[] = {-10.0, -7.3, -4.0, -2.2, -1.0, -0.3, -0.0, 0.0, 0.1, 0.7, 1.2, 2.5, 3.3, 5.9, 8.1, 10.0};
  in_all_modes([&](RunMode) {
    for (double x : xs) {
      const double s = real(dcall(kSin, bits(x))), c = real(dcall(kCos, bits(x))), t = real(dcall(kTan, bits(x)));
      EXPECT_NEAR(s, std::sin(x), 1e-15 + 8e-16 * std::fabs(std::sin(x))) << "sin " << x;
      EXPECT_NEAR(c, std::cos(x), 1e-15 + 8e-16 * std::fabs(std::cos(x))) << "cos " << x;
      // The slope of the tangent is 1/cos², so the allowance grows near a pole: at 8.1 the cosine
      // is about -0.24 and the factor about 17.
      EXPECT_NEAR(t, std::tan(x), 1e-15 + 1e-15 * std::fabs(std::tan(x)) / (std::cos(x) * std::cos(x))) << "tan " << x;
    }
  });
  EXPECT_TRUE(unreported());
}

TEST_F(TrigTest, SquareRootRejectsNegativesAndConvergesFromAboveTheRoot) {
  struct Case {
    u64 x, result;
    std::vector<u32> specs;
  };
  // Results are compared as bits, so the root of minus zero must be plus zero here, unlike the
  // host's sqrt.
  const Case cases[] = {{bits(-1.0), 0, {0x301}}, {0, 0, {}},  {0x8000000000000000ull, 0, {}}, {bits(1.0), bits(1.0), {}},
                        {bits(0.25), bits(0.5), {}}, {bits(9.0), bits(3.0), {}}};
  for (const Case &c : cases) {
    cpu.write_word(guest_math_errno, 0);
    EXPECT_EQ(dcall_all(kSqrt, c.x), c.result) << real(c.x);
    EXPECT_EQ(delivered(), c.specs);
    if (!c.specs.empty()) { EXPECT_EQ(report(), (std::pair<u32, u32>{33, 6})); }
  }
  for (double x : {4.0, 2.0, 1e30, 1e-30, 123456.789}) {
    const double r = real(dcall_all(kSqrt, bits(x)));
    // A relative 2e-16 leaves room for at most one unit in the last place.
    EXPECT_NEAR(r, std::sqrt(x), 2e-16 * std::sqrt(x)) << x;
    EXPECT_FALSE(budget_spent());
  }
}

} // namespace
} // namespace softfloat_test
