// The VRAM, presentation-ring and OpenGL commands over a real loopback
// connection, on the software renderer's VRAM and the OpenGL rings.
#include "debug/commands/video/video.h"
#include "debug/commands/video/vram_gl_commands.h"
#include "gpu/gl/gl_coh.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks VRAM peeks, the OpenGL event rings and the OpenGL switches while the software renderer is
// selected. Peeks compare exact hex text after pixels are written through the renderer and
// straight into VRAM. The ring tests record events directly and count from the total found at the
// start, because the ring may already hold some. Commands that need a running OpenGL pipeline must
// answer with an error.
class VramGlCommands : public ::testing::Test {
protected:
  void SetUp() override {
    gpu_init();
    gr_set_backend(GR_SOFTWARE);
  }
  psx_test::LiveServer server;
};

TEST_F(VramGlCommands, VramPeekReadsTheRendererViewWithClampedSize) {
  gr_fill_rect(10, 20, 4, 2, 0x7C1F);
  // Replaces the lower right pixel of the filled rectangle, to show that direct writes are seen as
  // well.
  gpu_get_vram()[21 * 1024 + 13] = 0x0123;

  // Starts one column left of the rectangle and ends one column right of it, so both rows begin
  // and end with 0000.
  auto r = server.ask(R"({"id":1,"cmd":"vram_peek","x":9,"y":20,"w":6,"h":2})");
  EXPECT_EQ(r["hex"], "00007c1f7c1f7c1f7c1f0000"
                      "00007c1f7c1f7c1f01230000");
  struct Case {
    const char *args;
    int w, h;
  } cases[] = {
      {R"("w":0)", 1, 1},
      {R"("w":500,"h":500)", 128, 128},
      {R"("w":-3,"h":0)", 1, 1},
      {"", 8, 1},
  };
  // Width and height are held between 1 and 128, and default to 8 by 1. Each pixel takes four hex
  // digits.
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":2,"cmd":"vram_peek")") + (*c.args ? "," : "") + c.args + "}";
    r = server.ask(line);
    EXPECT_EQ(r["w"], c.w) << line;
    EXPECT_EQ(r["h"], c.h) << line;
    EXPECT_EQ(r["hex"].get<std::string>().size(), (size_t)(4 * c.w * c.h)) << line;
  }
  // Columns 1020 to 1023 fill the first 16 digits; the other four lie past the edge and must not
  // wrap round to column 0.
  r = server.ask(R"({"id":3,"cmd":"vram_peek","x":1020,"y":511,"w":8})");
  EXPECT_EQ(r["hex"].get<std::string>().substr(16), "0000000000000000") << "outside VRAM reads 0";
}

TEST_F(VramGlCommands, CoherenceRingStartsAtTheFirstEventAndFilters) {
  const u64 before = gl_renderer_coh_total();
  // The corners are inclusive, so 0 to 15 and 0 to 7 are reported as 16 by 8.
  gl_coh_record(GL_COH_FILL, 0, 0, 15, 7);
  gl_coh_record(GL_COH_PRESENT, 4, 4, 4, 4);
  gl_coh_record(99, 0, 0, 0, 0);

  auto r = server.ask(R"({"id":1,"cmd":"gl_coh_ring","n":8192})");
  EXPECT_EQ(r["total"], before + 3);
  ASSERT_EQ(r["events"].size(), (size_t)(before + 3)) << "n above the events written starts at 0";
  EXPECT_EQ(r["events"][0][0], 0);
  // The list starts at event 0, so an event's number is also its index in the list.
  const auto &fill = r["events"][before];
  EXPECT_EQ(fill[2], "fill");
  EXPECT_EQ(fill[5], 16);
  EXPECT_EQ(fill[6], 8);
  EXPECT_EQ(r["events"][before + 1][2], "present");
  EXPECT_EQ(r["events"][before + 2][2], "?");

  r = server.ask(R"({"id":1,"cmd":"gl_coh_ring","n":2})");
  ASSERT_EQ(r["events"].size(), 2u);
  // With n set to 2 the newest two remain: the present event and the unknown kind.
  EXPECT_EQ(r["events"][0][0], before + 1);
  r = server.ask(R"({"id":1,"cmd":"gl_coh_ring","frame_min":2000000000})");
  EXPECT_EQ(r["events"].size(), 0u);
}

TEST_F(VramGlCommands, RingsAndSwitchesAnswerWithoutAPipeline) {
  auto r = server.ask(R"({"id":1,"cmd":"gl_present_ring"})");
  EXPECT_EQ(r["ok"], true);
  EXPECT_TRUE(r["now_ms"].is_number());
  r = server.ask(R"({"id":1,"cmd":"present_ring","n":0})");
  EXPECT_EQ(r["total"], 0) << "no front end in this test";
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"gl_interp"})")["ok"], true);

  // Asking without a mode only reads it; the value is kept so the switch can be put back.
  const int was = server.ask(R"({"id":1,"cmd":"gl_ws_ablate"})")["mode"];
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"gl_ws_ablate","mode":2})")["mode"], 2);
  server.ask(R"({"id":1,"cmd":"gl_ws_ablate","mode":)" + std::to_string(was) + "}");
  const int fast = server.ask(R"({"id":1,"cmd":"gl_wide_fast"})")["on"];
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"gl_wide_fast","on":1})")["on"], 1);
  server.ask(R"({"id":1,"cmd":"gl_wide_fast","on":)" + std::to_string(fast) + "}");

  struct Case {
    const char *line;
    const char *error;
  } cases[] = {
      {R"({"id":1,"cmd":"gl_fbo_peek","w":4})", "GL pipeline inactive or rect out of range"},
      {R"({"id":1,"cmd":"gl_vram_diff"})", "GL pipeline inactive"},
      {R"({"id":1,"cmd":"frame_perf"})", "no frame_perf samples (GL timer queries unavailable, or no GL frames yet)"},
  };
  for (const Case &c : cases) {
    r = server.ask(c.line);
    EXPECT_EQ(r["ok"], false) << c.line;
    EXPECT_EQ(r["error"], c.error) << c.line;
  }
}

TEST_F(VramGlCommands, SynthRecurseClosesWithoutData) {
  // Uses the raw exchange because there is no JSON reply to parse, only a closed connection.
  EXPECT_EQ(psx_test::exchange(server.port(), "{\"id\":1,\"cmd\":\"synth_recurse\"}\n"), "");
  EXPECT_EQ(server.ask(R"({"id":2,"cmd":"ping"})")["ok"], true) << "the server still answers";
}

} // namespace
