// The picture fixes of CPU-composed frames: 60 Hz smoothing and the 24-bit
// movie cut-over.
#include <gtest/gtest.h>

#include <vector>

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "devices/mdec/mdec_state.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/video_frame.h"

namespace {

constexpr int kW = 64, kH = 64;
using Frame = std::vector<u32>;

Frame solid(u32 argb) { return Frame(size_t(kW) * kH, argb); }

// Presents a copy of `in` and returns what would be shown.
Frame show(const Frame &in) {
  Frame out = in;
  smooth_60_present(out.data(), kW, kH, 1);
  return out;
}

class Smooth60 : public ::testing::Test {
 protected:
  void SetUp() override {
    g_smooth_60fps = 1;
    smooth_60_reset();
  }
  void TearDown() override {
    g_smooth_60fps = 0;
    smooth_60_reset();
  }
};

TEST_F(Smooth60, NewFrameAfterRepeatIsAveraged) {
  const Frame a = solid(0xFF204060u), b = solid(0xFF6080A0u);
  EXPECT_EQ(show(a), a);
  EXPECT_EQ(show(a), a); // an exact repeat is shown as it is
  const Frame mixed = show(b);
  EXPECT_EQ(mixed[0], 0xFF406080u);
  EXPECT_EQ(mixed.back(), 0xFF406080u);
  EXPECT_EQ(show(b), b); // B again: a repeat
  EXPECT_EQ(show(a)[0], 0xFF406080u);
}

TEST_F(Smooth60, NewFrameAfterNewFrameIsNotBlended) {
  const Frame a = solid(0xFF101010u), b = solid(0xFF303030u), c = solid(0xFF505050u);
  show(a);
  EXPECT_EQ(show(b), b);
  EXPECT_EQ(show(c), c);
}

TEST_F(Smooth60, SceneCutIsNotBlended) {
  const Frame dark = solid(0xFF000000u), bright = solid(0xFFFFFFFFu);
  show(dark);
  show(dark);
  EXPECT_EQ(show(bright), bright);
  // A large change on fewer than three quarters of the samples still blends.
  Frame partly = dark;
  for (size_t i = 0; i < partly.size() / 2; ++i) partly[i] = 0xFFFFFFFFu;
  show(bright);
  EXPECT_EQ(show(partly)[partly.size() - 1], 0xFF7F7F7Fu);
}

TEST_F(Smooth60, OffOrSizeChangeStartsOver) {
  const Frame a = solid(0xFF202020u), b = solid(0xFF404040u);
  show(a);
  show(a);
  Frame off = b;
  smooth_60_present(off.data(), kW, kH, 0);
  EXPECT_EQ(off, b);
  show(a);
  EXPECT_EQ(show(b), b); // the repeat was forgotten
  show(b);
  Frame small(size_t(kW) * (kH / 2), 0xFF808080u);
  smooth_60_present(small.data(), kW, kH / 2, 1);
  EXPECT_EQ(small[0], 0xFF808080u);
}

TEST(FrameBlend, AveragesWithThePreviousFrameOfTheSameSize) {
  Frame a = solid(0xFF000000u), b = solid(0xFFFEFEFEu);
  frame_blend_apply(a.data(), kW, kH); // first of its size: kept, shown as is
  EXPECT_EQ(a[0], 0xFF000000u);
  frame_blend_apply(b.data(), kW, kH);
  EXPECT_EQ(b[0], 0xFF7F7F7Fu);
  EXPECT_EQ(b.back(), 0xFF7F7F7Fu);
  Frame other(size_t(kW) * 2, 0xFF202020u); // a new size starts over
  frame_blend_apply(other.data(), kW, 2);
  EXPECT_EQ(other[0], 0xFF202020u);
  Frame huge(641u * 512u, 0xFF404040u); // larger than 640 x 512: untouched
  frame_blend_apply(huge.data(), 641, 512);
  EXPECT_EQ(huge[0], 0xFF404040u);
}

// MDEC activity is driven by the decoder's last-colour-decode stamp.
void set_mdec_active(bool active) {
  mdec_last_color_decode_cycle = active ? psx_cycle_count : MDEC_NEVER_DECODED;
}

size_t black_count(const Frame &f) {
  size_t n = 0;
  for (u32 px : f) n += px == 0xFF000000u;
  return n;
}

TEST(Depth24CutOver, MovieStartBlanksTwoFramesThenTheTrailingColumns) {
  depth24_cutover_reset(0);
  set_mdec_active(false);
  depth24_cutover_tick(0);
  set_mdec_active(true);
  for (int frame = 0; frame < 4; ++frame) {
    depth24_cutover_tick(1);
    Frame f = solid(0xFF123456u);
    depth24_fix_trailing_margin(f.data(), kW, kH, 0);
    if (frame < 2) {
      EXPECT_EQ(black_count(f), f.size()) << "frame " << frame;
      continue;
    }
    for (int y = 0; y < kH; ++y) {
      EXPECT_EQ(f[size_t(y) * kW + kW - 9], 0xFF123456u) << "frame " << frame;
      for (int x = kW - 8; x < kW; ++x) EXPECT_EQ(f[size_t(y) * kW + x], 0xFF000000u);
    }
  }
  set_mdec_active(false);
  depth24_cutover_reset(0);
}

TEST(Depth24CutOver, DecodingThatNeverPausedDoesNotBlankAgain) {
  depth24_cutover_reset(1); // a movie was already showing
  set_mdec_active(true);
  depth24_cutover_tick(1);
  Frame f = solid(0xFF123456u);
  depth24_fix_trailing_margin(f.data(), kW, kH, 0);
  EXPECT_EQ(black_count(f), size_t(8 * kH));
  set_mdec_active(false);
  depth24_cutover_reset(0);
}

TEST(Depth24CutOver, NarrowOrEmptyFramesAreLeftAlone) {
  Frame f(7 * 4, 0xFF111111u);
  depth24_fix_trailing_margin(f.data(), 7, 4, 0);
  depth24_fix_trailing_margin(nullptr, 64, 4, 0);
  depth24_fix_trailing_margin(f.data(), 7, 0, 0);
  EXPECT_EQ(black_count(f), 0u);
}

} // namespace
