// CPU composition into the staging buffer: widened frames wider than the
// 640 x 512 buffer made at boot grow it instead of running past its end
// (AddressSanitizer would stop a write past it).
#include <gtest/gtest.h>

#include <stdlib.h>

#include "frontend/video/video.h"
#include "frontend/video/video_window.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"

namespace {

// Runs the frame composition against a copy of the software back end with three slots faked, and
// looks at what lands in the shared staging buffer. Each fake fills its rows with its own colour,
// so the last pixel of a frame tells both which path drew it and that the rows reached the end.
// The slots are plain functions without an object, so file-scope variables steer them and TearDown
// has to reset them.
int s_scale = 1;
int s_wide_ok = 1;

// What a back end writes: h x scale rows of pitch bytes each.
void fill_rows(uint32_t *dst, int pitch, int rows, uint32_t colour) {
  // The pitch is in bytes, at four bytes per pixel.
  const size_t n = size_t(pitch / 4) * size_t(rows);
  for (size_t i = 0; i < n; ++i) dst[i] = colour;
}

int fake_scale(void) { return s_scale; }
int fake_wide(uint32_t *dst, int pitch, int, int, int h) {
  // 0 reports failure with nothing written; the caller then has to use the other slot.
  if (!s_wide_ok) return 0;
  fill_rows(dst, pitch, h * s_scale, 0xFF00FF00u);
  return pitch / 4 * h * s_scale;
}
int fake_hires(uint32_t *dst, int pitch, int, int, int, int h) {
  fill_rows(dst, pitch, h * s_scale, 0xFF0000FFu);
  return 1;
}

class WideCompose : public ::testing::Test {
 protected:
  void SetUp() override {
    table_ = SW_BACKEND;
    table_.scale = fake_scale;
    table_.render_wide_display = fake_wide;
    table_.render_display_hires = fake_hires;
    gr_use_table(&table_);
  }
  void TearDown() override {
    // The table is a member of the fixture, so it is withdrawn before the fixture goes away.
    gr_use_table(nullptr);
    free(sdl_pixel_buf);
    sdl_pixel_buf = nullptr;
    sdl_pixel_buf_pixels = 0;
    s_scale = 1;
    s_wide_ok = 1;
  }
  // The buffer start-up makes for scale s.
  static void boot_buffer(int s) {
    // Dropping the buffer a previous case may have grown makes each case start from the boot size
    // again.
    free(sdl_pixel_buf);
    sdl_pixel_buf = nullptr;
    sdl_pixel_buf_pixels = 0;
    ASSERT_EQ(video_staging_reserve(size_t(s) * size_t(s) * 640u * 512u), 0);
  }
  RendererBackend table_{};
};

TEST_F(WideCompose, AnyExtraWidthFitsTheBuffer) {
  // At scale 1 the boot buffer holds 640 * 512 = 327680 pixels. Extra 0 needs 640 * 480 = 307200
  // and fits, while extra 427 needs 1067 * 480 = 512160 and forces it to grow.
  const struct {
    int scale, extra;
  } cases[] = {{1, 0}, {1, 427}, {1, 3000}, {2, 213}, {2, 1000}, {4, 427}};
  for (const auto &c : cases) {
    s_scale = c.scale;
    boot_buffer(c.scale);
    const GpuDisplayInfo info{0, 0, 640, 480, 0, 0};
    ComposedFrame frame{};
    ASSERT_EQ(video_compose_frame(&info, 640 + c.extra, &frame), 0);
    // Holds for extra 0 too, where the requested width equals the display's.
    EXPECT_EQ(frame.widened, 1);
    EXPECT_EQ(frame.width, (640 + c.extra) * c.scale) << "extra " << c.extra;
    EXPECT_EQ(frame.height, 480 * c.scale);
    ASSERT_GE(sdl_pixel_buf_pixels, size_t(frame.width) * size_t(frame.height));
    EXPECT_EQ(sdl_pixel_buf[size_t(frame.width) * size_t(frame.height) - 1], 0xFF00FF00u);
  }
}

TEST_F(WideCompose, FailedWideRenderFallsBackToTheDisplayWidth) {
  s_scale = 2;
  s_wide_ok = 0;
  boot_buffer(2);
  const GpuDisplayInfo info{0, 0, 320, 240, 0, 0};
  ComposedFrame frame{};
  ASSERT_EQ(video_compose_frame(&info, 427, &frame), 0);
  EXPECT_EQ(frame.widened, 0);
  // 320 * 2, the display's own width; the requested 427 would have given 854.
  EXPECT_EQ(frame.width, 640);
  EXPECT_EQ(frame.height, 480);
  EXPECT_EQ(frame.scale, 2);
  EXPECT_EQ(sdl_pixel_buf[640 * 480 - 1], 0xFF0000FFu);
}

TEST_F(WideCompose, EmptyDisplayComposesNothing) {
  boot_buffer(1);
  const GpuDisplayInfo info{0, 0, 0, 240, 0, 0};
  ComposedFrame frame{};
  EXPECT_NE(video_compose_frame(&info, 0, &frame), 0);
}

} // namespace
