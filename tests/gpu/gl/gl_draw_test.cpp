// Drawing through GL_BACKEND at scale 1, read back and compared with the
// software rasteriser, which is the reference.
#include "tests/gpu/gl/gl_fixture.h"

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_coh.h"

#include <functional>
#include <iterator>

namespace {

uint16_t rgb(int r, int g, int b) { return uint16_t(r | g << 5 | b << 10); }

constexpr int kPage15 = 10 | (2 << 7); // 15-bit texels at column 640
constexpr int kPage8 = 9 | (1 << 7);   // 8-bit at 576
constexpr int kPage4 = 8;              // 4-bit at 512

// A busy picture: the left half carries mask bits in a checker, the right
// half (textures and colour tables) has none.
std::vector<uint16_t> pattern() {
  std::vector<uint16_t> w(1024 * 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 1024; ++x) {
      uint16_t v = uint16_t((x * 7 + y * 13 + (x * y >> 5)) & 0x7FFF);
      if (x < 512 && ((x ^ y) & 8)) v |= 0x8000;
      w[size_t(y) * 1024 + size_t(x)] = v;
    }
  return w;
}

using GlDraw = GlTest;

TEST_F(GlDraw, FillClearsFourWrappedSegmentsIgnoringAreaAndMask) {
  load_vram(std::vector<uint16_t>(1024 * 512, 0x9234));
  gr_set_draw_area(100, 100, 200, 200);
  gr_set_mask_bits(1, 1);
  gr_fill_rect(1000, 500, 100, 20, 0x7C1F);
  read_back();
  long wrong = 0;
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 1024; ++x) {
      const bool in = (x >= 1000 || x <= 75) && (y >= 500 || y <= 7);
      if (vram[size_t(y) * 1024 + size_t(x)] != (in ? 0x7C1F : 0x9234)) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

// The debug server sees each fill and both sides of each copy, with the
// fill's rectangle as given (before it is cut at the VRAM edges).
TEST_F(GlDraw, FillsAndCopiesEnterTheCoherenceRing) {
  struct Want {
    int kind, x0, y0, x1, y1;
  };
  const Want want[] = {{GL_COH_FILL, 1000, 500, 1099, 519},
                       {GL_COH_COPY_SRC, 10, 20, 17, 25},
                       {GL_COH_COPY_DST, 30, 40, 37, 45}};
  const uint64_t start = gl_renderer_coh_total();
  gr_fill_rect(1000, 500, 100, 20, 0x7C1F);
  gr_copy_rect(10, 20, 30, 40, 8, 6);
  std::vector<GlCohEvent> got;
  GlCohEvent e{};
  for (uint64_t i = start; i < gl_renderer_coh_total(); ++i)
    if (gl_renderer_coh_get(i, &e) && e.kind >= GL_COH_FILL && e.kind <= GL_COH_COPY_DST)
      got.push_back(e);
  ASSERT_EQ(got.size(), std::size(want));
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(want[i].kind);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(got[i].x0, want[i].x0);
    EXPECT_EQ(got[i].y0, want[i].y0);
    EXPECT_EQ(got[i].x1, want[i].x1);
    EXPECT_EQ(got[i].y1, want[i].y1);
  }
}

TEST_F(GlDraw, DrawnPixelsTakeMaskSetAndMaskedPixelsKeepTheirColour) {
  auto draw = [] {
    gr_set_mask_bits(1, 0);
    gr_draw_flat_rect(0, 0, 16, 16, rgb(31, 0, 0));
    gr_set_mask_bits(0, 1);
    gr_draw_flat_rect(8, 8, 16, 16, rgb(0, 31, 0));
  };
  const std::vector<uint16_t> start(1024 * 512, 0);
  load_vram(start);
  draw();
  EXPECT_EQ(at(2, 2), 0x801F);
  EXPECT_EQ(at(10, 10), 0x801F); // masked: keeps its colour
  EXPECT_EQ(at(20, 20), rgb(0, 31, 0));
  const VramDiff d = compare_vram(read_back(), software_vram(start, draw));
  EXPECT_EQ(d.count, 0) << d.first;
}

struct CopyCase {
  const char *name;
  int sx, sy, dx, dy, w, h;
  int mask_set, mask_check;
};

// The software copy goes row by row, so a destination below its source
// repeats already copied rows; the OpenGL copy must give the same picture.
TEST_F(GlDraw, OverlappingCopiesMatchTheSoftwareRowOrder) {
  const CopyCase cases[] = {
      {"down by 4", 0, 0, 0, 4, 64, 32, 0, 0},
      {"down by 1, shifted right", 10, 20, 13, 21, 40, 30, 0, 0},
      {"up", 0, 40, 2, 30, 64, 32, 0, 0},
      {"right on the same rows", 100, 50, 108, 50, 64, 16, 0, 0},
      {"down across the bottom edge", 300, 500, 300, 505, 32, 20, 0, 0},
      {"across the right edge", 1000, 60, 1010, 62, 40, 10, 0, 0},
      {"down with mask set and check", 40, 100, 44, 103, 48, 40, 1, 1},
  };
  const std::vector<uint16_t> start = pattern();
  for (const CopyCase &c : cases) {
    SCOPED_TRACE(c.name);
    auto draw = [&c] {
      gr_set_mask_bits(c.mask_set, c.mask_check);
      gr_copy_rect(c.sx, c.sy, c.dx, c.dy, c.w, c.h);
    };
    load_vram(start);
    draw();
    const std::vector<uint16_t> got = read_back();
    const VramDiff d = compare_vram(got, software_vram(start, draw));
    EXPECT_EQ(d.count, 0) << d.first;
  }
  // The smear itself: rows 4.. of the first copy repeat source rows 0-3.
  load_vram(start);
  gr_copy_rect(0, 0, 0, 4, 64, 32);
  for (int k = 0; k < 32; k += 5)
    EXPECT_EQ(at(17, 4 + k), start[size_t(k % 4) * 1024 + 17]) << "row " << 4 + k;
}

TEST_F(GlDraw, SpritesSampleTexelsInOrderAndMirrored) {
  for (int u = 0; u <= 16; ++u) gr_vram_write(640 + u, 0, uint16_t(0x0400 | (u + 1)));
  gr_set_color_modulation(128, 128, 128, 1);
  gr_draw_textured_rect(0, 0, 16, 1, 0, 0, 0, 0, kPage15);
  gr_draw_textured_rect_scaled(0, 4, 16, 1, 16, 0, 0, 1, 0, 0, kPage15);
  for (int j = 0; j < 16; ++j) {
    EXPECT_EQ(at(j, 0), 0x0400 | (j + 1)) << j;
    EXPECT_EQ(at(j, 4), 0x0400 | (16 - j + 1)) << j;
  }
}

TEST_F(GlDraw, TexturedPrimitivesSeePixelsDrawnEarlierInTheFrame) {
  const uint16_t c = rgb(9, 19, 29);
  gr_draw_flat_rect(640, 0, 8, 8, c);
  gr_set_color_modulation(128, 128, 128, 1);
  gr_draw_textured_rect(0, 0, 8, 8, 0, 0, 0, 0, kPage15);
  gr_draw_flat_rect(641, 1, 4, 4, rgb(1, 2, 3));
  gr_draw_textured_triangle(20, 0, 0, 0, 28, 0, 8, 0, 20, 8, 0, 8, 0, 0, kPage15);
  EXPECT_EQ(at(3, 3), c);
  EXPECT_EQ(at(21, 2), rgb(1, 2, 3));
  EXPECT_EQ(at(26, 0), c);
}

// Texels keep their own mask bit in VRAM (the software rasteriser drops
// it); once mask checking is on, those pixels reject later draws.
TEST_F(GlDraw, TexelMaskBitsProtectPixelsOnceCheckingStarts) {
  const uint16_t texel = rgb(3, 20, 9) | 0x8000;
  gr_vram_write(640, 0, texel);
  gr_vram_write(641, 0, rgb(7, 7, 7));
  gr_set_color_modulation(128, 128, 128, 1);
  gr_draw_textured_rect(0, 0, 2, 1, 0, 0, 0, 0, kPage15);
  gr_set_mask_bits(0, 1);
  gr_draw_flat_rect(0, 0, 4, 1, rgb(31, 0, 0));
  EXPECT_EQ(at(0, 0), texel);
  EXPECT_EQ(at(1, 0), rgb(31, 0, 0));
  EXPECT_EQ(at(3, 0), rgb(31, 0, 0));
}

class GlSemi : public GlTest, public ::testing::WithParamInterface<int> {};

// Mode 0 is drawn in one dual-source pass without mask checking and in two
// passes with it.
TEST_P(GlSemi, ModeZeroBlendsOnlyTexelsWithTheMaskBit) {
  const int check = GetParam();
  const uint16_t back = rgb(20, 10, 4), t0 = rgb(4, 8, 30), t1 = rgb(10, 30, 2) | 0x8000;
  auto draw = [&] {
    gr_fill_rect(0, 0, 16, 4, back);
    gr_vram_write(640, 0, 0);
    gr_vram_write(641, 0, t0);
    gr_vram_write(642, 0, t1);
    gr_set_mask_bits(0, check);
    gr_set_semi_transparency(1, 0);
    gr_set_color_modulation(128, 128, 128, 1);
    gr_draw_textured_rect(0, 0, 3, 1, 0, 0, 0, 0, kPage15);
  };
  const std::vector<uint16_t> start(1024 * 512, 0);
  draw();
  EXPECT_EQ(at(0, 0), back);
  EXPECT_EQ(at(1, 0), t0);
  EXPECT_EQ(at(2, 0) & 0x7FFF, rgb(15, 20, 3));
  const VramDiff d = compare_vram(read_back(), software_vram(start, draw), 0x7FFF);
  EXPECT_EQ(d.count, 0) << d.first;
}

INSTANTIATE_TEST_SUITE_P(MaskCheck, GlSemi, ::testing::Values(0, 1));

TEST_F(GlDraw, TexturedBatchHoldsAtMost2730Triangles) {
  gr_vram_write(640, 0, rgb(31, 31, 31));
  uint64_t before[8], full[8], after[8];
  gl_renderer_batch_diag(before);
  auto tri = [](int i) {
    const int x = (i % 256) * 4, y = 300 + (i / 256) * 4;
    gr_draw_textured_triangle(x, y, 0, 0, x + 2, y, 0, 0, x, y + 2, 0, 0, 0, 0, kPage15);
  };
  for (int i = 0; i < 2730; ++i) tri(i);
  gl_renderer_batch_diag(full);
  tri(2730);
  gl_renderer_batch_diag(after);
  EXPECT_EQ(full[7], before[7]);
  EXPECT_EQ(full[0], before[0]);
  EXPECT_EQ(after[7], before[7] + 1);
  EXPECT_EQ(after[0], before[0] + 1);
  EXPECT_EQ(at(680, 340), rgb(31, 31, 31)); // the 2731st triangle was drawn too
}

struct ExactCase {
  const char *name;
  std::function<void()> draw;
};

class GlExact : public GlTest, public ::testing::WithParamInterface<int> {};

// Fills, copies, one-colour rectangles and nearest-sampled sprites land on
// the software rasteriser's pixels exactly, and the read-back of a scaled
// target gives the same words.
TEST_P(GlExact, MatchesSoftwarePixelForPixel) {
  if (GetParam() != 1) {
    ASSERT_TRUE(restart(GetParam()));
  }
  const ExactCase cases[] = {
      {"fills",
       [] {
         gr_fill_rect(5, 5, 100, 50, rgb(3, 9, 27));
         gr_fill_rect(1020, 508, 30, 9, rgb(31, 31, 31));
       }},
      {"opaque rectangles",
       [] {
         gr_draw_flat_rect(3, 7, 57, 33, rgb(17, 5, 22));
         gr_draw_flat_rect(250, 200, 1, 1, rgb(1, 1, 1));
       }},
      {"semi-transparent rectangles",
       [] {
         for (int mode = 0; mode < 4; ++mode) {
           gr_set_semi_transparency(1, mode);
           gr_draw_flat_rect(20 + 40 * mode, 20, 30, 30, rgb(25, 13, 7));
         }
       }},
      {"mask set and check",
       [] {
         gr_set_mask_bits(1, 1);
         gr_draw_flat_rect(0, 0, 64, 64, rgb(30, 1, 2));
         gr_set_semi_transparency(1, 1);
         gr_draw_flat_rect(32, 32, 64, 64, rgb(2, 1, 30));
       }},
      {"clipped by the draw area",
       [] {
         gr_set_draw_area(10, 12, 40, 30);
         gr_draw_flat_rect(0, 0, 64, 64, rgb(5, 25, 5));
         gr_draw_textured_rect(30, 20, 64, 64, 0, 0, 512, 480, kPage4);
       }},
      {"4-bit sprite, modulated",
       [] {
         gr_set_color_modulation(200, 90, 128, 0);
         gr_draw_textured_rect(40, 40, 64, 48, 5, 3, 512, 480, kPage4);
       }},
      {"8-bit sprite across u 256",
       [] {
         gr_set_color_modulation(255, 255, 255, 0);
         gr_draw_textured_rect(100, 60, 60, 40, 230, 16, 512, 481, kPage8);
       }},
      {"15-bit sprites, raw and semi-transparent",
       [] {
         gr_set_color_modulation(128, 128, 128, 1);
         gr_draw_textured_rect(200, 10, 48, 48, 0, 0, 0, 0, kPage15);
         gr_set_semi_transparency(1, 3);
         gr_draw_textured_rect(220, 30, 48, 48, 7, 9, 0, 0, kPage15);
       }},
      {"texture window",
       [] {
         gr_set_texture_window(0x3 | 0x2 << 5 | 0x1 << 10 | 0x2 << 15);
         gr_draw_textured_rect(300, 100, 64, 64, 0, 0, 512, 480, kPage4);
       }},
      {"overlapping copy with mask set",
       [] {
         gr_set_mask_bits(1, 0);
         gr_copy_rect(0, 0, 3, 5, 100, 60);
       }},
      {"mirrored 1:1 span",
       [] {
         gr_set_color_modulation(128, 128, 128, 1);
         gr_draw_textured_rect_scaled(10, 300, 40, 20, 40, 20, 0, 0, 0, 0, kPage15);
       }},
  };
  const std::vector<uint16_t> start = pattern();
  for (const ExactCase &c : cases) {
    SCOPED_TRACE(c.name);
    gr_init(vram.data());
    load_vram(start);
    c.draw();
    const std::vector<uint16_t> got = read_back();
    const VramDiff d = compare_vram(got, software_vram(start, c.draw));
    EXPECT_EQ(d.count, 0) << d.first;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, GlExact, ::testing::Values(1, 4));

// Colours and texels of triangles follow the same planes in both renderers:
// wherever both draw a pixel (each triangle in a cell of its own, drawn
// with the mask bit set), it is the same word. Which pixels along an edge
// are covered is the hardware's; so is the float precision of its
// interpolation, which can tip a value within 2^-13 of a rounding
// boundary (llvmpipe: 1 pixel of 18,712 here).
TEST_F(GlDraw, TrianglesColourEveryPixelBothDrawAlike) {
  std::vector<uint16_t> start = pattern();
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) start[size_t(y) * 1024 + size_t(x)] = 0;
  for (int i = 0; i < 256; ++i)
    start[size_t(480) * 1024 + 512 + size_t(i)] |= 1; // no transparent CLUT entry
  load_vram(start);
  const auto draw = [] {
    uint32_t seed = 9;
    const auto next = [&seed](int n) {
      return int((seed = seed * 1664525u + 1013904223u) >> 8) % n;
    };
    gr_set_mask_bits(1, 0);
    for (int cell = 0; cell < 64; ++cell) {
      const int x0 = cell % 8 * 64, y0 = cell / 8 * 64;
      int xs[3], ys[3], us[3], vs[3];
      uint32_t cs[3];
      for (int k = 0; k < 3; ++k) {
        xs[k] = x0 + next(64);
        ys[k] = y0 + next(64);
        us[k] = next(256);
        vs[k] = next(256);
        cs[k] = uint32_t(next(1 << 24));
      }
      const int page = cell % 3 == 0 ? kPage4 : (cell % 3 == 1 ? kPage8 : kPage15);
      switch (cell / 3 % 3) {
      case 0:
        gr_draw_gouraud_triangle(xs[0], ys[0], cs[0], xs[1], ys[1], cs[1], xs[2], ys[2], cs[2]);
        break;
      case 1:
        gr_set_color_modulation(int(cs[0] & 255), int(cs[0] >> 8 & 255), int(cs[0] >> 16), 0);
        gr_draw_textured_triangle(xs[0], ys[0], us[0], vs[0], xs[1], ys[1], us[1], vs[1], xs[2],
                                  ys[2], us[2], vs[2], 512, 480, page);
        break;
      default:
        gr_draw_shaded_textured_triangle(xs[0], ys[0], us[0], vs[0], cs[0], xs[1], ys[1], us[1],
                                         vs[1], cs[1], xs[2], ys[2], us[2], vs[2], cs[2], 512, 480,
                                         page, 0);
        break;
      }
    }
    gr_set_mask_bits(0, 0);
  };
  draw();
  const std::vector<uint16_t> got = read_back(), want = software_vram(start, draw);
  long both = 0, differ = 0;
  std::string first;
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      const uint16_t g = got[size_t(y) * 1024 + size_t(x)], w = want[size_t(y) * 1024 + size_t(x)];
      if (!(g & w & 0x8000)) continue;
      ++both;
      if (g != w && differ++ == 0)
        first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(g) + " for " +
                std::to_string(w);
    }
  EXPECT_GT(both, 15000);
  EXPECT_LE(differ, both / 2000) << "first at " << first;
  RecordProperty("pixels_compared", int(both));
  RecordProperty("pixels_differing", int(differ));
}

} // namespace
