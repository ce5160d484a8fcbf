// Precise vertices end to end: the GTE projects a textured quad seen at a
// steep angle, SWC2 stores each vertex into the GPU packet, and the software
// rasteriser draws the packet with and without the precise hand-off.
#include "core/cpu/cpu.h"
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp.h"
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/gpu_texture_correction.h"
#include "gpu/renderer.h"
#include "gpu/sw/sw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr u32 kPacket = 0x80020000;
constexpr int kTexX = 640, kTex = 64;
constexpr u16 kWhite = 0x7FFF, kGround = 0x0400;

u32 xy(int x, int y) { return (u32)(y & 0x7FF) << 16 | (u32)(x & 0x7FF); }

class PreciseQuad : public ::testing::Test {
 protected:
  CPUState cpu{};
  u32 packet[9] = {};

  void SetUp() override {
    gr_use_table(&SW_BACKEND);
    gpu_init();
    gpu_write_gp0(0xE3000000u);
    gpu_write_gp0(0xE4000000u | 511u << 10 | 1023u);
    gpu_write_gp0(0xE5000000u);
    upload_texture();
    build_packet();
  }
  void TearDown() override {
    gpu_texture_correction_set(0);
    gte_geometry_correction_set(0);
    pgxp_set_enabled(0);
    gr_use_table(nullptr);
  }

  // 64 x 64 direct-colour texels: one white band across the middle rows.
  static void upload_texture() {
    gpu_write_gp0(0xA0000000u);
    gpu_write_gp0(xy(kTexX, 0));
    gpu_write_gp0((u32)kTex << 16 | kTex);
    for (int v = 0; v < kTex; ++v)
      for (int u = 0; u < kTex; u += 2) {
        const u32 c = (v == 31 || v == 32) ? kWhite : kGround;
        gpu_write_gp0(c << 16 | c);
      }
  }

  // The quad recedes to the right: near side at depth 200, far side at 1000.
  void build_packet() {
    gte_write_ctrl(&cpu, 0, 0x1000);
    gte_write_ctrl(&cpu, 2, 0x1000);
    gte_write_ctrl(&cpu, 4, 0x1000);
    gte_write_ctrl(&cpu, 24, 160u << 16);
    gte_write_ctrl(&cpu, 25, 120u << 16);
    gte_write_ctrl(&cpu, 26, 200);
    const s16 corners[4][3] = {{-100, -80, 200}, {100, -80, 1000}, {-100, 80, 200}, {100, 80, 1000}};
    const u32 uv[4] = {0, 63, 63u << 8, 63u << 8 | 63};
    const u32 page = 10u | 2u << 7;
    packet[0] = 0x2D808080u; // textured quad, raw texture
    for (int k = 0; k < 4; ++k) {
      gte_write_data(&cpu, 0, (u32)(u16)corners[k][1] << 16 | (u16)corners[k][0]);
      gte_write_data(&cpu, 1, (u16)corners[k][2]);
      gte_execute(&cpu, 0x4A180001); // RTPS
      // SWC2 SXY2 into the packet's vertex word.
      packet[1 + 2 * k] = gte_read_data(&cpu, 14);
      gte_precision_store_word(kPacket + 4u * (1 + 2 * k), 14);
      packet[2 + 2 * k] = uv[k] | (k == 1 ? page << 16 : 0);
    }
  }

  void draw() {
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 320; ++x) g_gpu_vram[y * 1024 + x] = 0;
    gpu_set_gp0_source(kPacket);
    for (u32 w : packet) gpu_write_gp0(w);
    gpu_set_gp0_source(0xFFFFFFFFu);
  }

  // Largest distance of the band's centre (per column) from the straight
  // line fitted through all of them.
  static double band_deviation() {
    std::vector<double> xs, ys;
    for (int x = 64; x <= 176; ++x) {
      double sum = 0;
      int n = 0;
      for (int y = 0; y < 256; ++y)
        if (g_gpu_vram[y * 1024 + x] == kWhite) sum += y, ++n;
      if (n) xs.push_back(x), ys.push_back(sum / n);
    }
    EXPECT_GT(xs.size(), 100u) << "the band crosses the quad";
    const double n = (double)xs.size();
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < xs.size(); ++i) sx += xs[i], sy += ys[i], sxx += xs[i] * xs[i], sxy += xs[i] * ys[i];
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx), a = (sy - b * sx) / n;
    double worst = 0;
    for (size_t i = 0; i < xs.size(); ++i) worst = std::max(worst, std::fabs(ys[i] - (a + b * xs[i])));
    return worst;
  }
};

TEST_F(PreciseQuad, PerspectiveKeepsTextureLinesStraight) {
  // Plain: two affine triangles bend the band at their shared diagonal
  // by many pixels.
  draw();
  const double affine = band_deviation();
  EXPECT_GT(affine, 8.0);

  // Precise: the same projections again with the tracker on.
  gte_geometry_correction_set(1);
  gpu_texture_correction_set(1);
  const u32 hits = gpu_texture_correction_hits();
  build_packet();
  draw();
  const double precise = band_deviation();
  EXPECT_EQ(gpu_texture_correction_hits(), hits + 2) << "both triangles drawn with perspective";
  RecordProperty("affine_deviation_px", std::to_string(affine));
  RecordProperty("precise_deviation_px", std::to_string(precise));
  // Bound: within one pixel of a straight line (measured 0.35; the rest is
  // texel and pixel rounding), against about 15.6 without.
  EXPECT_LT(precise, 1.0) << "affine deviation was " << affine;
}

// The drawing offset moves the precise positions with the integer ones.
TEST_F(PreciseQuad, DrawOffsetMovesPrecisePositions) {
  gte_geometry_correction_set(1);
  gpu_texture_correction_set(1);
  build_packet();
  auto leftmost = [] {
    for (int x = 0; x < 320; ++x)
      for (int y = 0; y < 256; ++y)
        if (g_gpu_vram[y * 1024 + x]) return x;
    return -1;
  };
  draw();
  const int at = leftmost();
  gpu_write_gp0(0xE5000000u | 10u); // offset (10, 0)
  build_packet();
  draw();
  EXPECT_EQ(leftmost(), at + 10);
  EXPECT_LT(band_deviation(), 1.0);
}

TEST_F(PreciseQuad, ChangedPacketWordFallsBackToAffine) {
  gte_geometry_correction_set(1);
  gpu_texture_correction_set(1);
  build_packet();
  packet[3] += 1; // the game moved one vertex after the store
  const u32 hits = gpu_texture_correction_hits();
  draw();
  EXPECT_EQ(gpu_texture_correction_hits(), hits) << "no perspective for a vertex without a trusted depth";
}

TEST(TextureCorrection, SwitchFollowsGeometryCorrection) {
  gte_geometry_correction_set(0);
  gpu_texture_correction_set(1);
  EXPECT_EQ(gpu_texture_correction_enabled(), 1);
  EXPECT_EQ(pgxp_enabled(), 1);
  gpu_texture_correction_set(0);
  EXPECT_EQ(pgxp_enabled(), 0);
  gte_geometry_correction_set(1);
  gpu_texture_correction_set(0);
  EXPECT_EQ(pgxp_enabled(), 1) << "geometry correction still needs the tracker";
  gte_geometry_correction_set(0);
  pgxp_set_enabled(0);
}

} // namespace
