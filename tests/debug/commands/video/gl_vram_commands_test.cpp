// The OpenGL framebuffer commands on a live OpenGL renderer. The handlers run
// on this thread, which owns the context (the server's poll thread does not).
#include "debug/commands/video/vram_gl_commands.h"
#include "gpu/renderer.h"
#include "tests/debug/debug_fixture.h"
#include "tests/gpu/gl/gl_fixture.h"

#include <gtest/gtest.h>

namespace {

using GlVramCommands = GlTest;

TEST_F(GlVramCommands, DiffOfEqualCopiesAndAPeekOfTheCard) {
  gr_draw_flat_rect(40, 30, 2, 1, 0x7C00);
  read_back();
  auto r = psx_test::parse_reply(psx_test::run_command(handle_gl_vram_diff, 1, "{}"));
  ASSERT_EQ(r["ok"], true) << r.dump();
  EXPECT_EQ(r["mismatches"], 0);
  EXPECT_EQ(r["samples_xy_fbo_cpu"].size(), 0u);

  vram[size_t(100) * 1024 + 5] = 0x1111; // behind the card's back
  r = psx_test::parse_reply(psx_test::run_command(handle_gl_vram_diff, 2, "{}"));
  EXPECT_EQ(r["mismatches"], 1);
  ASSERT_EQ(r["samples_xy_fbo_cpu"].size(), 1u);
  EXPECT_EQ(r["samples_xy_fbo_cpu"][0], nlohmann::json({5, 100, "0x0000", "0x1111"}));

  r = psx_test::parse_reply(psx_test::run_command(handle_gl_fbo_peek, 3, R"({"x":39,"y":30,"w":4})"));
  ASSERT_EQ(r["ok"], true) << r.dump();
  EXPECT_EQ(r["hex"], "00007c007c000000");
}

} // namespace
