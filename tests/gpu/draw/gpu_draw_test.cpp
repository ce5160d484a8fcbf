// GP0 drawing commands: what reaches the renderer, with which values.
#include "tests/gpu/draw/gpu_draw_fixture.h"

#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "gpu/ws/ws.h"

#include <array>

namespace {

using Draw = GpuDrawTest;

constexpr u32 kWhite = 0x00FFFFFFu;           // rgb555 0x7FFF
constexpr u32 kClut = 480u << 6 | 512u / 16;  // CLUT at (512, 480)
constexpr u32 kPage = 8u | 1u << 5 | 2u << 7; // x 8, semi mode 1, 15-bit

GrCall call(const char *op, std::initializer_list<int> args) { return GrCall{op, args}; }

TEST_F(Draw, TrianglesOverTheSizeLimitAreDropped) {
  struct Case {
    int x0, x1, y2;
    bool drawn;
  } cases[] = {
      {-512, 512, 100, false}, // X span 1024
      {-512, 511, 100, true},
      {0, 10, 511, true},
      {0, 10, 512, false}, // Y span 512
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << ".." << c.x1 << " y " << c.y2);
    gpu_init();
    open_draw_area();
    forget_draws();
    gp0({0x20000000u | kWhite, xy(c.x0, 0), xy(c.x1, 0), xy(0, c.y2)});
    EXPECT_EQ(draws().size(), c.drawn ? 1u : 0u);
  }
}

TEST_F(Draw, AQuadDrawsOnlyTheTriangleThatFits) {
  open_draw_area();
  // A = (P0, P1, P2) spans 1024 in X; B = (P2, P1, P3) does not.
  gp0({0x28000000u | kWhite, xy(-512, 0), xy(100, 0), xy(512, 50), xy(300, 50)});
  EXPECT_EQ(draws(),
            std::vector<GrCall>{call("draw_flat_triangle", {512, 50, 100, 0, 300, 50, 0x7FFF})});
  forget_draws();
  // And the other way round: B spans 1024, only A is drawn.
  gp0({0x28000000u | kWhite, xy(0, 0), xy(100, 0), xy(50, 50), xy(-974, 50)});
  EXPECT_EQ(draws(),
            std::vector<GrCall>{call("draw_flat_triangle", {0, 0, 100, 0, 50, 50, 0x7FFF})});
}

// A textured quad whose corners and texture corners line up.
void textured_quad(int x0, int x1, int y0, int y1) {
  for (u32 w : {0x2C808080u, xy(x0, y0), uv(0, 0, kClut), xy(x1, y0), uv(16, 0, kPage), xy(x0, y1),
                uv(0, 16), xy(x1, y1), uv(16, 16)})
    gpu_write_gp0(w);
}

TEST_F(Draw, TexturedQuadsLaidOutAsSpritesAreStillTwoTriangles) {
  open_draw_area();
  // One texel per pixel, stretched, and mirrored (left and right swapped).
  for (const auto [x0, x1, y1] : {std::array{10, 26, 36}, {10, 42, 52}, {26, 10, 36}}) {
    SCOPED_TRACE(testing::Message() << x0 << ".." << x1);
    forget_draws();
    textured_quad(x0, x1, 20, y1);
    EXPECT_EQ(draws(), (std::vector<GrCall>{
                           call("set_color_modulation", {128, 128, 128, 0}),
                           call("draw_textured_triangle",
                                {x0, 20, 0, 0, x1, 20, 16, 0, x0, y1, 0, 16, 512, 480, (int)kPage}),
                           call("draw_textured_triangle", {x0, y1, 0, 16, x1, 20, 16, 0, x1, y1, 16,
                                                           16, 512, 480, (int)kPage}),
                       }));
  }
  // The page went into the draw mode.
  EXPECT_EQ(gpu_read_gpustat() & 0x1FFu, kPage);
}

// A textured quad that maps one texel per pixel draws what the sprite of
// its texels draws, at every internal scale; a stretched one rounds to the
// nearest texel where a stretched sprite would truncate.
TEST_F(Draw, ATexturedQuadOneTexelPerPixelEqualsItsSprite) {
  open_draw_area();
  const auto texel = [](int u, int v) { return (u16)(((u * 37 + v * 101) & 0x7FFF) | 1); };
  for (int v = 0; v < 32; ++v)
    for (int u = 0; u < 32; ++u) g_gpu_vram[(size_t)v * 1024 + 512 + u] = texel(u, v);
  const auto quad = [](int x, int w) {
    gp0({0x2D808080u, xy(x, 300), uv(0, 0, kClut), xy(x + w, 300), uv(16, 0, kPage), xy(x, 300 + w),
         uv(0, 16), xy(x + w, 300 + w), uv(16, 16)});
  };
  // The picture of a 16 x 16 area at the internal scale.
  const auto picture = [](int x, int scale) {
    std::vector<uint32_t> px(size_t(16 * scale) * size_t(16 * scale));
    gr_render_display_hires(px.data(), 16 * scale * 4, x, 300, 16, 16);
    return px;
  };
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    gr_set_scale(scale);
    ASSERT_EQ(gr_scale(), scale);
    quad(100, 16);
    gp0({0xE1000000u | kPage, 0x65808080u, xy(140, 300), uv(0, 0, kClut), 16u << 16 | 16u});
    EXPECT_EQ(picture(100, scale), picture(140, scale));
    EXPECT_EQ(vram(115, 315), texel(15, 15));
  }
  gr_set_scale(1);
  // Twice the size: u 0.5 at the second column rounds to texel 1.
  quad(200, 32);
  EXPECT_EQ(vram(200, 300), texel(0, 0));
  EXPECT_EQ(vram(201, 300), texel(1, 0));
  EXPECT_EQ(vram(203, 301), texel(2, 1));
}

TEST_F(Draw, ATexturedQuadThatIsNoSpriteIsTwoTriangles) {
  open_draw_area();
  // A skewed top edge.
  gp0({0x2D808080u, xy(10, 20), uv(0, 0, kClut), xy(26, 22), uv(16, 0, kPage), xy(10, 36),
       uv(0, 16), xy(26, 36), uv(16, 16)});
  const auto d = draws();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0], call("set_color_modulation", {128, 128, 128, 1}));
  EXPECT_EQ(d[1], call("draw_textured_triangle",
                       {10, 20, 0, 0, 26, 22, 16, 0, 10, 36, 0, 16, 512, 480, (int)kPage}));
  EXPECT_EQ(d[2], call("draw_textured_triangle",
                       {10, 36, 0, 16, 26, 22, 16, 0, 26, 36, 16, 16, 512, 480, (int)kPage}));
}

TEST_F(Draw, ATexturedTriangleOverTheLimitStillSetsThePage) {
  open_draw_area();
  gp0({0x24808080u, xy(-512, 0), uv(0, 0, kClut), xy(512, 0), uv(0, 0, kPage), xy(0, 9), uv(0, 0)});
  EXPECT_TRUE(draws().empty());
  EXPECT_EQ(gpu_read_gpustat() & 0x1FFu, kPage);
  EXPECT_EQ(g_gpu.semi_transparency, 1);
}

TEST_F(Draw, OnlySemiTransparentUprightMonoQuadsBecomeOneRectangle) {
  open_draw_area();
  gp0({0xE5000000u | 7u << 11 | 5u}); // offset (5, 7)
  for (const bool semi : {true, false}) {
    SCOPED_TRACE(semi ? "semi-transparent" : "opaque");
    forget_draws();
    forget_calls();
    gp0({(semi ? 0x2A000000u : 0x28000000u) | 0x0000F8u, xy(10, 10), xy(50, 10), xy(10, 40),
         xy(50, 40)});
    const std::vector<GrCall> rect{call("draw_flat_rect", {15, 17, 40, 30, 0x1F})};
    const std::vector<GrCall> tris{call("draw_flat_triangle", {15, 17, 55, 17, 15, 47, 0x1F}),
                                   call("draw_flat_triangle", {15, 47, 55, 17, 55, 47, 0x1F})};
    EXPECT_EQ(draws(), semi ? rect : tris);
    EXPECT_EQ(calls("set_semi_transparency"),
              std::vector<GrCall>{call("set_semi_transparency", {semi ? 1 : 0, 0})});
  }
  // A rotated square is not upright: two triangles even when semi-transparent.
  forget_draws();
  gp0({0x2A0000F8u, xy(30, 0), xy(60, 30), xy(0, 30), xy(30, 60)});
  ASSERT_EQ(draws().size(), 2u);
  EXPECT_EQ(draws()[0].op, "draw_flat_triangle");
  EXPECT_EQ(draws()[1].op, "draw_flat_triangle");
}

TEST_F(Draw, AFullScreenMonoQuadIsARectangleWhateverTheDrawArea) {
  // Draw area far from the picture; the display is 256 x 240 after a reset.
  gp0({0xE3000000u | 600u, 0xE4000000u | 100u << 10 | 700u, 0xE5000000u | 3u});
  gp0({0x28000000u | kWhite, xy(0, 0), xy(256, 0), xy(0, 240), xy(256, 240)});
  EXPECT_EQ(draws(), std::vector<GrCall>{call("draw_flat_rect", {3, 0, 256, 240, 0x7FFF})});
  // Short of the right edge it is an ordinary quad, and the draw area drops it.
  forget_draws();
  gp0({0x28000000u | kWhite, xy(0, 0), xy(255, 0), xy(0, 240), xy(255, 240)});
  EXPECT_TRUE(draws().empty());
}

TEST_F(Draw, ShadedAndTexturedTrianglesCarryTheirColours) {
  open_draw_area();
  gp0({0x300000FCu, xy(0, 0), 0x00FC00u, xy(20, 0), 0xFC0000u, xy(0, 20)});
  gp0({0x35102030u, xy(0, 0), uv(1, 2, kClut), 0x405060u, xy(20, 0), uv(3, 4, kPage), 0x708090u,
       xy(0, 20), uv(5, 6)});
  EXPECT_EQ(
      draws(),
      (std::vector<GrCall>{
          call("draw_gouraud_triangle", {0, 0, 0xFC, 20, 0, 0xFC00, 0, 20, 0xFC0000}),
          call("draw_shaded_textured_triangle", {0, 0, 1, 2, 0x102030, 20, 0, 3, 4, 0x405060, 0, 20,
                                                 5, 6, 0x708090, 512, 480, (int)kPage, 1}),
      }));
}

TEST_F(Draw, AShadedQuadIsTrianglesAThenB) {
  open_draw_area();
  gp0({0x380000FCu, xy(0, 0), 0x00FC00u, xy(20, 0), 0xFC0000u, xy(0, 20), 0xFCFCFCu, xy(20, 20)});
  EXPECT_EQ(draws(),
            (std::vector<GrCall>{
                call("draw_gouraud_triangle", {0, 0, 0xFC, 20, 0, 0xFC00, 0, 20, 0xFC0000}),
                call("draw_gouraud_triangle", {0, 20, 0xFC0000, 20, 0, 0xFC00, 20, 20, 0xFCFCFC}),
            }));
}

TEST_F(Draw, RectangleSizesFollowTheirFields) {
  open_draw_area();
  struct Case {
    u32 size;
    std::vector<GrCall> want;
  } cases[] = {
      {0x0000FFFFu, {}},                                                 // height 0
      {0x00100000u, {}},                                                 // width 0
      {0x000A07D0u, {call("draw_flat_rect", {4, 6, 1023, 10, 0x7FFF})}}, // width 2000
      {0x03E80010u, {call("draw_flat_rect", {4, 6, 16, 511, 0x7FFF})}},  // height 1000
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.size);
    forget_draws();
    gp0({0x60000000u | kWhite, xy(4, 6), c.size});
    EXPECT_EQ(draws(), c.want);
  }
}

TEST_F(Draw, RectanglesOutsideTheDrawAreaAreDroppedButThe16x16MonoSprite) {
  gp0({0xE3000000u | 100u << 10 | 100u, 0xE4000000u | 200u << 10 | 200u});
  struct Case {
    std::vector<u32> words;
    bool drawn;
  } cases[] = {
      {{0x60000000u | kWhite, xy(84, 150), 0x00100010u}, false}, // ends at the left edge
      {{0x60000000u | kWhite, xy(85, 150), 0x00100010u}, true},
      {{0x60000000u | kWhite, xy(201, 150), 0x00100010u}, false},
      {{0x68000000u | kWhite, xy(99, 150)}, false},
      {{0x68000000u | kWhite, xy(200, 200)}, true},
      {{0x70000000u | kWhite, xy(150, 92)}, false},
      {{0x70000000u | kWhite, xy(150, 93)}, true},
      {{0x78000000u | kWhite, xy(0, 0)}, true}, // clipped by the renderer
      {{0x74808080u, xy(0, 0), uv(0, 0, kClut)}, false},
      {{0x6C808080u, xy(0, 0), uv(0, 0, kClut)}, true}, // no draw-area test either
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.words[0] << " at " << c.words[1]);
    forget_draws();
    for (u32 w : c.words) gpu_write_gp0(w);
    size_t drawn = 0;
    for (const GrCall &d : draws()) drawn += d.op.rfind("draw_", 0) == 0;
    EXPECT_EQ(drawn, c.drawn ? 1u : 0u);
  }
}

TEST_F(Draw, TexturedRectanglesUseTheDrawModePage) {
  open_draw_area();
  gp0({0xE1000000u | kPage, 0xE5000000u | 2u});
  gp0({0x65204060u, xy(10, 20), uv(8, 9, kClut), 0x00050007u});
  gp0({0x7C808080u, xy(30, 40), uv(1, 2, kClut)});
  EXPECT_EQ(draws(), (std::vector<GrCall>{
                         call("set_color_modulation", {0x60, 0x40, 0x20, 1}),
                         call("draw_textured_rect", {12, 20, 7, 5, 8, 9, 512, 480, (int)kPage}),
                         call("set_color_modulation", {128, 128, 128, 0}),
                         call("draw_textured_rect", {32, 40, 16, 16, 1, 2, 512, 480, (int)kPage}),
                     }));
}

TEST_F(Draw, XSquashNarrowsATexturedRectangleAboutItsPivot) {
  open_draw_area();
  ws_xnum = 3;
  ws_xden = 4;
  ws_hud_sprt = 1;
  // Centre in the left third: the pivot is the left edge, x 8 becomes 6 and
  // the width 8 becomes 6, drawn from the whole 8 texels.
  gp0({0x64808080u, xy(8, 20), uv(0, 0, kClut), 0x00040008u});
  ws_xnum = ws_xden = 1;
  ws_hud_sprt = 0;
  EXPECT_EQ(draws().back(),
            call("draw_textured_rect_scaled", {6, 20, 6, 4, 0, 0, 8, 4, 512, 480, 0}));
}

TEST_F(Draw, LinesGetTheOffsetAndTheSizeLimit) {
  open_draw_area();
  gp0({0xE5000000u | 1u << 11 | 2u});
  gp0({0x40000000u | kWhite, xy(0, 0), xy(1023, 5)});
  gp0({0x40000000u | kWhite, xy(512, 0), xy(-512, 5)}); // dx = -1024
  gp0({0x500000FCu, xy(0, 0), 0xFC0000u, xy(10, 511)});
  gp0({0x500000FCu, xy(0, 0), 0xFC0000u, xy(10, -512)}); // dy = -512
  EXPECT_EQ(draws(), (std::vector<GrCall>{
                         call("draw_line", {2, 1, 1025, 6, 0x7FFF}),
                         call("draw_shaded_line", {2, 1, 0xFC, 12, 512, 0xFC0000}),
                     }));
}

} // namespace
