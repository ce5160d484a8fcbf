// MDEC decode throughput: macroblocks of movie-like run-length data through
// the DMA bulk input, in 15- and 24-bit output. A 320x240 frame is 300.
#include "devices/mdec/mdec.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr u32 kMacroblocks = 300;

void upload(u32 command, const std::vector<u16> &h) {
  mdec_write(0x1F801820u, command);
  for (size_t i = 0; i < h.size(); i += 2) mdec_write(0x1F801820u, h[i] | (u32)h[i + 1] << 16);
}

// The usual cosine matrix and a mid-quality quantisation table.
void set_tables() {
  std::vector<u16> scale(64), quant(64);
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 8; ++b) {
      double w = 0x5A82 * (a ? std::sqrt(2.0) : 1.0) * std::cos((2 * b + 1) * a * M_PI / 16);
      scale[a * 8 + b] = (u16)(s16)std::lround(w > 32767 ? 32767 : w);
    }
  upload(3u << 29, scale);
  std::vector<u8> q(128);
  for (int k = 0; k < 64; ++k) q[k] = q[64 + k] = (u8)(2 + k);
  std::memcpy(quant.data(), q.data(), 128);
  upload(2u << 29 | 1, quant);
}

// One frame's decode command as guest RAM words: each block a DC and about
// a dozen AC terms with short runs, as a movie frame at moderate quality.
std::vector<u8> frame_stream(u32 depth) {
  std::mt19937 rng(5);
  std::vector<u16> h;
  for (u32 i = 0; i < kMacroblocks * 6; ++i) {
    h.push_back((u16)(4u << 10 | (rng() & 0x3FFu)));
    u32 k = 0;
    for (int n = 0; n < 12; ++n) {
      u32 run = rng() % 4;
      if ((k += run + 1) > 63) break;
      h.push_back((u16)(run << 10 | ((rng() % 64 - 32) & 0x3FFu)));
    }
    h.push_back(0xFE00);
  }
  if (h.size() % 2) h.push_back(0xFE00);
  std::vector<u8> ram(4 + 2 * h.size());
  const u32 command = 1u << 29 | depth << 27 | (u32)(h.size() / 2);
  std::memcpy(ram.data(), &command, 4);
  std::memcpy(ram.data() + 4, h.data(), 2 * h.size());
  return ram;
}

void BM_MdecDecodeFrame(benchmark::State &state) {
  const u32 depth = (u32)state.range(0);
  mdec_init();
  set_tables();
  const std::vector<u8> ram = frame_stream(depth);
  const u32 words = (u32)(ram.size() / 4);
  for (auto _ : state) {
    benchmark::DoNotOptimize(mdec_dma_write_words(ram.data(), words));
    mdec_write(0x1F801824u, 0x80000000u); // drop the output for the next frame
  }
  state.SetItemsProcessed(state.iterations() * kMacroblocks);
  state.counters["frames_per_s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MdecDecodeFrame)->Arg(3)->ArgName("depth15");
BENCHMARK(BM_MdecDecodeFrame)->Arg(2)->ArgName("depth24");

} // namespace
