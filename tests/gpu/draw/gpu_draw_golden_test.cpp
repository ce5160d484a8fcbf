// End to end: a GP0 stream drawing a small scene through the command
// processor and the software rasteriser, read back as the displayed picture
// and compared with tests/gpu/sw/golden/gp0_scene.png.
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"
#include "gpu/renderer.h"
#include "tests/gpu/draw/gpu_draw_fixture.h"
#include "tests/gpu/sw/sw_golden.h"

#include <vector>

namespace {

constexpr u32 rgb(u32 r, u32 g, u32 b) { return b << 16 | g << 8 | r; }
u32 op(u32 opcode, u32 colour = 0) { return opcode << 24 | colour; }

class Gp0Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    gr_use_table(&SW_BACKEND);
    gpu_init();
    gpu_set_screen_kind(0);
  }
  void TearDown() override { gr_use_table(nullptr); }
  static void gp0(std::initializer_list<u32> words) {
    for (u32 w : words) gpu_write_gp0(w);
  }
};

// A 16 x 16 15-bit texture at (640, 0): a checker of two colours with a
// see-through (0) corner.
void upload_texture() {
  gpu_write_gp0(0xA0000000u);
  gpu_write_gp0(xy(640, 0));
  gpu_write_gp0(16u << 16 | 16u);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; x += 2) {
      u32 pair = 0;
      for (int k = 0; k < 2; ++k) {
        const int u = x + k;
        u32 c = ((u / 4 + y / 4) & 1) ? 0x7E0u | 31u : 0x7C00u | 8u << 5;
        if (u < 4 && y < 4) c = 0;
        pair |= c << (16 * k);
      }
      gpu_write_gp0(pair);
    }
}

TEST_F(Gp0Scene, MatchesGolden) {
  // A 320 x 240 display at VRAM (0, 0), switched on.
  gpu_write_gp1(0x08000001u);
  gpu_write_gp1(0x06000000u | 0xC60u << 12 | 0x260u);
  gpu_write_gp1(0x07000000u | 256u << 10 | 16u);
  gpu_write_gp1(0x05000000u);
  gpu_write_gp1(0x03000000u);
  upload_texture();
  constexpr u32 kPage15 = 10u | 2u << 7; // x 640, 15-bit
  gp0({op(0xE1, kPage15), op(0xE3), op(0xE4, 239u << 10 | 319u), op(0xE5)});
  gp0({op(0x02, rgb(16, 24, 64)), 0, 240u << 16 | 320u});

  // Triangles: flat and gouraud.
  gp0({op(0x20, rgb(255, 96, 32)), xy(10, 10), xy(70, 20), xy(25, 70)});
  gp0({op(0x30, rgb(255, 0, 0)), xy(80, 10), rgb(0, 255, 0), xy(150, 30), rgb(0, 0, 255),
       xy(95, 80)});
  // Quads: gouraud, and a semi-transparent (additive) upright mono quad over it.
  gp0({op(0x38, rgb(255, 255, 0)), xy(160, 10), rgb(0, 255, 255), xy(230, 10), rgb(255, 0, 255),
       xy(160, 70), rgb(32, 32, 32), xy(230, 70)});
  gp0({op(0xE1, kPage15 | 1u << 5)});
  gp0({op(0x2A, rgb(0, 0, 160)), xy(200, 40), xy(260, 40), xy(200, 90), xy(260, 90)});
  gp0({op(0xE1, kPage15)});

  // Textured quads: a sprite 1:1, one stretched and mirrored, one rotated.
  // Texture words: U, V, and the page in the upper half of the second one.
  const u32 page = kPage15 << 16;
  gp0({op(0x2C, rgb(128, 128, 128)), xy(240, 100), 0x0000u, xy(256, 100), page | 0x0010u,
       xy(240, 116), 0x1000u, xy(256, 116), 0x1010u});
  gp0({op(0x2D, rgb(128, 128, 128)), xy(300, 100), 0x0000u, xy(268, 100), page | 0x0010u,
       xy(300, 132), 0x1000u, xy(268, 132), 0x1010u});
  gp0({op(0x2C, rgb(200, 120, 255)), xy(20, 110), 0x0000u, xy(60, 95), page | 0x000Fu,
       xy(35, 150), 0x0F00u, xy(75, 135), 0x0F0Fu});
  // Shaded textured triangle, textured rectangle and sprites.
  gp0({op(0x34, rgb(255, 64, 64)), xy(90, 100), 0x0000u, rgb(64, 255, 64), xy(150, 100),
       page | 0x000Fu, rgb(64, 64, 255), xy(90, 160), 0x0F00u});
  gp0({op(0x64, rgb(128, 128, 128)), xy(160, 110), 0x0000u, 24u << 16 | 40u});
  gp0({op(0x74, rgb(255, 255, 255)), xy(210, 110), 0x0404u});
  gp0({op(0x7C, rgb(96, 96, 96)), xy(210, 122), 0x0000u});

  // A moved origin for the rest: lines, a polyline, dots and flat sprites.
  gp0({op(0xE5, (2u & 0x7FF) << 11 | 4u)});
  for (int k = 0; k <= 6; ++k)
    gp0({op(0x40, rgb(255, 255 - 40 * k, 40 * k)), xy(60, 230), xy(20 + 13 * k, 175)});
  gp0({op(0x50, rgb(255, 0, 0)), xy(100, 180), rgb(0, 255, 255), xy(200, 230)});
  gp0({op(0x48, rgb(64, 255, 64)), xy(220, 180), xy(300, 190), xy(280, 230), xy(230, 220),
       xy(220, 180), 0x55555555u});
  for (int k = 0; k < 8; ++k) gp0({op(0x68, rgb(255, 255, 255)), xy(120 + 4 * k, 170)});
  gp0({op(0x70, rgb(255, 128, 0)), xy(170, 165)});
  gp0({op(0x78, rgb(0, 128, 255)), xy(182, 160)});
  // A primitive wholly outside the draw area leaves no trace.
  gp0({op(0x20, rgb(255, 255, 255)), xy(400, 10), xy(450, 10), xy(420, 60)});

  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  ASSERT_EQ(info.width, 320);
  ASSERT_EQ(info.height, 240);
  std::vector<uint32_t> px(320 * 240);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x)
      px[size_t(y) * 320 + size_t(x)] = gpu_display_pixel_argb(&info, (u32)x, (u32)y);
  EXPECT_TRUE(psx_test::matches_golden("gp0_scene", px.data(), 320, 240));
}

} // namespace
