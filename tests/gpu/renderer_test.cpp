#include "gpu/renderer.h"

#include "gpu/null/null_backend.h"
#include "gpu/vk/vk_backend.h"
#include "platform/psx_verbose.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string select_and_capture(int id) {
  ::testing::internal::CaptureStdout();
  gr_set_backend(id);
  return ::testing::internal::GetCapturedStdout();
}

class RendererSelect : public ::testing::Test {
 protected:
  void TearDown() override { gr_set_backend(GR_SOFTWARE); }
};

TEST_F(RendererSelect, UnavailableBackEndsFallBackToSoftwareWithTheirMessage) {
  struct Case {
    int id;
    const char *message;
  } cases[] = {
      {GR_VULKAN, "vantrelix: renderer = vulkan requested but unavailable \xE2\x80\x94 falling "
                  "back to software\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    gr_use_table(&NULL_BACKEND);
    EXPECT_EQ(select_and_capture(c.id), c.message);
    EXPECT_EQ(gr_backend(), GR_SOFTWARE);
    EXPECT_EQ(g_b, &SW_BACKEND);
  }
  EXPECT_EQ(std::strlen(cases[0].message), 84u);
}

// The chosen table is a developer line (--verbose).
TEST_F(RendererSelect, OpenGlTableIsOffered) {
  EXPECT_EQ(select_and_capture(GR_OPENGL), "");
  plat_verbose_set(1);
  EXPECT_EQ(select_and_capture(GR_OPENGL), "vantrelix: renderer = opengl (opengl)\n");
  plat_verbose_set(0);
  EXPECT_EQ(gr_backend(), GR_OPENGL);
  EXPECT_STREQ(g_b->name, "opengl");
}

TEST_F(RendererSelect, OtherIdsSelectSoftwareSilently) {
  for (int id : {0, 3, -1}) {
    gr_use_table(&NULL_BACKEND);
    EXPECT_EQ(select_and_capture(id), "");
    EXPECT_EQ(gr_backend(), GR_SOFTWARE);
    EXPECT_STREQ(g_b->name, "software");
  }
}

TEST(RendererForwarders, EmptyOptionalSlotsDoNothingAndAnswerZero) {
  gr_use_table(&NULL_BACKEND);
  EXPECT_EQ(gr_wide_supported(), 0);
  gr_set_precise_triangle(1, 0, 0, 0, 0, 0, 0);
  gr_set_perspective_triangle(1, 1, 1, 1);
  gr_wide_configure(424, 52);
  gr_wide_set_target(0);
  gr_wide_disable_target();
  gr_wide_clear(0, 0, 240, 0);
  gr_wide_clear_margins(0, 0, 240, 0, 3);
  uint32_t px = 0x12345678;
  int w = -1, h = -1;
  EXPECT_EQ(gr_render_wide_display(&px, 4, 0, 0, 1), 0);
  EXPECT_EQ(gr_wide_dump_full(&px, 1, &w, &h, 0), 0);
  EXPECT_EQ(px, 0x12345678u);
  EXPECT_EQ(w, -1);
  EXPECT_EQ(gr_scale(), 1);
  gr_use_table(nullptr);
  EXPECT_EQ(g_b, &SW_BACKEND);
  EXPECT_EQ(gr_wide_supported(), 1);
}

TEST(RendererTables, SoftwareTableFillsEverySlot) {
  const void *const *slots = reinterpret_cast<const void *const *>(&SW_BACKEND);
  for (int i = 1; i <= 38; ++i) EXPECT_NE(slots[i], nullptr) << "slot " << (i - 1);
  EXPECT_STREQ(SW_BACKEND.name, "software");
}

TEST(VulkanPlaceholder, PerfJsonNeedsThreeBytes) {
  char small[2] = {'x', 'y'};
  EXPECT_EQ(vk_perf_json(small, sizeof small), 0);
  EXPECT_EQ(small[0], 'x');
  char buf[8];
  EXPECT_EQ(vk_perf_json(buf, sizeof buf), 2);
  EXPECT_STREQ(buf, "[]");
  EXPECT_EQ(vk_backend_get(), nullptr);
}

TEST(VulkanPlaceholder, ThePresenterNeverStartsOrPresents) {
  EXPECT_EQ(vk_renderer_init_context(nullptr), 0) << "the caller stays on OpenGL";
  EXPECT_EQ(vk_renderer_present_vram(0, 0, 320, 240), 0);
  EXPECT_EQ(vk_renderer_present_wide(0, 0, 240, 1), 0);
}

} // namespace
