#include "gpu/renderer.h"
#include "gpu/sw/sw_renderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uint16_t> s_vram(1024 * 512);

void fresh_renderer() {
  gr_use_table(&SW_BACKEND);
  gr_set_scale(1);
  gr_init(s_vram.data());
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

// A 256 x 256 4-bit sprite at 1x through the renderer table: nearest fetch
// through the CLUT, modulation and the pixel rule.
void BM_SwTextured4BitSprite256(benchmark::State &state) {
  fresh_renderer();
  for (size_t i = 0; i < s_vram.size(); ++i) s_vram[i] = uint16_t(i * 2654435761u >> 7);
  gr_set_color_modulation(128, 96, 200, 0);
  for (auto _ : state) {
    gr_draw_textured_rect(320, 256, 256, 256, 0, 0, 0, 480, 0);
    benchmark::ClobberMemory();
  }
  count_pixels(state, 256 * 256);
}
BENCHMARK(BM_SwTextured4BitSprite256);

// A 320 x 240 screen tiled with 16 x 16 gouraud-textured quads (two
// triangles each, 4-bit texture) at the internal scale given. Mpx/s counts
// the pixels of every pass: 320 x 240 at 1x plus 640 x 480 at scale 2.
void BM_SwGouraudTexturedScreen(benchmark::State &state) {
  const int scale = int(state.range(0));
  fresh_renderer();
  gr_set_scale(scale);
  for (size_t i = 0; i < s_vram.size(); ++i) s_vram[i] = uint16_t(i * 2654435761u >> 7);
  for (auto _ : state) {
    for (int y = 0; y < 240; y += 16)
      for (int x = 0; x < 320; x += 16) {
        const uint32_t c0 = 0x808080u + uint32_t(x / 4), c1 = 0x40C0FFu, c2 = 0xFF8040u,
                       c3 = 0x20FF20u + uint32_t(y << 8);
        gr_draw_shaded_textured_triangle(x, y, 0, 0, c0, x + 16, y, 63, 0, c1, x, y + 16, 0, 63, c2,
                                         0, 480, 512 / 64, 0);
        gr_draw_shaded_textured_triangle(x + 16, y, 63, 0, c1, x, y + 16, 0, 63, c2, x + 16, y + 16,
                                         63, 63, c3, 0, 480, 512 / 64, 0);
      }
    benchmark::ClobberMemory();
  }
  count_pixels(state, 320 * 240 * (scale > 1 ? 1 + scale * scale : 1));
  gr_set_scale(1);
}
BENCHMARK(BM_SwGouraudTexturedScreen)->Arg(1)->Arg(2);

} // namespace
