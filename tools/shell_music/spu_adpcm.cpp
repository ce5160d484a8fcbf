/*
 * Encodes PCM by exhaustive trial: for each block, all 65 pairs of filter and shift are run
 * through a model of the decoder, and the pair with the least squared error is written out. The
 * choice is made block by block, and the winner's decoded history is the starting point of the
 * next block.
 */
#include "tools/shell_music/spu_adpcm.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace shell_music {

namespace {

constexpr int kPositive[5] = {0, 60, 115, 98, 122};
constexpr int kNegative[5] = {0, 0, -52, -55, -60};
constexpr size_t kBlockSamples = 28;

struct History {
  int s1 = 0, s2 = 0;
};

struct Trial {
  int64_t error = 0;
  History after;
  std::array<int, kBlockSamples> nibbles{};
};

// What the SPU decodes from these choices, and how far it lies from `in`.
Trial try_block(const int16_t *in, int filter, int shift, History h) {
  Trial t;
  const int step = 12 - shift;
  for (size_t i = 0; i < kBlockSamples; ++i) {
    const int predicted = (h.s1 * kPositive[filter] + h.s2 * kNegative[filter] + 32) >> 6;
    const int diff = in[i] - predicted;
    const int half = step > 0 ? 1 << (step - 1) : 0;
    // Rounds to nearest, halves away from zero: at shift 8 (step 4) a difference of 100 gives 6,
    // decoded as 96 above the prediction, while 200 gives 13 and is clamped to 7.
    int q = diff >= 0 ? (diff + half) >> step : -((-diff + half) >> step);
    q = std::clamp(q, -8, 7);
    const int decoded = std::clamp((q * (1 << step)) + predicted, -32768, 32767);
    t.error += (int64_t)(in[i] - decoded) * (in[i] - decoded);
    t.nibbles[i] = q & 15;
    h.s2 = h.s1;
    h.s1 = decoded;
  }
  t.after = h;
  return t;
}

} // namespace

std::vector<uint8_t> adpcm_encode(const std::vector<int16_t> &pcm, bool looped) {
  // Empty input still makes one silent block, which then carries both the start and the end flag.
  const size_t blocks = std::max<size_t>(1, (pcm.size() + kBlockSamples - 1) / kBlockSamples);
  std::vector<int16_t> in(pcm);
  in.resize(blocks * kBlockSamples, 0);
  std::vector<uint8_t> out;
  History h;
  for (size_t b = 0; b < blocks; ++b) {
    Trial best;
    best.error = std::numeric_limits<int64_t>::max();
    int best_filter = 0, best_shift = 0;
    for (int filter = 0; filter < 5; ++filter)
      for (int shift = 0; shift <= 12; ++shift) {
        Trial t = try_block(&in[b * kBlockSamples], filter, shift, h);
        // Ties keep the earlier pair, so silence after silence gets filter 0 and shift 0.
        if (t.error < best.error) {
          best = t;
          best_filter = filter;
          best_shift = shift;
        }
      }
    h = best.after;
    uint8_t flags = b == 0 ? kAdpcmLoopStart : 0;
    if (b + 1 == blocks) flags |= (uint8_t)(kAdpcmEnd | (looped ? kAdpcmRepeat : 0));
    out.push_back((uint8_t)(best_filter << 4 | best_shift));
    out.push_back(flags);
    // The earlier sample of each pair goes into the low nibble.
    for (size_t i = 0; i < kBlockSamples; i += 2)
      out.push_back((uint8_t)(best.nibbles[i] | best.nibbles[i + 1] << 4));
  }
  return out;
}

} // namespace shell_music
