// Run-length blocks, dequantisation and the pixels of each output depth.
#include "tests/devices/mdec/mdec_fixture.h"

#include <cstring>
#include <set>
#include <utility>

#include "devices/mdec/mdec_color.h"
#include "devices/mdec/mdec_idct.h"
#include "devices/mdec/mdec_state.h"

namespace mdec_test {
namespace {

using MdecDecode = MdecTest;

// Builds a whole expected output from one pixel's bytes, for instance 256 copies of a two-byte
// pixel for a 512-byte macroblock.
std::vector<u8> repeat(const std::vector<u8> &unit, size_t times) {
  std::vector<u8> out;
  for (size_t i = 0; i < times; ++i) out.insert(out.end(), unit.begin(), unit.end());
  return out;
}

// Takes the first list by value, so the caller's list is unchanged and may also be passed as the
// second argument.
std::vector<u16> concat(std::vector<u16> a, const std::vector<u16> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// n must not exceed the list's size, or the unsigned subtraction wraps and resize throws. Dropping
// 2 from a DC-only macroblock removes its last block.
std::vector<u16> drop_last(std::vector<u16> h, size_t n) {
  h.resize(h.size() - n);
  return h;
}

// With no scale matrix uploaded, every sample is 0 whatever the DC, so the output shows just the
// offset and bit 15 of each mode. Unsigned 15-bit zero is 16 in each five-bit field: 16 + (16 <<
// 5) + (16 << 10) = 0x4210, stored low byte first as 0x10, 0x42.
TEST_F(MdecDecode, ZeroScaleMatrixGivesZeroPixels) {
  struct Case {
    const char *name;
    u32 mode;
    std::vector<u16> input;
    // Monochrome gives 64 bytes a block. A colour macroblock has 256 pixels, so 768 bytes at 24
    // bits and 512 at 15 bits.
    size_t bytes;
    std::vector<u8> unit;
  } cases[] = {
      {"4-bit is not packed", kDepth4, dc_block(300), 64, {0x80}},
      {"8-bit", kDepth8, concat(dc_block(5), dc_block(-7)), 128, {0x80}},
      {"8-bit signed", kDepth8 | kSigned, dc_block(1), 64, {0x00}},
      {"24-bit", kDepth24, dc_macroblock(100, -100, 511), 768, {0x80}},
      {"24-bit signed", kDepth24 | kSigned, dc_macroblock(0, 0, 0), 768, {0x00}},
      {"15-bit", kDepth15, dc_macroblock(1, 2, 3), 512, {0x10, 0x42}},
      {"15-bit with bit 15", kDepth15 | kBit15, dc_macroblock(0, 0, 0), 512, {0x10, 0xC2}},
      {"15-bit signed", kDepth15 | kSigned, dc_macroblock(0, 0, 0), 512, {0x00, 0x00}},
      {"15-bit signed with bit 15", kDepth15 | kSigned | kBit15, dc_macroblock(0, 0, 0), 512, {0x00, 0x80}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    decode(c.mode, c.input);
    // Checked before reading, since read_output fetches as many words as it is asked for, whatever
    // the decoder has produced.
    ASSERT_EQ(state().output_size, c.bytes);
    EXPECT_EQ(read_output(c.bytes), repeat(c.unit, c.bytes / c.unit.size()));
  }
}

TEST_F(MdecDecode, NineBitWrapsAreVisible) {
  upload_dc_scale(0x7FF8); // C[0][*] = 4095: a DC of 511 gives pixels of 127
  decode(kDepth8, dc_block(511));
  EXPECT_EQ(read_output(64), std::vector<u8>(64, 0xFF));
  decode(kDepth8 | kSigned, dc_block(511));
  EXPECT_EQ(read_output(64), std::vector<u8>(64, 0x7F));

  // Y = 127 and Cr = 127: R = 127 + 178 wraps to -207 and saturates to -128.
  decode(kDepth24, dc_macroblock(511, 0, 511));
  // Green is 36 and blue 127. Without the signed flag each byte is XORed with 0x80, so -128, 36
  // and 127 come out as 0x00, 0xA4 and 0xFF.
  EXPECT_EQ(read_output(768), repeat({0x00, 0xA4, 0xFF}, 256));
  decode(kDepth15, dc_macroblock(511, 0, 511));
  // The half-word is 0x7EA0: red 0, green 21, blue 31. Green shows that the reduction to five bits
  // rounds: 36 / 8 = 4.5 becomes 5, plus 16 gives 21, where plain truncation would give 20.
  EXPECT_EQ(read_output(512), repeat({0xA0, 0x7E}, 256));

  // The transform wraps too: a saturated DC makes a row sum of 256, -256 in
  // nine bits, so the pixel is -128 rather than 127.
  std::vector<u16> quant(32, 0x0101);
  // The low byte is entry 0, so the DC quantiser becomes 4 and the others stay 1. 511 * 4 * 16
  // exceeds the limit and saturates at 16383. The first pass then gives 2047, and the second
  // rounds 255.8 up to 256.
  quant[0] = 0x0104;
  mdec_write(kData, 2u << 29);
  write_halfwords(quant);
  decode(kDepth8, dc_block(511));
  EXPECT_EQ(read_output(64), std::vector<u8>(64, 0x00));
}

TEST_F(MdecDecode, MacroblockQuarters) {
  upload_dc_scale(0x7FF8);
  // Y1 bright, Y2-Y4 dark, no colour: only the top-left quarter is white.
  std::vector<u16> h = concat(concat(dc_block(0), dc_block(0)), dc_block(511));
  // Input order is Cr, Cb, Y1 to Y4, so these three blocks fill the top-right, bottom-left and
  // bottom-right quarters. A DC of -512 gives samples of -128, which is 0x80 in signed output.
  for (int i = 0; i < 3; ++i) h = concat(h, dc_block(-512));
  decode(kDepth24 | kSigned, h);
  auto px = read_output(768);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const u8 want = (y < 8 && x < 8) ? 0x7F : 0x80;
      for (int c = 0; c < 3; ++c) ASSERT_EQ(px[(y * 16 + x) * 3 + c], want) << y << "," << x;
    }
}

// Pixel (y, x) takes its colour from chroma sample (y / 2, x / 2).
TEST_F(MdecDecode, ChromaCoversTheMacroblockAtHalfResolution) {
  std::vector<u16> scale(64);
  // Varies by row and column so that a transposed matrix would show. The values lie in -2048..2047
  // before the shift by 3, so they fit a half-word and the decoder's >> 3 gets them back exactly.
  for (int i = 0; i < 64; ++i) scale[i] = (u16)((((i / 8 + 1) * (i % 8 + 3) * 97) % 4096 - 2048) << 3);
  upload_scale(scale);
  // DC 40, then -32 and 96 with run 0, which land at storage 1 and 8. The colour therefore varies
  // both across and down. The block's quantiser scale is 0, so the coefficients are 32 times the
  // values: -1024 and 3072.
  const std::vector<u16> cr = {40, 0x0000 | 0x3E0, 0x0000 | 0x060, 0xFE00};

  // The expected chroma comes from calling the run-length and transform steps directly. Room in
  // the input buffer must be made before the copy.
  ASSERT_TRUE(mdec_grow_input((u32)cr.size()));
  std::memcpy(g_mdec.input, cr.data(), cr.size() * 2);
  s16 crpix[64];
  u32 p = 0;
  ASSERT_EQ(mdec_rle_coefficients(crpix, g_mdec.quant_chroma, &p, (u32)cr.size()), 1);
  idct_block_plain(crpix, g_mdec.scale);

  std::vector<u16> h = cr;
  for (int i = 0; i < 5; ++i) h = concat(h, dc_block(0));
  decode(kDepth24, h);
  auto px = read_output(768);
  // With flat chroma a wrong sample index would still give the right pixels, and the loop below
  // would prove nothing.
  ASSERT_GT(std::set<s16>(crpix, crpix + 64).size(), 4u) << "the fixture must vary the colour";
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      s32 rgb[3];
      // Y and Cb are 0 here, so the colour depends on the Cr sample alone.
      mdec_pixel_rgb(0, 0, crpix[(y / 2) * 8 + x / 2], rgb);
      for (int c = 0; c < 3; ++c) ASSERT_EQ(px[(y * 16 + x) * 3 + c], (u8)(rgb[c] ^ 0x80)) << y << "," << x;
    }
}

TEST_F(MdecDecode, StopReasons) {
  struct Case {
    const char *name;
    u32 mode;
    std::vector<u16> input;
    // In the cases here reason 1 means that the input ended between units. In colour modes 3, 4
    // and 7 name the block that was missing: Cb, Y1 and Y4. Two trailing 0xFE00 give 3 because
    // they are read as a Cr block, which also raises the block count to 7.
    u32 reason, units, blocks, position;
    size_t bytes;
  } cases[] = {
      {"monochrome uses all input", kDepth8, concat(dc_block(1), dc_block(2)), 1, 2, 2, 4, 128},
      {"0xFE00 padding after the last macroblock", kDepth24, concat(dc_macroblock(0, 0, 0), {0xFE00, 0xFE00}), 3, 1, 7,
       14, 768},
      {"Y1 missing", kDepth15, concat(dc_macroblock(0, 0, 0), concat(dc_block(1), dc_block(2))), 4, 1, 8, 16, 512},
      {"Y4 missing", kDepth24, drop_last(dc_macroblock(0, 0, 0), 2), 7, 0, 5, 10, 0},
      {"a run past 63 ends the block and is consumed", kDepth8, {0x0000, 0xFC05, 0x0001, 0xFE00}, 1, 2, 2, 4, 128},
      {"leading 0xFE00 is skipped", kDepth8, {0xFE00, 0xFE00, 0x0001, 0xFE00}, 1, 1, 1, 4, 64},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    decode(c.mode, c.input);
    MdecDebugState s = state();
    EXPECT_EQ(s.decode_stop_reason, c.reason);
    EXPECT_EQ(s.decode_macroblocks, c.units);
    EXPECT_EQ(s.decode_blocks, c.blocks);
    EXPECT_EQ(s.decode_input_pos, c.position);
    // The end is counted in half-words but rounded up to whole words, as the command sends them: 5
    // would become 6.
    EXPECT_EQ(s.decode_input_end, (c.input.size() + 1) / 2 * 2);
    EXPECT_EQ(s.output_size, c.bytes);
    // Drains the output so that the next case starts without leftover pixels.
    read_output(c.bytes);
  }
}

// Dequantised coefficients, before the transform, at storage v * 8 + u.
TEST_F(MdecDecode, RunLengthCoefficients) {
  using Coefficients = std::vector<std::pair<int, int>>;
  struct Case {
    const char *name;
    std::vector<u16> input;
    // Quantisers for DC and zigzag 1. The expected values step by 16 and move 8 towards zero: a DC
    // of 1 gives 16 - 8 = 8. For AC, 5 * 3 * 2 = 30, and 30 >> 3 = 3 gives 48 - 8 = 40, while -30
    // >> 3 = -4 gives -64 + 8 = -56.
    u8 q0, q1;
    u32 consumed;
    Coefficients nonzero;
  } cases[] = {
      {"zero DC then end", {0x0000, 0xFE00, 0x1234}, 1, 1, 2, {}},
      {"positive DC", {0x0001}, 1, 1, 1, {{0, 8}}},
      {"negative DC", {0x03FF}, 1, 1, 1, {{0, -8}}},
      {"DC saturates high", {0x01FF}, 255, 1, 1, {{0, 16383}}},
      {"DC saturates low", {0x0200}, 255, 1, 1, {{0, -16384}}},
      {"DC without quantiser", {0x0005}, 0, 1, 1, {{0, 160}}},
      {"AC rounded to a multiple of 8", {2 << 10, 0x0005, 0xFE00}, 1, 3, 3, {{0, 0}, {1, 40}}},
      {"negative AC rounds down", {2 << 10, 0x03FB, 0xFE00}, 1, 3, 3, {{1, -56}}},
      {"zigzag 2 is row 1", {2 << 10, 1 << 10 | 5}, 1, 3, 2, {{8, 160}}},
      {"zigzag 3 is row 2", {2 << 10, 2 << 10 | 100}, 1, 3, 2, {{16, 392}}},
      {"AC saturates", {63 << 10, 0x01FF}, 1, 255, 2, {{1, 16383}}},
      {"run past 63", {0x0001, 0xFC05, 0x1234}, 1, 1, 2, {{0, 8}}},
      {"position 63 ends the block", {0x0000, 62 << 10 | 1, 0x1234}, 1, 1, 2, {{63, 32}}},
      {"leading end markers", {0xFE00, 0xFE00, 0x0001, 0xFE00}, 1, 1, 4, {{0, 8}}},
      {"only end markers: the last is the DC", {0xFE00, 0xFE00}, 1, 1, 2, {{0, -8184}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(mdec_grow_input((u32)c.input.size()));
    std::memcpy(g_mdec.input, c.input.data(), c.input.size() * 2);
    u8 quant[64];
    std::memset(quant, 1, sizeof quant);
    quant[0] = c.q0;
    quant[1] = c.q1;
    quant[2] = 0; // zigzag 2 has no quantiser: 32 * a
    s16 block[64];
    // Filled with junk so that an entry the routine fails to clear shows up as 0x5555 instead of
    // passing as 0.
    std::memset(block, 0x55, sizeof block);
    u32 p = 0;
    ASSERT_EQ(mdec_rle_coefficients(block, quant, &p, (u32)c.input.size()), 1);
    EXPECT_EQ(p, c.consumed);
    s16 want[64] = {};
    for (auto [at, v] : c.nonzero) want[at] = (s16)v;
    for (int i = 0; i < 64; ++i) EXPECT_EQ(block[i], want[i]) << "index " << i;
  }
  // Position already at the end: the call must return 0 and leave both the position and the block
  // count alone.
  u32 p = 2;
  const u32 blocks = g_mdec.decode_blocks;
  s16 scratch[64];
  EXPECT_EQ(mdec_rle_coefficients(scratch, g_mdec.quant_luma, &p, 2), 0);
  EXPECT_EQ(p, 2u);
  EXPECT_EQ(g_mdec.decode_blocks, blocks) << "no input: nothing counted";
}

} // namespace
} // namespace mdec_test
