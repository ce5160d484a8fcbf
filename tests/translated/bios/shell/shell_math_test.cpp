// The shell's fixed-point math in every run mode: the cosine table and its
// lookup, the rotations, the matrix routines against a 64-bit model, and
// the division, whose zero divisor ends the run with the trap report.
#include "translated/bios/shell/guest_bios_shell.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;

// Only kTable, kProduct and kDivide are load addresses in SetUp(); the other five are entry points
// inside the first two listings, so they have to move with their listing's base.
constexpr u32 kTable = 0x800313CCu, kCos = 0x80031E54u, kRotate = 0x80031EC0u, kProduct = 0x80031FA8u,
              kScale = 0x80032328u, kTransform = 0x80032470u, kDepth = 0x800325B0u, kDivide = 0x80032620u;
// Operands lie 0x100 bytes apart and a matrix takes 36, so an output overlaps an input only where
// a test passes the same address twice.
constexpr u32 kA = 0x80010000u, kB = 0x80010100u, kC = 0x80010200u;
// 1.0 with 24 fraction bits; a signed word therefore spans -128 to just under 128.
constexpr u32 kOne = 0x01000000u;

using Matrix = std::array<u32, 9>;
using Vector = std::array<u32, 3>;

// Both factors are sign-extended before the 64-bit product, and the arithmetic shift rounds
// towards minus infinity: fp(0xFFFFFFFF, 0x00800000) is -0x00800000 >> 24 = -1, not 0. The cast
// keeps the low word, so results beyond the range wrap.
u32 fp(u32 a, u32 b) { return (u32)(((s64)(s32)a * (s64)(s32)b) >> 24); }

// Words that differ per element, signs mixed, large enough to need the
// high product word.
const Matrix kMa = {0x00E00000u, 0xFF400000u, 0x00123456u, 0x7F000001u, 0x80000003u, 0x00010000u,
                    0xFFFFFFFFu, 0x01000000u, 0x3C000000u};
const Matrix kMb = {0x00400000u, 0x00C00000u, 0xF0000000u, 0x00000003u, 0x12345678u, 0xFEDCBA98u,
                    0x01000000u, 0x00800000u, 0xFF000000u};
const Vector kV = {0x00800000u, 0xFF000000u, 0x7FFFFFFFu};

// SetUp() loads code only. The cosine table is data the guest builds, so a test that reaches the
// lookup or the rotations calls kTable first.
class ShellMathTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("shell_trig.s"), kTable);
    load_listing(PSX_LISTING("shell_matrix.s"), kProduct);
    load_listing(PSX_LISTING("shell_divide.s"), kDivide);
    cpu.gpr[29] = 0x801FFF00u;
  }
  u32 table(u32 k) { return word(shell_cos_table + 4 * k); }
  void put_matrix(u32 at, const Matrix &m) {
    for (u32 i = 0; i < 9; ++i) put_word(at + 4 * i, m[i]);
  }
  Matrix matrix(u32 at) {
    Matrix m;
    for (u32 i = 0; i < 9; ++i) m[i] = word(at + 4 * i);
    return m;
  }
  void put_vector(u32 at, const Vector &v) {
    for (u32 i = 0; i < 3; ++i) put_word(at + 4 * i, v[i]);
  }
  Vector vector(u32 at) { return {word(at), word(at + 4), word(at + 8)}; }
  // The stores the guest code made (the fixture's own have no pc).
  std::vector<u32> guest_store_addresses() {
    std::vector<u32> out;
    // The log's order is kept, so callers can compare the sequence of writes as well as the set of
    // addresses.
    for (const psx_test::Access &a : stores())
      if (a.pc != 0) out.push_back(a.address);
    return out;
  }
};

TEST_F(ShellMathTest, TheTableRunsTheIntegerRecurrenceAndEndsInZero) {
  in_all_modes([&](RunMode mode) {
    // A non-zero last entry beforehand proves that the routine itself writes the closing zero.
    put_word(shell_cos_table + 4 * 511, 0x12345678u);
    call(kTable);
    // Expected words are listed rather than computed with a library cosine because the recurrence
    // drifts: entry 256, an eighth of a turn, is 0x00B4C541, while the rounded cosine would be
    // 0x00B504F3.
    const std::pair<u32, u32> checks[] = {{0, 0x01000000u}, {1, 0x00FFFFB1u},   {2, 0x00FFFEC4u},
                                          {3, 0x00FFFD39u}, {256, 0x00B4C541u}, {509, 0x00017C76u},
                                          {510, 0x0000B2B8u}, {511, 0u}};
    for (const auto &[k, v] : checks) EXPECT_EQ(table(k), v) << "T[" << k << "] " << psx_test::run_mode_name(mode);
    // The comparison is unsigned, so an entry that dipped below zero would look huge and fail as
    // well.
    for (u32 k = 1; k < 512; ++k) ASSERT_LE(table(k), table(k - 1)) << k;
    EXPECT_EQ(word(shell_cos_table + 4 * 512), 0u) << "nothing past the table";
  });
}

TEST_F(ShellMathTest, TheLookupMirrorsEachQuarterWithRepeatedEnds) {
  in_all_modes([&](RunMode mode) {
    call(kTable);
    auto neg = [](u32 v) { return 0u - v; };
    // A full turn is 2048 and the angle wraps, negative ones included. The second quarter reads
    // entry 1023 - angle negated (600 gives 423), the third angle - 1024 negated (1100 gives 76),
    // the fourth 2047 - angle (1700 gives 347). Both sides of a quarter's edge thus share an
    // entry: 511 and 512 both read the last one.
    const std::pair<u32, u32> cases[] = {
        {0, kOne},         {2048, kOne},          {511, 0},          {512, 0},
        {1023, 0xFF000000u}, {1024, 0xFF000000u}, {1535, 0},         {1536, 0},
        {2047, kOne},      {100, table(100)},     {0x800 + 100, table(100)}, {0xFFFFF800u + 100, table(100)},
        {600, neg(table(423))}, {1100, neg(table(76))}, {1700, table(347)},
    };
    for (const auto &[angle, v] : cases) EXPECT_EQ(call(kCos, {angle}), v) << angle << " " << psx_test::run_mode_name(mode);
  });
}

TEST_F(ShellMathTest, RotationsPlaceCosineAndSineByAxisAndAnUnknownAxisWritesNothing) {
  in_all_modes([&](RunMode) {
    call(kTable);
    // Sine is the cosine a quarter turn back: 300 - 512 = -212 wraps to 1836, and 2047 - 1836 =
    // 211. For angle 0 the same step lands on entry 511, whose exact zero makes the identity cases
    // hold.
    const u32 c = table(300), s = table(211), ns = 0u - s; // the angle 300 and 300 - 512
    const Matrix id = {kOne, 0, 0, 0, kOne, 0, 0, 0, kOne};
    struct Case {
      u32 angle, axis;
      Matrix m;
    };
    const Case cases[] = {
        {0, 0, id},
        {0, 1, id},
        {0, 2, id},
        {512, 2, {0, kOne, 0, 0xFF000000u, 0, 0, 0, 0, kOne}},
        {300, 0, {kOne, 0, 0, 0, c, s, 0, ns, c}},
        {300, 1, {c, 0, ns, 0, kOne, 0, s, 0, c}},
        {300, 2, {c, s, 0, ns, c, 0, 0, 0, kOne}},
        {300, 3, kMa},
        {300, 0xFFFFFFFFu, kMa},
    };
    for (const Case &k : cases) {
      // kMa has no zero element, so an element the routine failed to write would show up in the
      // known-axis cases, while an unknown axis must leave all nine as they were.
      put_matrix(kA, kMa);
      call(kRotate, {kA, k.angle, k.axis});
      EXPECT_EQ(matrix(kA), k.m) << k.angle << " about " << k.axis;
    }
  });
}

TEST_F(ShellMathTest, ProductAndTransformMatchTheModelAlsoWritingOverAnInput) {
  Matrix product;
  // Rows come from the second argument and columns from the first, so the result is B times A.
  // Each product is shifted down before the additions; summing the 64-bit products first could
  // differ in the last bits.
  for (u32 i = 0; i < 3; ++i)
    for (u32 j = 0; j < 3; ++j)
      product[3 * i + j] = fp(kMb[3 * i], kMa[j]) + fp(kMb[3 * i + 1], kMa[3 + j]) + fp(kMb[3 * i + 2], kMa[6 + j]);
  Vector moved;
  for (u32 r = 0; r < 3; ++r) moved[r] = fp(kMa[3 * r], kV[0]) + fp(kMa[3 * r + 1], kV[1]) + fp(kMa[3 * r + 2], kV[2]);
  for (const u32 out : {kC, kA, kB}) {
    SCOPED_TRACE(out);
    in_all_modes([&](RunMode) {
      // Both inputs are stored anew for each mode, since with out at kA or kB the previous run has
      // overwritten one of them.
      put_matrix(kA, kMa);
      put_matrix(kB, kMb);
      call(kProduct, {kA, kB, out});
      EXPECT_EQ(matrix(out), product);
    });
  }
  for (const u32 out : {kC, kB}) {
    in_all_modes([&](RunMode) {
      put_matrix(kA, kMa);
      put_vector(kB, kV);
      record_stores();
      call(kTransform, {kA, kB, out});
      EXPECT_EQ(vector(out), moved);
      const std::vector<u32> order = guest_store_addresses();
      EXPECT_EQ(order, (std::vector<u32>{out + 4, out + 8, out})) << "component 1 first, then 2, then 0";
      // With out at kB the transform has replaced the vector, so the depth call needs it back.
      // That call returns just component 2 of the same product.
      put_vector(kB, kV);
      EXPECT_EQ(call(kDepth, {kA, kB}), moved[2]);
    });
  }
}

TEST_F(ShellMathTest, ScaleReplacesEachElementInMemoryOrderRoundingDown) {
  const Matrix m = {0xFFFFFFFFu, 3, 0x01000000u, 0xFF000000u, 0x7FFFFFFFu, 0x80000000u, 1, 0xFFFFFFFDu, 0};
  // Halving shows the direction of rounding: 3 becomes 1, but -3 becomes -2 (0xFFFFFFFE) and -1
  // stays -1.
  const Matrix half = {0xFFFFFFFFu, 1, 0x00800000u, 0xFF800000u, 0x3FFFFFFFu, 0xC0000000u, 0, 0xFFFFFFFEu, 0};
  in_all_modes([&](RunMode) {
    put_matrix(kA, m);
    record_stores();
    call(kScale, {kA, 0x00800000u});
    EXPECT_EQ(matrix(kA), half);
    std::vector<u32> in_order;
    for (u32 i = 0; i < 9; ++i) in_order.push_back(kA + 4 * i);
    EXPECT_EQ(guest_store_addresses(), in_order);
    put_matrix(kA, kMa);
    // The factor is -1.5, which also drives an element out of range: 0x7F000001, about 127, gives
    // about -190.5 and wraps to 0x417FFFFE.
    call(kScale, {kA, 0xFE800000u});
    for (u32 i = 0; i < 9; ++i) EXPECT_EQ(word(kA + 4 * i), fp(kMa[i], 0xFE800000u)) << i;
    // Each product's low word has its top bit: its bits 24-31 come in as 0x80.
    put_matrix(kA, {0x100, 0x100, 0x100, 0x100, 0x100, 0x100, 0x100, 0x100, 0x100});
    // 0x100 * 0x00800000 is 0x80000000, and shifting that down by 24 must bring in zeros; treating
    // the low word as signed would give 0xFFFFFF80.
    call(kScale, {kA, 0x00800000u});
    for (u32 i = 0; i < 9; ++i) EXPECT_EQ(word(kA + 4 * i), 0x80u) << i;
  });
}

TEST_F(ShellMathTest, DivisionGivesTheSignedQuotientModulo2To32) {
  struct Case {
    u32 a, b, q;
  };
  // Unlike the scaling, 0x80000000 / 3 rounds towards zero: 2^55 / 3 has the low word 0xAAAAAAAA,
  // negated 0x55555556, where rounding down would end in 5. Likewise 1 / 0x80000000 is 0, not -1.
  // An oversized quotient loses its upper bits: 0x7FFFFFFF / 1 leaves 0xFF000000.
  const Case cases[] = {
      {1, 1, 0x01000000u},           {0x01000000u, 0x02000000u, 0x00800000u}, {0xFFFFFFFDu, 2, 0xFE800000u},
      {5, 0xFFFFFFFEu, 0xFD800000u}, {0, 5, 0},                               {0x7FFFFFFFu, 1, 0xFF000000u},
      {0x80000000u, 3, 0x55555556u}, {0x80000000u, 7, 0},                     {0x0C000000u, 0x0D000000u, 0x00EC4EC4u},
      {0xFFFFFFF9u, 0xFFFFFFF9u, kOne}, {1, 0x80000000u, 0},                   {0x7FFFFFFFu, 0x7FFFFFFFu, kOne},
      {0x80000000u, 0x80000000u, 0xFF000000u}, // the divisor normalised up to bit 63
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kDivide, {c.a, c.b}), c.q) << std::hex << c.a << " / " << c.b << " " << psx_test::run_mode_name(mode);
    });
  }
}

// Without the listing: the interpreter halts at a trap word. The trap ends
// the program, so no case of the suite takes the guard's zero side.
TEST_F(ShellMathTest, AZeroDivisorEndsTheRunWithTheTrapReport) {
  // EXPECT_EXIT runs the call in a child process, so the exit does not take the suite with it;
  // both the status 1 and the text on stderr have to match.
  EXPECT_EXIT(call(kDivide, {7, 0}), ::testing::ExitedWithCode(1), "BREAK @ PC=0xBFC0CB5C, code=0x01C00");
}

} // namespace
