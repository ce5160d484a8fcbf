// The ordering tests, the negation and the subtraction in every run mode, on
// one table of patterns that the host's order decides.
#include "tests/translated/game/softfloat/softfloat_fixture.h"

namespace softfloat_test {
namespace {

class OrderTest : public SoftFloatTest {};

// The library's order: sign, then magnitude by the bit pattern; both zeros equal.
int library_order(u64 x, u64 y) {
  const u64 mx = x & 0x7FFFFFFFFFFFFFFFull, my = y & 0x7FFFFFFFFFFFFFFFull;
  // Equal patterns count as equal even when they are NaNs, unlike the host's comparison, and the
  // two zeros are equal although their patterns differ.
  if (x == y || (mx == 0 && my == 0)) return 0;
  const s64 ox = (x >> 63) ? -(s64)mx : (s64)mx, oy = (y >> 63) ? -(s64)my : (s64)my;
  return ox < oy ? -1 : 1;
}

const u64 kPatterns[] = {0, 0x8000000000000000ull, bits(1.0), bits(-1.0), bits(2.0), bits(-2.0), bits(0.5),
                         hl(0x3FF00000u, 1), 1, 0x8000000000000001ull, 0x7FF0000000000000ull,
                         0xFFF0000000000000ull, 0x7FF8000000000000ull, 0xFFF8000000000001ull, bits(-0.5)};

// The two less-than routines answer true with all ones, while greater and not-equal answer with 1.
// Every pattern is paired with every other in both orders and with itself.
TEST_F(OrderTest, TheFourTestsAgreeWithTheLibraryOrder) {
  in_all_modes([&](RunMode) {
    for (u64 x : kPatterns)
      for (u64 y : kPatterns) {
        const int o = library_order(x, y);
        const auto test = [&](u32 fn) {
          return call(fn, {(u32)x, (u32)(x >> 32), (u32)y, (u32)(y >> 32)});
        };
        EXPECT_EQ(test(kLess), o < 0 ? 0xFFFFFFFFu : 0u) << std::hex << x << " < " << y;
        EXPECT_EQ(test(kLess2), o < 0 ? 0xFFFFFFFFu : 0u) << std::hex << x << " < " << y;
        EXPECT_EQ(test(kGreater), o > 0 ? 1u : 0u) << std::hex << x << " > " << y;
        EXPECT_EQ(test(kNotEq), o != 0 ? 1u : 0u) << std::hex << x << " != " << y;
      }
  });
  EXPECT_EQ(library_order(0x7FF0000000000000ull, 0x7FF8000000000000ull), -1) << "+inf below a positive NaN";
}

TEST_F(OrderTest, NegationFlipsTheSignButNeverGivesMinusZero) {
  for (u64 x : kPatterns) {
    // Either zero gives plus zero, and anything else, NaNs included, just has its sign bit
    // flipped.
    const u64 want = (x & 0x7FFFFFFFFFFFFFFFull) == 0 && x != 0 ? 0 : (x == 0 ? 0 : x ^ 0x8000000000000000ull);
    EXPECT_EQ(dcall_all(kNeg, x), want) << std::hex << x;
    // These registers are also where the addition takes its second operand.
    EXPECT_EQ(hl(cpu.gpr[7], cpu.gpr[6]), want) << "a2/a3 carry the result";
  }
}

TEST_F(OrderTest, SubtractionShortCutsZerosAndOtherwiseAddsTheNegation) {
  const u64 nan = 0xFFF8000000000001ull;
  // Taking away either zero returns x bit for bit, so minus zero keeps its sign and the NaN its
  // payload.
  for (u64 x : {bits(5.0), (u64)0x8000000000000000ull, nan})
    for (u64 zero : {0ull, 0x8000000000000000ull}) EXPECT_EQ(dcall_all(kSub, x, zero), x) << std::hex << x;
  // A zero minuend goes through the negation alone: the addition is a stub.
  stub(kAdd, 0xBAD);
  for (u64 zero : {0ull, 0x8000000000000000ull}) {
    EXPECT_EQ(dcall_all(kSub, zero, bits(3.0)), bits(-3.0));
    EXPECT_TRUE(stub_calls(kAdd).empty());
  }
  in_all_modes([&](RunMode) {
    dcall(kSub, bits(5.0), bits(3.0));
    ASSERT_EQ(stub_calls(kAdd).size(), 1u);
    // The addition must receive x unchanged in a0/a1 and the negated y in a2/a3.
    const auto &c = stub_calls(kAdd)[0].gpr;
    EXPECT_EQ(hl(c[5], c[4]), bits(5.0));
    EXPECT_EQ(hl(c[7], c[6]), bits(-3.0));
  });
}

// This needs a test of its own, as the one before puts a stub over the addition. The largest
// double minus its negative overflows inside the addition, so the report has the addition's
// origin, 11.
TEST_F(OrderTest, SubtractionReturnsTheAdditionsResult) {
  EXPECT_EQ(dcall_all(kSub, bits(5.0), bits(3.0)), bits(2.0));
  EXPECT_EQ(dcall_all(kSub, 0x7FEFFFFFFFFFFFFFull, 0xFFEFFFFFFFFFFFFFull), 0x7FF0000000000000ull);
  EXPECT_EQ(report(), (std::pair<u32, u32>{34, 11}));
}

} // namespace
} // namespace softfloat_test
