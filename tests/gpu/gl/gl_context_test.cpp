// Context creation: the internal scale, the options, and the fallback to
// software drawing when the pipeline cannot be built.
#include "tests/gpu/gl/gl_fixture.h"

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_api.h"

#include <SDL.h>

#include <cstring>

namespace {

using GlContext = GlTest;

struct ScaleCase {
  int requested, in_force;
};

TEST_F(GlContext, ScaleIsClampedAndWaitsForTheNextContext) {
  const ScaleCase cases[] = {{-1, 1}, {0, 1}, {2, 2}, {4, 4}, {9, 4}};
  for (const ScaleCase &c : cases) {
    SCOPED_TRACE(c.requested);
    ASSERT_TRUE(restart(c.requested));
    EXPECT_EQ(gr_scale(), c.in_force);
  }
  // A request alone changes nothing.
  gr_set_scale(2);
  EXPECT_EQ(gr_scale(), 4);
  ASSERT_TRUE(restart(1));
  EXPECT_EQ(gr_scale(), 1);
}

TEST_F(GlContext, OptionsFallBackToTheirDefaults) {
  gl_renderer_set_display_aspect(16, 0);
  int num = 0, den = 0;
  gl_renderer_display_aspect(&num, &den);
  EXPECT_EQ(num * 10 + den, 43);
  gl_renderer_set_display_aspect(16, 9);
  gl_renderer_display_aspect(&num, &den);
  EXPECT_EQ(num * 10 + den, 169);
  // Adaptive swapping may be refused; then 1 is stored.
  gl_renderer_set_swap_interval(-1);
  const int stored = gl_renderer_swap_interval();
  EXPECT_TRUE(stored == -1 || stored == 1) << stored;
  gl_renderer_set_swap_interval(0);
  EXPECT_EQ(gl_renderer_swap_interval(), 0);
}

void *without_dual_source(const char *name) {
  if (std::strcmp(name, "glBindFragDataLocationIndexed") == 0) return nullptr;
  return SDL_GL_GetProcAddress(name);
}

TEST_F(GlContext, MissingEntryPointLeavesDrawingToSoftware) {
  stop();
  gl_api_install_resolver(without_dual_source);
  ::testing::internal::CaptureStdout();
  const int ok = gl_renderer_init_context(window());
  const std::string out = ::testing::internal::GetCapturedStdout();
  gl_api_install_resolver(nullptr);
  EXPECT_EQ(ok, 0);
  EXPECT_NE(out.find("glBindFragDataLocationIndexed"), std::string::npos) << out;
  EXPECT_NE(out.find("vantrelix: GL pipeline init failed \xE2\x80\x94 falling back to software "
                     "renderer\n"),
            std::string::npos)
      << out;
  // Not ready: every operation of the table is the software rasteriser's.
  gr_init(vram.data());
  gr_fill_rect(10, 10, 4, 4, 0x1234);
  gr_draw_flat_rect(20, 10, 4, 4, 0x4321);
  EXPECT_EQ(vram[10 * 1024 + 12], 0x1234);
  EXPECT_EQ(gr_vram_read(22, 12), 0x4321);
  ASSERT_TRUE(restart(1));
}

} // namespace
