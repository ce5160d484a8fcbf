#include "gpu/sw/sw_renderer.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_texture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uint16_t> s_vram(1024 * 512);

void fresh_renderer() {
  sw_renderer_set_scale(1);
  sw_renderer_init(s_vram.data());
}

void count_pixels(benchmark::State &state, int per_iteration) {
  state.counters["Mpx/s"] = benchmark::Counter(double(state.iterations()) * per_iteration / 1e6,
                                               benchmark::Counter::kIsRate);
}

void BM_SwFill320x240(benchmark::State &state) {
  fresh_renderer();
  for (auto _ : state) {
    sw_fill_rect(0, 0, 320, 240, 0x1234);
    benchmark::ClobberMemory();
  }
  count_pixels(state, 320 * 240);
}
BENCHMARK(BM_SwFill320x240);

void BM_SwCopy256x256(benchmark::State &state) {
  fresh_renderer();
  for (size_t i = 0; i < s_vram.size(); ++i) s_vram[i] = uint16_t(i);
  for (auto _ : state) {
    sw_copy_rect(0, 0, 512, 256, 256, 256);
    benchmark::ClobberMemory();
  }
  count_pixels(state, 256 * 256);
}
BENCHMARK(BM_SwCopy256x256);

// The per-pixel work of a 256 x 256 4-bit sprite at 1x: nearest fetch
// through the CLUT, modulation and the pixel rule.
void BM_SwTextured4BitSprite256(benchmark::State &state) {
  fresh_renderer();
  for (size_t i = 0; i < s_vram.size(); ++i) s_vram[i] = uint16_t(i * 2654435761u >> 7);
  const RasterTarget t = sw_target_1x();
  sw_set_color_modulation(128, 96, 200, 0);
  for (auto _ : state) {
    for (int i = 0; i < 256; ++i)
      for (int j = 0; j < 256; ++j)
        put_textured(&t, 320 + j, 256 + i, texel_fetch(j, i, 0, 0, 480), g_mod_r, g_mod_g, g_mod_b,
                     g_raw_texture);
    benchmark::ClobberMemory();
  }
  count_pixels(state, 256 * 256);
}
BENCHMARK(BM_SwTextured4BitSprite256);

} // namespace
