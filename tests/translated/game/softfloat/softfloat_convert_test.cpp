// Conversions between doubles and 32-bit integers in every run mode.
#include "tests/translated/game/softfloat/softfloat_fixture.h"

namespace softfloat_test {
namespace {

using ConvertTest = SoftFloatTest;

TEST_F(ConvertTest, DoubleToIntegerTruncatesAndSaturatesWithAReport) {
  struct Case {
    u64 x;
    u32 v0;
    bool reported;
  };
  // The fraction is cut towards zero, so 3.7 gives 3 and -3.7 gives -3, and 2^31 - 0.5 still fits.
  // From 2^31 in magnitude the result saturates by sign with a report, even for -2^31 itself, and
  // NaNs follow their sign bit. Minus zero gives 0x80000000 without one.
  const Case cases[] = {
      {0, 0, false},
      {0x8000000000000000ull, 0x80000000u, false},
      {hl(0x400D9999u, 0x9999999Au), 3, false},
      {hl(0xC00D9999u, 0x9999999Au), 0xFFFFFFFDu, false},
      {hl(0xBFE80000u, 0), 0, false},
      {bits(1e-300), 0, false},
      {1, 0, false},
      {hl(0x41DFFFFFu, 0xFFE00000u), 2147483647u, false},
      {hl(0x41E00000u, 0), 0x7FFFFFFFu, true},
      {hl(0xC1E00000u, 0), 0x80000000u, true},
      {hl(0x7FF00000u, 0), 0x7FFFFFFFu, true},
      {hl(0xFFF80000u, 0), 0x80000000u, true},
  };
  for (const Case &c : cases) {
    // Only errno is marked again here. The unreported cases come first in the table, so the origin
    // still has its mark from SetUp when unreported compares both words.
    cpu.write_word(guest_math_errno, 0xE5E5E5E5u);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kToInt, {(u32)c.x, (u32)(c.x >> 32)}), c.v0) << std::hex << c.x;
      if (c.reported) {
        EXPECT_EQ(report(), (std::pair<u32, u32>{34, 17})) << std::hex << c.x;
        EXPECT_EQ(delivered(), std::vector<u32>{0x302});
      } else {
        EXPECT_TRUE(unreported()) << std::hex << c.x;
      }
    });
  }
}

TEST_F(ConvertTest, IntegerToDoubleIsExact) {
  struct Case {
    s32 n;
    u64 result;
  };
  const Case cases[] = {
      {0, 0},
      {1, hl(0x3FF00000u, 0)},
      {-1, hl(0xBFF00000u, 0)},
      {100, hl(0x40590000u, 0)},
      {305419896, hl(0x41B23456u, 0x78000000u)},
      {2147483647, hl(0x41DFFFFFu, 0xFFC00000u)},
      {-2147483647, hl(0xC1DFFFFFu, 0xFFC00000u)},
      {INT32_MIN, hl(0xC1E00000u, 0)},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      const u32 lo = call(kToDouble, {(u32)c.n});
      // The double comes back with its low word in v0 and its high word in v1, register 3.
      EXPECT_EQ(hl(cpu.gpr[3], lo), c.result) << c.n;
    });
  }
}

TEST_F(ConvertTest, EveryIntegerRoundTrips) {
  // INT32_MIN is left out because converting it back makes a report, which the closing check
  // forbids.
  std::vector<s32> ns = {INT32_MIN + 1, INT32_MAX, -16777217, 16777216, 0x00FFFFFF, -0x01000000};
  // The multiples wrap modulo 2^32 and so spread over positive and negative values.
  for (u32 i = 0; i < 40; ++i) ns.push_back((s32)(0x9E3779B9u * (i + 1)));
  in_all_modes([&](RunMode) {
    for (s32 n : ns) {
      const u32 lo = call(kToDouble, {(u32)n});
      const u64 d = hl(cpu.gpr[3], lo);
      EXPECT_EQ(d, bits((double)n)) << n;
      EXPECT_EQ((s32)call(kToInt, {(u32)d, (u32)(d >> 32)}), n);
    }
  });
  EXPECT_TRUE(unreported());
}

} // namespace
} // namespace softfloat_test
