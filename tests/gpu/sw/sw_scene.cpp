#include "tests/gpu/sw/sw_scene.h"

#include "gpu/renderer.h"

#include <cstdint>

namespace psx_test {

namespace {

constexpr int kDepth4 = 0 << 7, kDepth8 = 1 << 7, kDepth15 = 2 << 7;
// Texture pages: 4-bit at column 512, 8-bit at 576, 15-bit at 640.
constexpr int kPage4 = 8, kPage8 = 9, kPage15 = 10;
constexpr int kClutY = 480;

uint16_t rgb(int r, int g, int b) { return uint16_t(r | g << 5 | b << 10); }
// A 24-bit colour from 5-bit channels, each widened to 8 bits.
uint32_t rgb24(int r, int g, int b) {
  const auto w = [](int c) { return uint32_t(c << 3 | c >> 2); };
  return w(r) | w(g) << 8 | w(b) << 16;
}

} // namespace

void scene_make_textures() {
  // 4-bit: diagonal stripes of 15 colours, index 0 (transparent) every
  // 16th stripe.
  for (int v = 0; v < 64; ++v)
    for (int c = 0; c < 16; ++c) {
      uint16_t w = 0;
      for (int n = 0; n < 4; ++n) w |= uint16_t((((c * 4 + n + v) / 3) & 15) << (4 * n));
      gr_vram_write(512 + c, v, w);
    }
  for (int i = 1; i < 16; ++i) gr_vram_write(512 + i, kClutY, rgb(31 - 2 * i, 2 * i, 16 + i));
  // 8-bit: rings of a 256-entry palette.
  for (int v = 0; v < 64; ++v)
    for (int c = 0; c < 32; ++c) {
      const int u = 2 * c, du = u - 32, dv = v - 32, du1 = u + 1 - 32;
      const int i0 = (du * du + dv * dv) / 8 & 255, i1 = (du1 * du1 + dv * dv) / 8 & 255;
      gr_vram_write(576 + c, v, uint16_t(i0 | i1 << 8));
    }
  for (int i = 0; i < 256; ++i)
    gr_vram_write(512 + i, kClutY + 1, rgb(i & 31, (i * 3) & 31, 31 - (i & 31)) | 0x0001);
  // 15-bit: a gradient with a checker of semi-transparent (bit 15) texels.
  for (int v = 0; v < 64; ++v)
    for (int u = 0; u < 64; ++u) {
      const uint16_t semi = ((u / 8 + v / 8) & 1) ? 0x8000 : 0;
      gr_vram_write(640 + u, v, uint16_t(rgb(u / 2, v / 2, 31 - u / 4) | semi));
    }
}

void scene_draw() {
  gr_fill_rect(0, 0, 320, 240, rgb(2, 3, 8));
  gr_set_semi_transparency(0, 0);
  gr_set_color_modulation(128, 128, 128, 0);

  // Flat and gouraud triangles, one gouraud quad.
  gr_draw_flat_triangle(10, 10, 70, 20, 25, 70, rgb(31, 8, 4));
  gr_draw_gouraud_triangle(80, 10, rgb24(31, 0, 0), 150, 30, rgb24(0, 31, 0), 95, 80,
                           rgb24(0, 0, 31));
  gr_draw_gouraud_triangle(160, 10, rgb24(31, 31, 0), 230, 10, rgb24(0, 31, 31), 160, 60,
                           rgb24(31, 0, 31));
  gr_draw_gouraud_triangle(230, 10, rgb24(0, 31, 31), 160, 60, rgb24(31, 0, 31), 230, 60,
                           rgb24(4, 4, 4));

  // Textured quads in the three depths; the 8-bit one modulated, the
  // 15-bit one shaded per vertex.
  gr_draw_textured_triangle(240, 10, 0, 0, 310, 10, 63, 0, 240, 70, 0, 63, 512, kClutY,
                            kDepth4 | kPage4);
  gr_draw_textured_triangle(310, 10, 63, 0, 240, 70, 0, 63, 310, 70, 63, 63, 512, kClutY,
                            kDepth4 | kPage4);
  gr_set_color_modulation(200, 100, 255, 0);
  gr_draw_textured_triangle(12, 90, 0, 0, 80, 84, 63, 0, 20, 150, 0, 63, 512, kClutY + 1,
                            kDepth8 | kPage8);
  gr_draw_textured_triangle(80, 84, 63, 0, 20, 150, 0, 63, 86, 156, 63, 63, 512, kClutY + 1,
                            kDepth8 | kPage8);
  gr_draw_shaded_textured_triangle(100, 90, 0, 0, 0xFFFFFF, 170, 90, 63, 0, 0x2020FF, 100, 150, 0,
                                   63, 0x20FF20, 512, kClutY, kDepth15 | kPage15, 0);
  gr_draw_shaded_textured_triangle(170, 90, 63, 0, 0x2020FF, 100, 150, 0, 63, 0x20FF20, 170, 150,
                                   63, 63, 0xFF2020, 512, kClutY, kDepth15 | kPage15, 0);
  // A perspective-correct textured triangle with sub-pixel vertices.
  gr_set_color_modulation(128, 128, 128, 0);
  gr_set_precise_triangle(1, 180 * 65536 + 21000, 90 * 65536 + 40000, 230 * 65536 + 9000,
                          96 * 65536, 186 * 65536 + 50000, 150 * 65536 + 30000);
  gr_set_perspective_triangle(1, 1.0f, 0.35f, 0.8f);
  gr_draw_textured_triangle(180, 90, 0, 0, 230, 96, 63, 0, 186, 150, 0, 63, 512, kClutY,
                            kDepth4 | kPage4);

  // Semi-transparency: the four modes over the scene, untextured and
  // textured (only the bit-15 texels of the checker blend).
  for (int mode = 0; mode < 4; ++mode) {
    gr_set_semi_transparency(1, mode);
    gr_draw_flat_rect(240 + 18 * mode, 60, 14, 40, rgb(31, 31, 8));
    gr_draw_gouraud_triangle(240, 100 + 12 * mode, rgb24(31, 0, 0), 315, 104 + 12 * mode,
                             rgb24(0, 0, 31), 250, 112 + 12 * mode, rgb24(0, 31, 0));
  }
  gr_set_semi_transparency(1, 1);
  gr_draw_textured_rect(30, 40, 64, 32, 0, 0, 0, 0, kDepth15 | kPage15);
  gr_set_semi_transparency(0, 0);

  // Sprites: 4-bit at 1:1, 8-bit crossing the 256 edge of u, a 15-bit
  // span stretched and mirrored, and one with bilinear filtering.
  gr_draw_textured_rect(10, 166, 48, 48, 8, 4, 512, kClutY, kDepth4 | kPage4);
  gr_set_color_modulation(255, 255, 255, 0);
  gr_draw_textured_rect(64, 166, 40, 32, 232, 16, 512, kClutY + 1, kDepth8 | kPage8);
  gr_set_color_modulation(128, 128, 128, 1);
  gr_draw_textured_rect_scaled(110, 166, 60, 40, 63, 0, 0, 63, 512, kClutY, kDepth15 | kPage15);
  gr_set_texture_filter(1);
  gr_draw_textured_rect_scaled(176, 166, 48, 48, 8, 8, 24, 24, 512, kClutY, kDepth15 | kPage15);
  gr_set_texture_filter(0);

  // Lines: a fan of one-colour lines, shaded lines and a closed polyline
  // of shared end points.
  for (int k = 0; k <= 8; ++k) gr_draw_line(260, 230, 232 + 7 * k, 150, rgb(31, 31 - 3 * k, 3 * k));
  gr_draw_shaded_line(230, 218, rgb24(31, 0, 0), 316, 236, rgb24(0, 31, 31));
  gr_draw_shaded_line(10, 222, rgb24(0, 0, 31), 220, 222, rgb24(31, 31, 0));
  const int px[] = {110, 150, 170, 130, 110}, py[] = {212, 208, 234, 236, 212};
  for (int i = 0; i < 4; ++i) gr_draw_line(px[i], py[i], px[i + 1], py[i + 1], rgb(8, 31, 8));
  // Clipped by the drawing area: the lower right is left out.
  gr_set_draw_area(0, 0, 300, 228);
  gr_draw_flat_triangle(280, 200, 330, 215, 290, 250, rgb(31, 20, 0));
  gr_set_draw_area(0, 0, 1023, 511);
}

} // namespace psx_test
