// Matrix products, the composition, the matrix-vector transforms, column
// scaling and the transpose in every run mode.
#include "translated/game/guest_game.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// The interpreted mode keeps no GTE command log.
bool logs(RunMode mode) { return mode != RunMode::interpreted; }

constexpr u32 kA = 0x80100000u, kB = 0x80100020u, kC = 0x80100040u, kV = 0x80100060u, kW = 0x80100080u;
constexpr u32 kProduct = 0x8010B4ECu, kCompose = 0x8010B5FCu, kProductInPlace = 0x8010B8ECu;
constexpr u32 kLong = 0x8010B75Cu, kHeld = 0x8010B8BCu, kShortToLong = 0x8010B9FCu, kShortToShort = 0x8010BA4Cu;
constexpr u32 kScale = 0x8010BAACu, kTranspose = 0x8010C1ECu;

using Mat = std::array<s16, 9>;

// Loads both listings and gives the tests helpers that touch just the part they name: put_mat
// writes the nine elements and leaves the spare half-word and the translation alone, and put_long
// leaves a fourth word alone. The marks set beforehand therefore survive until the code under test
// writes over them.
class MatrixTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_matrix.s"), kProduct);
    load_listing(PSX_LISTING("game_matrix_scale.s"), kScale);
    record_loads_and_gte();
    // Every half-word of the three matrices gets its own mark, 0xA000 and up for A, 0xA020 for B,
    // 0xA040 for C, so a stray write or a read from the wrong matrix shows.
    for (u32 m : {kA, kB, kC})
      for (u32 i = 0; i < 32; i += 2) put_half(m + i, (u16)(0xA000u + m % 0x100u + i));
  }
  void put_mat(u32 at, const Mat &m) {
    for (u32 k = 0; k < 9; ++k) put_half(at + 2 * k, (u16)m[k]);
  }
  Mat mat(u32 at) {
    Mat m;
    for (u32 k = 0; k < 9; ++k) m[k] = (s16)half(at + 2 * k);
    return m;
  }
  // In 4.12 a d of 4096 is the identity, 8192 doubles and 2048 halves.
  static Mat diag(s16 d) { return {d, 0, 0, 0, d, 0, 0, 0, d}; }
  void put_long(u32 at, std::array<s32, 3> v) {
    for (u32 i = 0; i < 3; ++i) put_word(at + 4 * i, (u32)v[i]);
  }
};

const Mat kSome = {100, -200, 300, 4096, -4096, 7, 8191, -1, -32768};

TEST_F(MatrixTest, ProductsOfMatricesWithTheResultAnywhere) {
  struct Case {
    u32 fn, c;
    Mat a, b, want;
  };
  const Mat clamp = {32767, 0, 0, 0, 32767, 0, 0, 0, 32767};
  // B's first row is read by half-words below its second row's: negative ones must not reach the high halves.
  const Mat negative_top = {-100, -200, -300, 4096, -4096, 7, 8191, -1, -32768};
  // The result goes to a third matrix, over A or over B, so the operands must be read before they
  // are overwritten. 16384 is 4.0, and 4.0 times 4.0 is 65536, which clamps to 32767. Doubling
  // kSome turns 8191 into 16382 but leaves -32768 at the lower limit.
  const Case cases[] = {
      {kProduct, kC, diag(4096), negative_top, negative_top},
      {kProductInPlace, kA, diag(4096), negative_top, negative_top},
      {kCompose, kC, diag(4096), negative_top, negative_top},
      {kProduct, kC, diag(4096), kSome, kSome},
      {kProduct, kC, diag(16384), diag(16384), clamp},
      {kProduct, kA, diag(8192), kSome, {200, -400, 600, 8192, -8192, 14, 16382, -2, -32768}},
      {kProduct, kB, diag(4096), kSome, kSome},
      {kProductInPlace, kA, kSome, diag(4096), kSome},
      {kCompose, kC, diag(4096), kSome, kSome},
  };
  for (const Case &c : cases) {
    put_mat(kA, c.a);
    put_mat(kB, c.b);
    const u32 old_t = word(c.c + FIXMAT_T(0));
    in_all_modes([&](RunMode mode) {
      // The in-place product has no third argument and returns A's address, so its rows name kA as
      // the result.
      const u32 v0 = c.fn == kProductInPlace ? call(c.fn, {kA, kB}) : call(c.fn, {kA, kB, c.c});
      EXPECT_EQ(v0, c.c);
      EXPECT_EQ(mat(c.c), c.want) << std::hex << c.fn << " " << c.c << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(c.c + FIXMAT_PAD), c.want[8] < 0 ? 0xFFFFu : 0u) << "the sign of c22";
      if (c.fn != kCompose) {
        EXPECT_EQ(word(c.c + FIXMAT_T(0)), old_t) << "the translation untouched";
      }
      if (logs(mode)) {
        // The composition needs one command more than the plain products, which leave the
        // translation as it was.
        EXPECT_EQ(gte_commands().size(), c.fn == kCompose ? 4u : 3u);
      }
    });
  }
}

TEST_F(MatrixTest, TheCompositionRotatesTheLowHalvesOfBsTranslation) {
  put_mat(kA, diag(4096));
  put_long(kA + FIXMAT_T(0), {0, 0x7FFFFFFF, -5});
  put_mat(kB, kSome);
  // 40000 has the low half 0x9C40, read as -25536. 0x10000 + 7 counts as 7, and adding A's -5
  // gives 2. In the middle, 3 + 0x7FFFFFFF wraps to 0x80000002.
  put_long(kB + FIXMAT_T(0), {40000, 3, 0x10000 + 7});
  in_all_modes([&](RunMode) {
    call(kCompose, {kA, kB, kC});
    EXPECT_EQ((s32)word(kC + FIXMAT_T(0)), -25536);
    EXPECT_EQ((s32)word(kC + FIXMAT_T(1)), (s32)0x80000002u) << "the sum wraps";
    EXPECT_EQ((s32)word(kC + FIXMAT_T(2)), 2);
  });
}

TEST_F(MatrixTest, TheCompositionsTranslationIsTheUnclampedRotatedSum) {
  put_mat(kA, diag(8192));
  put_long(kA + FIXMAT_T(0), {1, -1, 0});
  put_mat(kB, kSome);
  // Doubled, 20000 becomes 40000, and A's translation adds 1. An IR register would stop at 32767,
  // so the sum has to come from the MACs.
  put_long(kB + FIXMAT_T(0), {20000, -20000, 0});
  in_all_modes([&](RunMode mode) {
    call(kCompose, {kA, kB, kC});
    EXPECT_EQ((s32)word(kC + FIXMAT_T(0)), 40001) << "past the IR range " << psx_test::run_mode_name(mode);
    EXPECT_EQ((s32)word(kC + FIXMAT_T(1)), -40001);
    EXPECT_EQ((s32)word(kC + FIXMAT_T(2)), 0);
  });
}

TEST_F(MatrixTest, ShortTransformsGiveUnclampedAndClampedResults) {
  put_mat(kA, diag(8192));
  for (s32 x : {20000, -20000}) {
    put_word(kV, (u32)(u16)x | 0x00050000u); // y 5
    put_word(kV + 4, 0xDEAD0000u | 3);        // z 3, spare 0xDEAD
    put_word(kW + 12, 0x5A5A5A5Au);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kShortToLong, {kA, kV, kW}), kW);
      EXPECT_EQ((s32)word(kW), 2 * x);
      EXPECT_EQ((s32)word(kW + 4), 10);
      EXPECT_EQ((s32)word(kW + 8), 6);
      EXPECT_EQ(word(kW + 12), 0x5A5A5A5Au);
      // The long result's second word has just covered this half-word, so the mark is set again
      // before the short form runs.
      put_half(kW + 6, 0x5A5Au);
      EXPECT_EQ(call(kShortToShort, {kA, kV, kW}), kW);
      EXPECT_EQ((s16)half(kW), x > 0 ? 32767 : -32768);
      EXPECT_EQ(half(kW + 2), 10u);
      EXPECT_EQ(half(kW + 4), 6u);
      EXPECT_EQ(half(kW + 6), 0x5A5Au) << "the spare half-word";
      // Takes no matrix: it uses the rotation still in the GTE from the call before, so nothing
      // may reload it in between. Its results are clamped like the short form's but stored as
      // whole words.
      EXPECT_EQ(call(kHeld, {kV, kW}), kW) << "the matrix the short forms left";
      EXPECT_EQ((s32)word(kW), x > 0 ? 32767 : -32768);
      EXPECT_EQ(word(kW + 8), 6u);
    });
  }
}

TEST_F(MatrixTest, TheFullPrecisionTransformSplitsEachComponent) {
  struct Case {
    s16 d;
    std::array<s32, 3> v, want;
  };
  // Halving rounds down: 1 gives 0 and -1 gives -1. Components hold up to 0x3FFFFFFF; 2^30 comes
  // back as -2^30, since its upper part, 2^30 >> 15 = 32768, reads as -32768 in 16 bits.
  const Case cases[] = {
      {4096, {100000, -100000, 0}, {100000, -100000, 0}},
      {2048, {1, -1, 0x3FFFFFFF}, {0, -1, 0x1FFFFFFF}},
      {4096, {1 << 30, (s32)0x80000000u, 32767}, {-(1 << 30), 0, 32767}},
      {-4096, {123456789, -98765, 32768}, {-123456789, 98765, -32768}},
      // Each sign in each component; -2^31 negates to itself and gives nothing.
      // The non-negative splits see no negative value.
      {4096, {-5, 7, -9}, {-5, 7, -9}},
      {4096, {(s32)0x80000000u, 100000, (s32)0x80000000u}, {0, 100000, 0}},
      {-4096, {-100000, 3, -32769}, {100000, -3, 32769}},
  };
  for (const Case &c : cases) {
    put_mat(kA, diag(c.d));
    put_long(kV, c.v);
    put_word(kV + 12, 0x11111111u);
    put_word(kW + 12, 0x22222222u);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kLong, {kA, kV, kW}), kW);
      for (int i = 0; i < 3; ++i) EXPECT_EQ((s32)word(kW + 4 * i), c.want[i]) << c.v[i] << " " << c.d;
      EXPECT_EQ(word(kW + 12), 0x22222222u);
    });
    in_all_modes([&](RunMode) {
      // Source and result are the same vector, so all three components must be read before the
      // first store. This run comes second because it overwrites kV.
      call(kLong, {kA, kV, kV});
      for (int i = 0; i < 3; ++i) EXPECT_EQ((s32)word(kV + 4 * i), c.want[i]) << "in place";
    });
  }
}

TEST_F(MatrixTest, ColumnScalingTakesBits12To27WithoutSaturation) {
  struct Case {
    Mat m;
    std::array<s32, 3> f;
    Mat want;
    u16 pad;
  };
  // The product is shifted right by 12 and its low half kept: 32767 * 8192 gives 65534, stored as
  // -2. For the last element the upper half goes to the spare: 16384 * 16384 gives 65536, so the
  // element is 0 and the spare 1. Shifts round down, so -3 * 6144 gives -5.
  const Case cases[] = {
      {kSome, {4096, 4096, 4096}, kSome, 0xFFFF},
      {kSome, {8192, 4096, 0}, {200, -200, 0, 8192, -4096, 0, 16382, -1, 0}, 0},
      {{32767, 0, 0, 0, 0, 0, 0, 0, 16384}, {8192, 1, 16384}, {-2, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
      {{-1, 5, 0, 0, 0, 0, 0, 0, 1}, {1, 4096, 4096}, {-1, 5, 0, 0, 0, 0, 0, 0, 1}, 0},
      // Negative elements with factors that are not whole: each element is taken sign-extended.
      {{-3, -5, -7, -9, -11, -13, -15, -17, -19}, {6144, 5000, 1234}, {-5, -7, -3, -14, -14, -4, -23, -21, -6}, 0xFFFF},
  };
  for (const Case &c : cases) {
    put_mat(kA, c.m);
    put_long(kV, c.f);
    in_all_modes([&](RunMode) {
      const u32 t = word(kA + FIXMAT_T(2));
      EXPECT_EQ(call(kScale, {kA, kV}), kA);
      EXPECT_EQ(mat(kA), c.want);
      EXPECT_EQ(half(kA + FIXMAT_PAD), c.pad);
      EXPECT_EQ(word(kA + FIXMAT_T(2)), t);
    });
  }
}

TEST_F(MatrixTest, TheTransposeInPlaceAndApart) {
  const Mat t = {100, 4096, 8191, -200, -4096, -1, 300, 7, -32768};
  for (u32 dst : {kC, kA}) {
    put_mat(kA, kSome);
    in_all_modes([&](RunMode) {
      record_stores();
      EXPECT_EQ(call(kTranspose, {kA, dst}), dst);
      EXPECT_EQ(mat(dst), t);
      // The mask drops the segment bits, so addresses compare by physical location. The
      // subtraction is unsigned, so a store below dst wraps to a large number and fails as well.
      for (const auto &s : stores()) EXPECT_LT((s.address & 0x1FFFFFFFu) - (dst & 0x1FFFFFFFu), 18u) << "bytes 18-31 never written";
      if (dst != kA) {
        EXPECT_EQ(mat(kA), kSome);
      }
    });
  }
}

} // namespace
