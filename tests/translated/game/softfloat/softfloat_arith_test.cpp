// Addition, division and multiplication of doubles in every run mode:
// tables of exact cases and reports, and properties against host IEEE
// arithmetic on random operands.
#include <cmath>
#include <random>

#include "tests/translated/game/softfloat/softfloat_fixture.h"

namespace softfloat_test {
namespace {

struct Case {
  u64 x, y, result;
  std::vector<u32> specs; // events delivered: a report shows as 0x302
  u32 origin;             // with errno 34 when specs is not empty
};

class ArithTest : public SoftFloatTest {
 protected:
  // Both report words are marked before every case, so a routine that reports nothing leaves the
  // marks, and a report left by the case before cannot pass for a new one. When an event is
  // expected, errno must be 34 and the origin must name the routine: 11 for addition, 13 for
  // multiplication and 15 for division.
  void run_table(u32 fn, const std::vector<Case> &cases) {
    for (const Case &c : cases) {
      cpu.write_word(guest_math_errno, 0xE5E5E5E5u);
      cpu.write_word(guest_math_error_origin, 0x0B0B0B0Bu);
      EXPECT_EQ(dcall_all(fn, c.x, c.y), c.result) << std::hex << c.x << " , " << c.y;
      EXPECT_EQ(delivered(), c.specs) << std::hex << c.x << " , " << c.y;
      if (c.specs.empty()) EXPECT_TRUE(unreported()) << std::hex << c.x << " , " << c.y;
      else EXPECT_EQ(report(), (std::pair<u32, u32>{34, c.origin}));
    }
  }
  // A random normal double with its biased exponent in [lo, hi].
  u64 random_double(std::mt19937_64 &rng, u32 lo, u32 hi) {
    // Both ends are included. The result is a normal double only if lo is at least 1 and hi at
    // most 2046, as fields 0 and 2047 are reserved.
    const u64 e = lo + rng() % (hi - lo + 1);
    return (rng() & 0x8000000000000000ull) | e << 52 | (rng() & 0xFFFFFFFFFFFFFull);
  }
};

// kNegZero is also the bare sign bit, so kMax | kNegZero is the most negative finite value.
const u64 kOne = 0x3FF0000000000000ull, kTwo = 0x4000000000000000ull, kMax = 0x7FEFFFFFFFFFFFFFull,
          kInf = 0x7FF0000000000000ull, kNegInf = 0xFFF0000000000000ull, kNegZero = 0x8000000000000000ull;

// Beside 1, 2^-53 is half a unit and is dropped, while 1.5 * 2^-53 rounds up. 2^-53 + 2^-80 also
// gives 1, because its low bit falls below the guard bits. A zero x gives back y with its sign, so
// 0 + -0 is -0 and -0 + 0 is 0. A denormal counts as having the implied top bit: 0x00080000 stands
// for 0.75 * 2^-1022, and adding 2^-1022 gives 1.75, or 0x001C0000.
TEST_F(ArithTest, AdditionRoundsOnItsGuardBitsAndReportsOverflow) {
  run_table(kAdd, {
                      {kOne, kTwo, 0x4008000000000000ull, {}, 0},
                      {bits(0.1), bits(0.2), hl(0x3FD33333u, 0x33333334u), {}, 0},
                      {bits(-2.5), kOne, bits(-1.5), {}, 0},
                      {bits(3.0), bits(-1.0), kTwo, {}, 0},
                      {bits(1.5), bits(-1.5), 0, {}, 0},
                      {0, kNegZero, kNegZero, {}, 0},
                      {kNegZero, 0, 0, {}, 0},
                      {kOne, hl(0x3CA00000u, 0), kOne, {}, 0},
                      {kOne, hl(0x3CA80000u, 0), hl(0x3FF00000u, 1), {}, 0},
                      {kOne, hl(0x3CA00000u, 0x02000000u), kOne, {}, 0},
                      {kOne, bits(std::ldexp(1.0, -60)), kOne, {}, 0},
                      // A gap of exactly 54 is added, not skipped: 1 - (1 + 2^-52) * 2^-54.
                      {kOne, hl(0xBC900000u, 1), hl(0x3FEFFFFFu, 0xFFFFFFFFu), {}, 0},
                      {hl(0xBC900000u, 1), kOne, hl(0x3FEFFFFFu, 0xFFFFFFFFu), {}, 0},
                      {kMax, kMax, kInf, {0x302}, 11},
                      {kMax | kNegZero, kMax | kNegZero, kNegInf, {0x302}, 11},
                      {kInf, kNegInf, 0, {}, 0},
                      {kOne, kInf, kInf, {}, 0},
                      {hl(0x00080000u, 0), hl(0x00100000u, 0), hl(0x001C0000u, 0), {}, 0},
                      {hl(0x00180000u, 0), hl(0x80100000u, 0), 0, {}, 0},
                      {hl(0x00140000u, 0), hl(0x80100000u, 0), hl(0xFFF00000u, 0), {}, 0},
                  });
}

// A zero divisor gives all ones below the sign bit and no report, even for 0 / 0. Infinity is
// worked on as plain 2^1024: half of it is 2^1023, or 0x7FE00000, and 1 / infinity is the denormal
// 2^-1024. Small quotients become denormals too: 2^-1000 / 2^60 is 2^-1060, which is 2^14 units of
// 2^-1074, hence 0x4000.
TEST_F(ArithTest, DivisionRoundsToNearestGivesAllOnesForZeroAndDenormalsBelowRange) {
  run_table(kDiv, {
                      {kOne, bits(3.0), hl(0x3FD55555u, 0x55555555u), {}, 0},
                      {kTwo, bits(3.0), hl(0x3FE55555u, 0x55555555u), {}, 0},
                      {kOne, bits(10.0), hl(0x3FB99999u, 0x9999999Au), {}, 0},
                      {bits(5.0), kTwo, bits(2.5), {}, 0},
                      {bits(-7.0), kTwo, bits(-3.5), {}, 0},
                      {kOne, hl(0x40B33333u, 0x33333333u), hl(0x3F2AAAAAu, 0xAAAAAAABu), {}, 0},
                      {kOne, 0, hl(0x7FFFFFFFu, 0xFFFFFFFFu), {}, 0},
                      {bits(-1.0), 0, ~0ull, {}, 0},
                      {0, 0, hl(0x7FFFFFFFu, 0xFFFFFFFFu), {}, 0},
                      {0, bits(-5.0), kNegZero, {}, 0},
                      {kNegZero, bits(-5.0), 0, {}, 0},
                      {bits(1e308), bits(1e-10), kInf, {0x302}, 15},
                      {kMax, bits(0.5), kInf, {0x302}, 15},
                      {hl(0x00100000u, 0), kOne, hl(0x00100000u, 0), {}, 0}, // e 0: still normal
                      {hl(0x00100000u, 0), kTwo, hl(0x00080000u, 0), {}, 0},
                      {bits(std::ldexp(1.0, -1000)), bits(std::ldexp(1.0, 60)), hl(0, 0x00004000u), {}, 0},
                      {kInf, kTwo, hl(0x7FE00000u, 0), {}, 0},
                      {kOne, kInf, hl(0x00040000u, 0), {}, 0},
                  });
}

// The product of 0x3FD3333333333333 and 3 lies exactly between two doubles: it ends in D here,
// where rounding ties to even would end in C. A zero factor gives a signed zero even against
// infinity. Infinity again counts as 2^1024, so half of it is finite and not reported.
TEST_F(ArithTest, MultiplicationRoundsTiesAwayAndMayFallOneUnitShort) {
  run_table(kMul, {
                      {bits(1.5), bits(1.5), bits(2.25), {}, 0},
                      {bits(-2.0), bits(3.0), bits(-6.0), {}, 0},
                      {hl(0x3FD33333u, 0x33333333u), bits(3.0), hl(0x3FECCCCCu, 0xCCCCCCCDu), {}, 0},
                      {hl(0x3FF3D376u, 0x64BC9284u), hl(0x3FF4223Bu, 0x8B9E643Au), hl(0x3FF8F2BFu, 0x2247B441u), {}, 0},
                      // (2 - 2^-51) * (1 + 2^-52) = 2 - 2^-103: the rounding carries into the top bit.
                      {hl(0x3FFFFFFFu, 0xFFFFFFFEu), hl(0x3FF00000u, 1), kTwo, {}, 0},
                      {0, kInf, 0, {}, 0},
                      {0, bits(-5.0), kNegZero, {}, 0},
                      {kNegZero, bits(-3.0), 0, {}, 0},
                      {bits(1e200), bits(1e200), kInf, {0x302}, 13},
                      {bits(-1e200), bits(1e200), kNegInf, {0x302}, 13},
                      {hl(0x7FE00000u, 0), kOne, hl(0x7FE00000u, 0), {}, 0},
                      {hl(0x7FE00000u, 0), kTwo, kInf, {0x302}, 13},
                      {kInf, bits(0.5), hl(0x7FE00000u, 0), {}, 0},
                      {hl(0x7FF80000u, 0), kOne, kInf, {0x302}, 13},
                  });
}

TEST_F(ArithTest, DivisionMatchesHostIeeeWheneverTheQuotientIsNormal) {
  std::mt19937_64 rng(105);
  std::vector<std::pair<u64, u64>> ops;
  // Exponents within 200 of the bias keep every quotient between about 2^-401 and 2^401, so it is
  // normal. The operands are drawn before the modes run, so each mode gets the same pairs.
  for (int i = 0; i < 48; ++i) ops.push_back({random_double(rng, 823, 1223), random_double(rng, 823, 1223)});
  in_all_modes([&](RunMode) {
    // Equality with the host can be asked for because a normal quotient of two doubles never falls
    // exactly halfway between two neighbours, so the tie rule does not matter.
    for (auto [x, y] : ops) EXPECT_EQ(dcall(kDiv, x, y), bits(real(x) / real(y))) << std::hex << x << " / " << y;
  });
}

// Bit patterns in one line of order, so neighbouring doubles differ by 1.
s64 ordered(u64 b) { return (b >> 63) ? -(s64)(b & 0x7FFFFFFFFFFFFFFFull) : (s64)b; }

// The exact product's significand rounded to 53 bits, ties away from zero.
u64 product_ties_away(u64 x, u64 y) {
  // The implied bit is put back, so both arguments must be normal doubles.
  const u64 mx = (x & 0xFFFFFFFFFFFFFull) | 1ull << 52, my = (y & 0xFFFFFFFFFFFFFull) | 1ull << 52;
  const unsigned __int128 p = (unsigned __int128)mx * my;
  // Two 53-bit significands give a product from 2^104 to just under 2^106, and this tells whether
  // it has the extra bit. 1.5 * 1.5 is 9 * 2^102, above 2^105, so the shift is 53 and the exponent
  // field becomes 1024, as 2.25 needs.
  const int top = (p >> 105) != 0;
  const u64 s = 52 + top;
  const u64 e = ((x >> 52) & 0x7FF) + ((y >> 52) & 0x7FF) - 1023 + top;
  // Adding half of the last kept unit before the shift sends ties upwards in magnitude.
  const u64 sig = (u64)((p + ((unsigned __int128)1 << (s - 1))) >> s);
  // The implied bit is taken off by subtraction, not by a mask, so a significand that rounds up to
  // 2^53 carries into the exponent and gives the next power of two.
  return ((x ^ y) & 0x8000000000000000ull) | ((e << 52) + sig - (1ull << 52));
}

TEST_F(ArithTest, MultiplicationIsTheExactProductRoundedAwayOrOneUnitBelow) {
  std::mt19937_64 rng(1105);
  std::vector<std::pair<u64, u64>> ops;
  for (int i = 0; i < 48; ++i) ops.push_back({random_double(rng, 823, 1223), random_double(rng, 823, 1223)});
  ops.push_back({hl(0x3FF3D376u, 0x64BC9284u), hl(0x3FF4223Bu, 0x8B9E643Au)});
  in_all_modes([&](RunMode) {
    for (auto [x, y] : ops) {
      const u64 got = dcall(kMul, x, y), want = product_ties_away(x, y);
      // Taking 1 from the bit pattern lowers the magnitude by one unit for either sign, so this
      // allows a result too small but never one too large.
      EXPECT_TRUE(got == want || got == want - 1) << std::hex << x << " * " << y << " = " << got << " not " << want;
      const s64 d = ordered(got) - ordered(bits(real(x) * real(y)));
      EXPECT_LE(d < 0 ? -d : d, 1) << "within one unit of the host's product";
    }
  });
}


TEST_F(ArithTest, AdditionIsWithinOneUnitOfHostIeee) {
  std::mt19937_64 rng(2105);
  std::vector<std::pair<u64, u64>> ops;
  // The exponents differ by up to 60, so the pairs can fall on both sides of the gap of 54 beyond
  // which the smaller operand is skipped. No sum leaves the normal range unless it cancels to
  // zero.
  for (int i = 0; i < 48; ++i) ops.push_back({random_double(rng, 1000, 1060), random_double(rng, 1000, 1060)});
  in_all_modes([&](RunMode) {
    for (auto [x, y] : ops) {
      // Going through ordered keeps the distance right even if the two results have different
      // signs.
      const s64 d = ordered(dcall(kAdd, x, y)) - ordered(bits(real(x) + real(y)));
      EXPECT_LE(d < 0 ? -d : d, 1) << std::hex << x << " + " << y;
    }
  });
}

TEST_F(ArithTest, NoPatternTrapsTheHost) {
  // All 81 pairs go through four routines, 324 calls per mode. Their values are not looked at; the
  // calls only have to come back within the budget.
  const u64 patterns[] = {0, kNegZero, 1, kInf, kNegInf, 0x7FF8000000000000ull, ~0ull, kMax, 0x0000000100000000ull};
  in_all_modes([&](RunMode) {
    for (u64 x : patterns)
      for (u64 y : patterns)
        for (u32 fn : {kAdd, kSub, kMul, kDiv}) dcall(fn, x, y);
  });
  EXPECT_FALSE(budget_spent());
}

} // namespace
} // namespace softfloat_test
