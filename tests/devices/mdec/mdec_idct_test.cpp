// The vector and plain paths of the inverse DCT and the colour rows must
// give the same bytes, and both must be the transform as defined.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "devices/mdec/mdec_color.h"
#include "devices/mdec/mdec_idct.h"

namespace mdec_test {
namespace {

// One matrix in two layouts, so the reference can index it as defined while the decoder routines
// get the form they expect.
struct Matrix {
  s16 stored[64]; // as the decoder keeps it: transposed, shifted
  s32 c[8][8];    // C[a][b] = upload half-word a * 8 + b >> 3
};

// A range of 32768 covers every s16 value. For k = 10 the value goes to c[1][2] and to stored[17].
Matrix random_matrix(std::mt19937 &rng, int range) {
  Matrix m;
  std::uniform_int_distribution<int> d(-range, range - 1);
  for (int k = 0; k < 64; ++k) {
    const s16 h = (s16)d(rng);
    m.c[k / 8][k % 8] = h >> 3;
    m.stored[(k % 8) * 8 + k / 8] = (s16)(h >> 3);
  }
  return m;
}

// The transform written straight from its definition on F[v][u].
void reference(const s32 f[8][8], const Matrix &m, s16 out[64]) {
  // The first pass is kept in 16 bits, as the second pass reads it. Eight products of at most 4096
  // * 32768 add up to 2^30, so the sums fit in s32.
  s16 t[8][8];
  for (int y = 0; y < 8; ++y)
    for (int u = 0; u < 8; ++u) {
      s32 s = 0;
      for (int v = 0; v < 8; ++v) s += m.c[v][y] * f[v][u];
      // Adding half of 1 << 15 before the shift rounds to nearest.
      t[y][u] = (s16)((s + 16384) >> 15);
    }
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      s32 s = 0;
      for (int u = 0; u < 8; ++u) s += m.c[u][x] * t[y][u];
      // Keeps nine signed bits before clamping: 255 stays and clamps to 127, but 256 wraps to -256
      // and clamps to -128.
      s32 p = ((((s + 16384) >> 15) + 256) & 511) - 256;
      out[y * 8 + x] = (s16)std::clamp(p, -128, 127);
    }
}

// The tests pick a shape with trial % 4, so a new shape needs that divisor changed too.
enum Shape { kDense, kDcOnly, kSparseRows, kExtreme };

void fill(std::mt19937 &rng, Shape shape, s16 block[64]) {
  std::uniform_int_distribution<int> coef(-16384, 16383), any(-32768, 32767), pick(0, 7);
  std::memset(block, 0, 64 * sizeof *block);
  switch (shape) {
  case kDense:
    for (int i = 0; i < 64; ++i) block[i] = (s16)coef(rng);
    break;
  case kDcOnly: block[0] = (s16)coef(rng); break;
  case kSparseRows: // whole frequency rows and pairs of them left empty
    // Picks may coincide, so one to three coefficients are set.
    for (int i = 0; i < 3; ++i) block[pick(rng) * 8 + pick(rng)] = (s16)coef(rng);
    break;
  case kExtreme:
    // Full s16 extremes, beyond the -16384..16383 used by the other shapes, to stress the
    // intermediate sums.
    for (int i = 0; i < 64; ++i) block[i] = (s16)((any(rng) & 1) ? 32767 : -32768);
    break;
  }
}

TEST(MdecIdct, PlainPathIsTheDefinedTransform) {
  std::mt19937 rng(7);
  for (int trial = 0; trial < 2000; ++trial) {
    const Shape shape = (Shape)(trial % 4);
    const Matrix m = random_matrix(rng, shape == kExtreme ? 32768 : 16384);
    s16 block[64], want[64];
    fill(rng, shape, block);
    s32 f[8][8];
    // Copied out first, because the routine under test overwrites the block with its pixels.
    for (int i = 0; i < 64; ++i) f[i / 8][i % 8] = block[i];
    reference(f, m, want);
    idct_block_plain(block, m.stored);
    ASSERT_EQ(std::memcmp(block, want, sizeof want), 0) << "trial " << trial;
  }
}

TEST(MdecIdct, DcOnlyRoutineMatchesTheFullTransform) {
  std::mt19937 rng(11);
  for (int trial = 0; trial < 500; ++trial) {
    const Matrix m = random_matrix(rng, 32768);
    s16 block[64] = {}, want[64];
    // Any 16-bit DC, including values outside the range that fill uses.
    block[0] = (s16)(rng() & 0xFFFF);
    s32 f[8][8] = {};
    f[0][0] = block[0];
    reference(f, m, want);
    idct_block_dc_only(block, m.stored);
    ASSERT_EQ(std::memcmp(block, want, sizeof want), 0) << "trial " << trial;
  }
}

#if defined(MDEC_HAVE_SSE2)
TEST(MdecIdct, VectorAndPlainPathsAgreeOnRandomBlocks) {
  std::mt19937 rng(1);
  for (int trial = 0; trial < 20000; ++trial) {
    const Shape shape = (Shape)(trial % 4);
    const Matrix m = random_matrix(rng, shape == kExtreme ? 32768 : 16384);
    s16 a[64], b[64];
    fill(rng, shape, a);
    // Each path transforms its block in place, so each needs its own copy of the input.
    std::memcpy(b, a, sizeof a);
    idct_block_plain(a, m.stored);
    idct_block_sse2(b, m.stored);
    ASSERT_EQ(std::memcmp(a, b, sizeof a), 0) << "trial " << trial << " shape " << shape;
  }
}

TEST(MdecColour, VectorAndPlainRowsAgree) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> sample(-128, 127);
  const u16 masks[] = {0, 0x8000, 0x4210, 0xC210};
  for (int trial = 0; trial < 20000; ++trial) {
    // Eight pixels of one row share four chroma samples, two pixels to each.
    s16 y[8], cb[4], cr[4];
    for (s16 &v : y) v = (s16)sample(rng);
    for (int i = 0; i < 4; ++i) {
      cb[i] = (s16)sample(rng);
      cr[i] = (s16)sample(rng);
    }
    // Trials 0 to 3 set every sample to -128 or 127, and each extreme meets both XOR bytes.
    if (trial < 4) // the corners of the range
      for (int i = 0; i < 8; ++i) y[i] = cb[i / 2] = cr[i / 2] = (trial & 1) ? 127 : -128;
    // Trials 2 and 3 of each four use the unsigned offset, in step with the masks that contain
    // 0x4210, its 15-bit counterpart.
    const u8 xor_byte = (trial & 2) ? 0x80 : 0;
    u8 p24[24], v24[24], p15[16], v15[16];
    mdec_encode_row24_plain(y, cb, cr, xor_byte, p24);
    mdec_encode_row24_sse2(y, cb, cr, xor_byte, v24);
    ASSERT_EQ(std::memcmp(p24, v24, sizeof p24), 0) << "trial " << trial;
    mdec_encode_row15_plain(y, cb, cr, masks[trial % 4], p15);
    mdec_encode_row15_sse2(y, cb, cr, masks[trial % 4], v15);
    ASSERT_EQ(std::memcmp(p15, v15, sizeof p15), 0) << "trial " << trial;
  }
}
#endif

TEST(MdecColour, PixelFormula) {
  struct Case {
    // Inputs, then expected colour. In the last row nothing wraps: R = 10 - 42 = -32 and B = 10 +
    // 35 = 45. In the third, R = -128 - 179 = -307 wraps to 205 and clamps to 127.
    s32 y, cb, cr, r, g, b;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},
      {127, 0, 127, -128, 36, 127},    // R = 127 + 178 wraps past 255
      {-128, -128, -128, 127, 8, 127}, // R and B wrap from below
      {10, 20, -30, -32, 25, 45},
  };
  for (const Case &c : cases) {
    s32 rgb[3];
    mdec_pixel_rgb(c.y, c.cb, c.cr, rgb);
    EXPECT_EQ(rgb[0], c.r) << c.y << "," << c.cb << "," << c.cr;
    EXPECT_EQ(rgb[1], c.g) << c.y << "," << c.cb << "," << c.cr;
    EXPECT_EQ(rgb[2], c.b) << c.y << "," << c.cb << "," << c.cr;
  }
}

} // namespace
} // namespace mdec_test
