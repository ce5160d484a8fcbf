// The decode command: run-length blocks, dequantisation, inverse DCT and
// the monochrome or colour output of each block or macroblock.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "devices/mdec/mdec.h"
#include "devices/mdec/mdec_color.h"
#include "devices/mdec/mdec_idct.h"
#include "devices/mdec/mdec_state.h"

#include <string.h>

// Zigzag position k to its storage index v * 8 + u.
static const u8 s_zigzag_to_row_major[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// Run field 63 with level -512. The whole half-word is compared; run 63 with another level still
// ends the block, by pushing k past 63.
#define MDEC_END_OF_BLOCK 0xFE00u

// Flipping the sign bit and subtracting its weight extends ten bits: 0x3FF gives 0x1FF - 0x200 =
// -1.
static s32 signed10(u32 h) { return (s32)((h & 0x3FFu) ^ 0x200u) - 0x200; }

// Pulls a dequantised value 8 towards zero: with quant[0] 2, a DC level of 3 gives 96 - 8 = 88 and
// -3 gives -88.
static s32 adj(s32 a) { return a > 0 ? -8 : a < 0 ? 8 : 0; }

static s16 clamp_coefficient(s32 v) { return (s16)(v < -16384 ? -16384 : v > 16383 ? 16383 : v); }

// Returns 0 only when no input is left, with *position untouched. Input that runs out inside a
// block still returns 1, and the coefficients not reached stay 0.
extern "C" int mdec_rle_coefficients(s16 *block, const u8 *quant, u32 *position, u32 count) {
  const u16 *h = g_mdec.input;
  u32 p = *position;
  memset(block, 0, 64 * sizeof *block);
  if (p >= count) return 0;
  g_mdec.decode_blocks++;

  u32 dc = h[p++];
  while (dc == MDEC_END_OF_BLOCK && p < count) dc = h[p++];
  const s32 q = (s32)(dc >> 10);
  const s32 d = signed10(dc);
  block[0] = clamp_coefficient(quant[0] ? 16 * quant[0] * d + adj(d) : 32 * d);

  for (u32 k = 0; p < count;) {
    u32 w = h[p++];
    if (w == MDEC_END_OF_BLOCK) break;
    k += (w >> 10) + 1;
    if (k > 63) break;
    const s32 a = signed10(w);
    const s32 m = quant[k] * q;
    // The mask rounds down, not towards zero, so signs differ: with m = 3, level 5 gives 2 * 8 - 8
    // = 8, but level -5 gives 2 * -16 + 8 = -24. A zero product m bypasses the tables.
    const s32 v = m ? 2 * (s32)((u32)(m * a) & ~7u) + adj(a) : 32 * a;
    block[s_zigzag_to_row_major[k]] = clamp_coefficient(v);
    // Position 63 completes the block without waiting for an end mark; one that follows is skipped
    // as padding by the next call while more input remains.
    if (k == 63) break;
  }
  *position = p;
  return 1;
}

static int decode_rle_block(s16 *block, const u8 *quant, u32 *position, u32 count) {
  if (!mdec_rle_coefficients(block, quant, position, count)) return 0;
  mdec_idct(block, g_mdec.scale);
  return 1;
}

static void put_monochrome(const s16 *pixels, u8 *out) {
  const u8 flip = g_mdec.output_signed ? 0 : 0x80;
  for (int i = 0; i < 64; ++i) out[i] = (u8)(pixels[i] ^ flip);
}

// Blocks in stream order: Cr, Cb, Y1 (top left), Y2, Y3, Y4.
static void put_colour(s16 blocks[6][64], int depth24, u8 *out) {
  // The row encoders already flip bit 7 for unsigned output, so signed output flips it back.
  // 0x4210 holds the top bit of each 5-bit component: bits 4, 9 and 14.
  const u8 xor_byte = g_mdec.output_signed ? 0x80 : 0;
  const u16 xor_mask = (u16)((g_mdec.output_bit15 ? 0x8000u : 0) ^ (g_mdec.output_signed ? 0x4210u : 0));
  const u32 bytes_per_pixel = depth24 ? 3 : 2;
  for (int y = 0; y < 16; ++y)
    for (int half = 0; half < 2; ++half) {
      // For y = 10 and the right half this is block 5, row 2; the chroma offset is then 44, row 5
      // from column 4.
      const s16 *luma = blocks[2 + (y / 8) * 2 + half] + (y % 8) * 8;
      const int chroma = (y / 2) * 8 + half * 4;
      u8 *dst = out + (y * 16 + half * 8) * bytes_per_pixel;
      if (depth24)
        mdec_encode_row24(luma, blocks[1] + chroma, blocks[0] + chroma, xor_byte, dst);
      else
        mdec_encode_row15(luma, blocks[1] + chroma, blocks[0] + chroma, xor_mask, dst);
    }
}

// Makes room for `bytes` more output; 0 drops the unit's pixels.
static u8 *reserve_output(u32 bytes) {
  if (!mdec_grow_output(g_mdec.output_size + bytes)) return nullptr;
  u8 *at = g_mdec.output + g_mdec.output_size;
  g_mdec.output_size += bytes;
  return at;
}

extern "C" void mdec_decode_command(void) {
  g_mdec_decode_count++;
  g_mdec.output_size = g_mdec.output_pos = 0;
  g_mdec.decode_macroblocks = g_mdec.decode_blocks = g_mdec.decode_stop_reason = 0;
  g_mdec.decode_input_pos = g_mdec.dma_out_words = g_mdec.dma_read_underflows = 0;
  g_mdec.decode_input_end = g_mdec.input_count;

  const u32 count = g_mdec.input_count;
  const int depth = g_mdec.output_depth & 3;
  u32 p = 0;
  s16 blocks[6][64];
  g_mdec.decode_stop_reason = 1;
  if (depth < 2) {
    while (decode_rle_block(blocks[0], g_mdec.quant_luma, &p, count)) {
      if (u8 *out = reserve_output(64)) put_monochrome(blocks[0], out);
      g_mdec.decode_macroblocks++;
    }
  } else {
    const u32 size = depth == 2 ? 768 : 512;
    while (p < count) {
      int missing = -1;
      for (int i = 0; i < 6 && missing < 0; ++i)
        if (!decode_rle_block(blocks[i], i < 2 ? g_mdec.quant_chroma : g_mdec.quant_luma, &p, count)) missing = i;
      // A macroblock short of blocks gives no pixels. Block 0 is never the missing one, since the
      // loop was entered with input left, so the reason set here is 3 to 7.
      if (missing >= 0) {
        g_mdec.decode_stop_reason = 2 + (u32)missing;
        break;
      }
      if (u8 *out = reserve_output(size)) put_colour(blocks, depth == 2, out);
      g_mdec.decode_macroblocks++;
    }
    mdec_last_color_decode_cycle = psx_cycle_count;
  }
  g_mdec.decode_input_pos = p;
}
