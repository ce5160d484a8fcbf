// The presentation step through the back-end table: a table with presenting
// slots (the null one with recording slots) is asked for each frame in the
// way the display calls for, and the front end's software presenter is not.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "frontend/host_settings/host_settings.h"
#include "frontend/video/video.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video_window.h"
#include "gpu/gpu.h"
#include "gpu/null/null.h"
#include "gpu/renderer.h"

namespace {

// Records each call the presentation step makes on the back-end table as text, and compares whole
// strings, so a missing, extra or misplaced call fails. SetUp starts from the null back end and
// replaces slots with lambdas; they capture nothing, so the log they write to is at file scope. A
// test programs the display through GP1 writes, then presents one frame and reads the log of that
// frame alone.
std::string s_log;

// Callers pass only the numbers their format uses; printf ignores surplus arguments. The longest
// entry, six full-width integers for the VRAM slot, still fits in 96 characters.
void note(const char *fmt, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0, int f = 0) {
  char line[96];
  snprintf(line, sizeof line, fmt, a, b, c, d, e, f);
  s_log += line;
}

class PresentThroughTable : public ::testing::Test {
 protected:
  void SetUp() override {
    table_ = NULL_BACKEND;
    table_.present_cpu = [](uint32_t *pixels, int w, int h, int smooth, int force_4_3) {
      // Composed pixels must arrive in the shared staging buffer, not in a copy.
      EXPECT_EQ(pixels, sdl_pixel_buf);
      note("cpu(%d,%d,%d,%d) ", w, h, smooth, force_4_3);
    };
    table_.present_vram = [](int x, int y, int w, int h, int smooth, int force_4_3) {
      note("vram(%d,%d,%d,%d,%d,%d) ", x, y, w, h, smooth, force_4_3);
    };
    table_.present_wide = [](int x, int y, int h, int smooth) {
      note("wide(%d,%d,%d,%d) ", x, y, h, smooth);
      return 0;
    };
    table_.present_blank = [] { note("blank "); };
    table_.sync_cpu = [] { note("sync "); };
    table_.flush_cpu_uploads = [] { note("flush "); };
    table_.set_interpolation_suspended = [](int on) { note("interp(%d) ", on); };
    gr_use_table(&table_);
    gpu_init();
    g_video_scale = 1;
    g_video_aa = 1;
    g_present_cpu_composed = 0;
    g_ws_native_wide = 0;
    ASSERT_EQ(video_staging_reserve(640u * 512u), 0);
    present_session_reset();
    // Cleared last, so calls noted during the setup steps above do not show up in a test.
    s_log.clear();
  }
  void TearDown() override {
    gr_use_table(nullptr);
    free(sdl_pixel_buf);
    sdl_pixel_buf = nullptr;
    sdl_pixel_buf_pixels = 0;
    g_present_cpu_composed = 0;
  }
  // A display of 320 x 240 at VRAM (64, 32), 24-bit when asked, switched on.
  static void show_display(bool depth24) {
    gpu_write_gp1(0x08000001u | (depth24 ? 0x10u : 0u));
    // From 0x260 to 0xC60 is 2560 video clocks, at 8 per pixel in this mode 320 pixels.
    gpu_write_gp1(0x06000000u | 0xC60u << 12 | 0x260u);
    gpu_write_gp1(0x07000000u | (16u + 240u) << 10 | 16u);
    gpu_write_gp1(0x05000000u | 32u << 10 | 64u);
    gpu_write_gp1(0x03000000u);
  }
  static std::string present() {
    s_log.clear();
    host_present_frame();
    return s_log;
  }
  RendererBackend table_{};
};

TEST_F(PresentThroughTable, EachDisplayReachesItsSlots) {
  struct Case {
    const char *what;
    bool depth24, cpu_present;
    // The 24-bit row is composed although nobody asked for it, and it suspends interpolation,
    // turns smoothing off and forces 4:3. The CPU copy is synchronised only in the second row,
    // before the pixels are handed over.
    const char *want;
  } cases[] = {
      {"VRAM shown directly", false, false, "interp(0) vram(64,32,320,240,1,0) "},
      {"CPU composition asked for", false, true, "interp(0) sync cpu(320,240,1,0) "},
      {"24-bit: composed, 4:3, unfiltered", true, false, "interp(1) cpu(320,240,0,1) "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    g_present_cpu_composed = c.cpu_present;
    show_display(c.depth24);
    EXPECT_EQ(present(), c.want);
  }
}

TEST_F(PresentThroughTable, ADisabledDisplayIsOneBlankUntilALoadForcesAnother) {
  show_display(false);
  gpu_write_gp1(0x03000001u);
  EXPECT_EQ(present(), "blank ");
  // The blank is sent on the change to a disabled display, not per frame, so a second frame makes
  // no call at all.
  EXPECT_EQ(present(), "");
  present_force_after_load();
  // After a load the blank is due again although the display stayed off, and pending uploads are
  // flushed before it.
  EXPECT_EQ(present(), "flush blank ");
}

} // namespace
