// The word-pair primitives and the 32 x 32 product in every run mode, the
// guest code of softfloat.s interpreted included.
#include "tests/translated/game/softfloat/softfloat_fixture.h"

namespace softfloat_test {
namespace {

constexpr u32 kDest = 0x80010000u;

class PairTest : public SoftFloatTest {
 protected:
  u64 pair() { return hl(cpu.read_word(kDest + WORDPAIR_HI), cpu.read_word(kDest + WORDPAIR_LO)); }
};

// The cases carry out of the low 16 bits, out of the low word and out of the top: 0xFFFF + 1
// crosses the halves, 0xFFFFFFFF + 1 the words, and all ones + 1 wraps to 0.
TEST_F(PairTest, AdditionCarriesThroughBothHalvesAndWraps) {
  struct Case {
    u64 a, b, sum;
  };
  const Case cases[] = {
      {0xFFFFFFFFull, 1, 0x100000000ull},
      {0xFFFFull, 1, 0x10000ull},
      {~0ull, 1, 0},
      {0x0000FFFF0000FFFFull, 0x0000000100010001ull, 0x0001000000020000ull},
      {0x123456789ABCDEF0ull, 0xFEDCBA9876543210ull, 0x1111111111111100ull},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      // The destination takes a0, so the high word of b is the fifth argument and goes on the
      // stack. The routine returns the destination address.
      EXPECT_EQ(call(kPairAdd, {kDest, (u32)c.a, (u32)(c.a >> 32), (u32)c.b}, {(u32)(c.b >> 32)}), kDest);
      EXPECT_EQ(pair(), c.sum) << std::hex << c.a << " + " << c.b << " " << psx_test::run_mode_name(mode);
    });
  }
}

// Direction 0 shifts left and any other value, such as 7, shifts right; only kShiftA then copies
// the sign bit. A count of 0 or below moves nothing. A count of 70 pushes every bit out, leaving 0
// or all ones, where a shift that used only the low six bits of the count would move by 6.
TEST_F(PairTest, ShiftsMoveOneBitPerPassAndAlwaysWriteTheDestination) {
  struct Case {
    u32 fn, dir;
    u64 value;
    s32 count;
    u64 result;
  };
  const Case cases[] = {
      {kShiftA, 0, 0x0123456789ABCDEFull, 0, 0x0123456789ABCDEFull},
      {kShiftL, 1, 0x0123456789ABCDEFull, -5, 0x0123456789ABCDEFull},
      {kShiftA, 1, 0x100000000ull, 1, 0x80000000ull},
      {kShiftL, 0, 0x80000000ull, 1, 0x100000000ull},
      {kShiftA, 7, 0x8000000000000000ull, 1, 0xC000000000000000ull},
      {kShiftL, 1, 0x8000000000000000ull, 1, 0x4000000000000000ull},
      {kShiftA, 0, ~0ull, 70, 0},
      {kShiftL, 0, 0x00200000DEADBEEFull, 10, 0x8000037AB6FBBC00ull},
      {kShiftA, 1, 0x8000000000000001ull, 70, ~0ull},
      {kShiftL, 1, 0x8000000000000001ull, 70, 0},
      {kShiftA, 1, 0x4000000000000000ull, 62, 1},
  };
  for (const Case &c : cases) {
    // The marks show a missing write, above all for counts that shift nothing, where the value
    // must still be copied.
    cpu.write_word(kDest, 0x5A5A5A5Au);
    cpu.write_word(kDest + 4, 0xA5A5A5A5u);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(c.fn, {kDest, c.dir, (u32)c.value, (u32)(c.value >> 32)}, {(u32)c.count}), kDest);
      EXPECT_EQ(pair(), c.result) << std::hex << c.value << " by " << std::dec << c.count;
    });
  }
}

TEST_F(PairTest, CompareIsUnsignedHighWordFirst) {
  struct Case {
    u64 a, b;
    u32 v0;
  };
  // The first two pairs would swap their results in a signed comparison. In the next two the low
  // words order the other way, so the high words must decide.
  const Case cases[] = {
      {0x8000000000000000ull, 0x7FFFFFFFFFFFFFFFull, 1},
      {0x7FFFFFFFFFFFFFFFull, 0x8000000000000000ull, 0xFFFFFFFFu},
      {0x00000001FFFFFFFFull, 0x0000000200000000ull, 0xFFFFFFFFu},
      {0x00000002FFFFFFFFull, 0x0000000280000000ull, 1},
      {0x1234567812345678ull, 0x1234567812345678ull, 0},
  };
  for (const Case &c : cases)
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kPairCmp, {(u32)c.a, (u32)(c.a >> 32), (u32)c.b, (u32)(c.b >> 32)}), c.v0) << std::hex << c.a;
    });
}

TEST_F(PairTest, NegationIsTwosComplement) {
  // For 0x100000000 the low word is 0, so the carry of the negation has to reach the high word,
  // which gives 0xFFFFFFFF00000000.
  for (u64 v : {0ull, 1ull, 0x100000000ull, 0x8000000000000000ull, 0x00180000DEADBEEFull}) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kPairNeg, {kDest, (u32)v, (u32)(v >> 32)}), kDest);
      EXPECT_EQ(pair(), 0 - v) << std::hex << v;
      EXPECT_EQ(cpu.gpr[3], (u32)((0 - v) >> 32));
    });
  }
}

TEST_F(PairTest, PrimitivesWriteTheirArgumentsIntoTheCallersHomeSlotsOnly) {
  const u32 sp = cpu.gpr[29];
  record_stores();
  in_all_modes([&](RunMode) { call(kPairAdd, {kDest, 0x11111111u, 0x22222222u, 0x33333333u}, {0x44444444u}); });
  // The call builds the caller's frame below sp: home slots and one stack word.
  const u32 caller = sp - 20u;
  std::vector<u32> outside;
  for (const psx_test::Access &s : stores()) {
    const bool own = s.address >= caller - 16 && s.address < caller;
    const bool home = s.address >= caller && s.address < caller + 16;
    // Allowed are the routine's own 16 bytes below the caller's frame, the home slots, the
    // argument word at offset 16 and the 8 bytes of the destination. The unsigned difference also
    // rejects addresses below kDest.
    if (!own && !home && s.address - kDest >= 8 && s.address != caller + 16) outside.push_back(s.address);
  }
  // The message is built only when the check fails, so front is not called on an empty vector.
  EXPECT_TRUE(outside.empty()) << std::hex << outside.front();
  for (u32 i = 1; i < 4; ++i) EXPECT_EQ(cpu.read_word(caller + 4 * i), 0x11111111u * i) << "home slot " << i;
  EXPECT_EQ(cpu.read_word(kDest), 0x44444444u);
  EXPECT_EQ(cpu.read_word(kDest + 4), 0x66666666u);
}

TEST_F(PairTest, ProductOfHalvesIsTheFullUnsignedProduct) {
  // The first pair gives the largest product, 0xFFFFFFFE00000001. The second gives exactly 2^32,
  // all of it in the high word.
  for (auto [a, b] : {std::pair<u32, u32>{0xFFFFFFFFu, 0xFFFFFFFFu}, {0x10000u, 0x10000u}, {0x12345678u, 0x9ABCDEF1u},
                      {0, 0xFFFFFFFFu}}) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kProduct, {kDest, a, b}), kDest);
      EXPECT_EQ(pair(), (u64)a * b) << std::hex << a << " * " << b;
    });
  }
}

} // namespace
} // namespace softfloat_test
