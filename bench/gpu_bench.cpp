// The software rasteriser: block operations, and every primitive kind
// against the console's fill rate in one table.
#include "gpu/renderer.h"
#include "gpu/sw/sw.h"
#include "gpu/sw/sw_state.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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

// The console fills about 33 million pixels a second.
constexpr double kConsoleFill = 33e6;
constexpr int kScreenW = 320, kScreenH = 240;
constexpr int kPage4 = 8, kPage8 = 9 | 1 << 7, kPage15 = 10 | 2 << 7; // at x 512, 576, 640
constexpr int kClutY = 480;

// Textures with no transparent texel: 4- and 8-bit pages over their CLUTs,
// a 15-bit page, half of its texels and CLUT entries semi-transparent.
void make_textures() {
  uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int v = 0; v < 256; ++v)
    for (int u = 512; u < 768; ++u) s_vram[size_t(v) * 1024 + size_t(u)] = uint16_t(next() >> 16);
  for (int u = 640; u < 768; ++u)
    for (int v = 0; v < 256; ++v) s_vram[size_t(v) * 1024 + size_t(u)] |= 1;
  for (int i = 0; i < 256; ++i)
    s_vram[size_t(kClutY) * 1024 + size_t(i)] = uint16_t((next() >> 16) | 1);
}

// One screen of a primitive kind: every pixel of the 320 x 240 area once.
struct Kind {
  const char *name;
  void (*screen)();
};

template <class F> void tiles(int size, F draw) {
  for (int y = 0; y < kScreenH; y += size)
    for (int x = 0; x < kScreenW; x += size) draw(x, y, x + size, y + size);
}

uint32_t shade(int x, int y) {
  return uint32_t(0x404040 + x / 2 + (y / 2 << 8) + (x + y) * 256 * 256 / 4);
}

// Quads of 16 x 16 (or the whole screen) split like the GP0 processor
// splits them: triangle A
// (x0, y0), (x1, y0), (x0, y1), triangle B (x0, y1), (x1, y0), (x1, y1).
template <int Page, int Shaded> void textured_tris() {
  gr_set_color_modulation(200, 100, 255, 0);
  tiles(16, [](int x0, int y0, int x1, int y1) {
    if (Shaded) {
      gr_draw_shaded_textured_triangle(x0, y0, 0, 0, shade(x0, y0), x1, y0, 63, 0, shade(x1, y0),
                                       x0, y1, 0, 63, shade(x0, y1), 0, kClutY, Page, 0);
      gr_draw_shaded_textured_triangle(x0, y1, 0, 63, shade(x0, y1), x1, y0, 63, 0, shade(x1, y0),
                                       x1, y1, 63, 63, shade(x1, y1), 0, kClutY, Page, 0);
    } else {
      gr_draw_textured_triangle(x0, y0, 0, 0, x1, y0, 63, 0, x0, y1, 0, 63, 0, kClutY, Page);
      gr_draw_textured_triangle(x0, y1, 0, 63, x1, y0, 63, 0, x1, y1, 63, 63, 0, kClutY, Page);
    }
  });
}

const Kind kKinds[] = {
    {"flat triangles",
     [] {
       tiles(16, [](int x0, int y0, int x1, int y1) {
         gr_draw_flat_triangle(x0, y0, x1, y0, x0, y1, 0x1234);
         gr_draw_flat_triangle(x0, y1, x1, y0, x1, y1, 0x4321);
       });
     }},
    {"gouraud triangles",
     [] {
       tiles(16, [](int x0, int y0, int x1, int y1) {
         gr_draw_gouraud_triangle(x0, y0, shade(x0, y0), x1, y0, shade(x1, y0), x0, y1,
                                  shade(x0, y1));
         gr_draw_gouraud_triangle(x0, y1, shade(x0, y1), x1, y0, shade(x1, y0), x1, y1,
                                  shade(x1, y1));
       });
     }},
    {"textured triangles, 4-bit", textured_tris<kPage4, 0>},
    {"gouraud-textured, 4-bit", textured_tris<kPage4, 1>},
    {"gouraud-textured, 4-bit, 2 per screen",
     [] {
       gr_draw_shaded_textured_triangle(0, 0, 0, 0, shade(0, 0), kScreenW, 0, 255, 0,
                                        shade(kScreenW, 0), 0, kScreenH, 0, 255, shade(0, kScreenH),
                                        0, kClutY, kPage4, 0);
       gr_draw_shaded_textured_triangle(0, kScreenH, 0, 255, shade(0, kScreenH), kScreenW, 0, 255,
                                        0, shade(kScreenW, 0), kScreenW, kScreenH, 255, 255,
                                        shade(kScreenW, kScreenH), 0, kClutY, kPage4, 0);
     }},
    {"gouraud-textured, 8-bit", textured_tris<kPage8, 1>},
    {"gouraud-textured, 15-bit", textured_tris<kPage15, 1>},
    {"gouraud-textured, 15-bit, blended",
     [] {
       gr_set_semi_transparency(1, 0);
       textured_tris<kPage15, 1>();
       gr_set_semi_transparency(0, 0);
     }},
    {"flat rectangles 32x32",
     [] {
       tiles(32, [](int x0, int y0, int, int) { gr_draw_flat_rect(x0, y0, 32, 32, 0x2345); });
     }},
    {"flat rectangles, blended",
     [] {
       gr_set_semi_transparency(1, 1);
       tiles(32, [](int x0, int y0, int, int) { gr_draw_flat_rect(x0, y0, 32, 32, 0x0842); });
       gr_set_semi_transparency(0, 0);
     }},
    {"sprites 16x16, 4-bit",
     [] {
       gr_set_color_modulation(200, 100, 255, 0);
       tiles(16, [](int x0, int y0, int, int) {
         gr_draw_textured_rect(x0, y0, 16, 16, x0 & 63, y0 & 63, 0, kClutY, kPage4);
       });
     }},
    {"sprites 16x16, 15-bit, raw",
     [] {
       gr_set_color_modulation(128, 128, 128, 1);
       tiles(16, [](int x0, int y0, int, int) {
         gr_draw_textured_rect(x0, y0, 16, 16, x0 & 127, y0 & 127, 0, kClutY, kPage15);
       });
     }},
};
constexpr int kKindCount = int(sizeof kKinds / sizeof kKinds[0]);

// The same-run reference: a plain copy of a screen's pixels, timed in the
// same rounds, so a loaded machine moves it as it moves the kinds.
std::vector<uint16_t> s_copy_from(kScreenW * kScreenH, 0x1234), s_copy_to(kScreenW * kScreenH);
const Kind kReference = {"reference: copy of 320 x 240 pixels", [] {
                           std::memcpy(s_copy_to.data(), s_copy_from.data(), s_copy_to.size() * 2);
                           benchmark::ClobberMemory();
                         }};

// Pixels one screen of the kind writes in the 1x VRAM and in the scaled
// buffer: drawn with the mask bit set over a cleared screen.
void pixels_written(const Kind &k, long out[2]) {
  sw_fill_rect(0, 0, kScreenW, kScreenH, 0);
  gr_set_mask_bits(1, 0);
  k.screen();
  gr_set_mask_bits(0, 0);
  out[0] = out[1] = 0;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) out[0] += s_vram[size_t(y) * 1024 + size_t(x)] >> 15;
  const int s = g_scale;
  for (int y = 0; y < kScreenH * s && g_hr; ++y)
    for (int x = 0; x < kScreenW * s; ++x)
      out[1] += g_hr[size_t(y) * size_t(g_hr_w) + size_t(x)] >> 15;
}

// The thread's processor time: on a shared machine it counts what this
// thread did, not the time others held the processor.
double cpu_seconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Seconds per screen: the best of rounds that interleave the kinds and,
// last, the reference.
void measure(double best[kKindCount + 1]) {
  for (int i = 0; i <= kKindCount; ++i) best[i] = 1e9;
  for (int round = 0; round < 7; ++round)
    for (int i = 0; i <= kKindCount; ++i) {
      const Kind &k = i < kKindCount ? kKinds[i] : kReference;
      int n = 0;
      const double start = cpu_seconds();
      double elapsed = 0;
      do {
        k.screen();
        ++n;
        elapsed = cpu_seconds() - start;
      } while (elapsed < 0.02);
      best[i] = std::min(best[i], elapsed / n);
    }
}

// One table: each kind at scales 1 and 2, in 1x pixels per second and as a
// multiple of the console's fill. Run with --benchmark_filter=SwRasterTable.
void BM_SwRasterTable(benchmark::State &state) {
  fresh_renderer();
  make_textures();
  double secs[2][kKindCount + 1];
  long drawn[2][kKindCount][2];
  for (int si = 0; si < 2; ++si) {
    gr_set_scale(si + 1);
    for (int i = 0; i < kKindCount; ++i) pixels_written(kKinds[i], drawn[si][i]);
    measure(secs[si]);
  }
  gr_set_scale(1);
  for (auto _ : state) benchmark::DoNotOptimize(secs);
  std::printf("\nSoftware rasteriser: one 320 x 240 screen of each kind, 1x pixels per second\n"
              "against the console's fill of 33 M/s (scale 2 also draws the 640 x 480 copy);\n"
              "\"of copy\": the kind's time at scale 1 against a plain copy of as many pixels\n"
              "timed in the same rounds (the reference's row).\n");
  std::printf("%-36s %14s %8s %8s %14s %8s  %s\n", "kind", "scale 1", "ratio", "of copy", "scale 2", "ratio",
              "pixels checked");
  bool all_ok = true;
  for (int i = 0; i < kKindCount; ++i) {
    const long want = kScreenW * kScreenH;
    const bool ok = drawn[0][i][0] == want && drawn[0][i][1] == 0 && drawn[1][i][0] == want &&
                    drawn[1][i][1] == 4 * want;
    all_ok = all_ok && ok;
    const double r1 = kScreenW * kScreenH / secs[0][i], r2 = kScreenW * kScreenH / secs[1][i];
    std::printf("%-36s %10.1f M/s %7.1fx %7.1fx %10.1f M/s %7.1fx  %s\n", kKinds[i].name, r1 / 1e6,
                r1 / kConsoleFill, secs[0][i] / secs[0][kKindCount], r2 / 1e6, r2 / kConsoleFill,
                ok ? "76,800 and 307,200" : "WRONG COUNT");
  }
  const double ref = kScreenW * kScreenH / secs[0][kKindCount];
  std::printf("%-36s %10.1f M/s %7.1fx %7.1fx\n", kReference.name, ref / 1e6, ref / kConsoleFill, 1.0);
  if (!all_ok) state.SkipWithError("a kind did not write every pixel of the screen once");
}
BENCHMARK(BM_SwRasterTable)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
