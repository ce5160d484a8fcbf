// The screenshot and display-ring commands over a real loopback connection,
// on the software renderer's VRAM; every PNG is decoded again.
#include "debug/recording/display_ring.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "platform/paths/paths.h"
#include "tests/debug/debug_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Takes screenshots through the debug server and decodes the written PNG files to check their size
// and pixels. The fixture resets the GPU, selects the software renderer and points the diagnostics
// folder at a temporary directory, where the tests then look for the files. Pixels are planted
// straight into VRAM, or a frame is stored in the display ring, before the command is sent.
struct Picture {
  int w = 0, h = 0;
  std::vector<u8> rgb;
};

// Asks for three channels whatever the file holds. A file that cannot be loaded leaves rgb empty,
// so callers should check the size before they index it.
Picture decode(const std::filesystem::path &p) {
  Picture pic;
  int n = 0;
  u8 *px = stbi_load(p.c_str(), &pic.w, &pic.h, &n, 3);
  if (px) pic.rgb.assign(px, px + (size_t)pic.w * pic.h * 3);
  stbi_image_free(px);
  return pic;
}

class ScreenshotCommands : public ::testing::Test {
protected:
  void SetUp() override {
    gpu_init();
    gr_set_backend(GR_SOFTWARE);
    ASSERT_EQ(plat_diag_dir_set(dir.path().c_str()), 0);
  }
  void TearDown() override { plat_diag_dir_set(""); }
  psx_test::TempDir dir;
  // Declared after dir and so destroyed before it: the server is gone by the time the folder
  // object is.
  psx_test::LiveServer server;
};

TEST_F(ScreenshotCommands, DumpBufferCoversTheAskedLines) {
  u16 *vram = gpu_get_vram();
  vram[256 * 1024 + 0] = 0x001F;  // red at line 256
  vram[495 * 1024 + 511] = 0x7C00; // blue at line 495, column 511
  vram[496 * 1024 + 0] = 0x03E0;  // green just below the window
  const auto r = server.ask(R"({"id":1,"cmd":"dump_buffer","y":256,"path":"buf.png"})");
  ASSERT_EQ(r["ok"], true) << r.dump();
  EXPECT_EQ(r["y"], 256);
  const Picture p = decode(dir / "buf.png");
  ASSERT_EQ(p.w, 512);
  ASSERT_EQ(p.h, 240);
  EXPECT_GT(p.rgb[0], 200);
  EXPECT_EQ(p.rgb[1], 0);
  const size_t last = ((size_t)239 * 512 + 511) * 3;
  EXPECT_GT(p.rgb[last + 2], 200);
  EXPECT_EQ(p.rgb[last], 0);
}

TEST_F(ScreenshotCommands, ScreenshotsOfTheDisplayedArea) {
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"screenshot_file"})")["error"], "display disabled") << "off after reset";
  struct Case {
    u32 mode, h_range, v_range;
    int width, height;
  } cases[] = {
      {0x08000001u, 0x06C60260u, 0x07040010u, 320, 240},
      {0x08000007u, 0x06FFF000u, 0x07040010u, 640, 480},
  };
  // The vertical range 0x40010 runs from 16 to 256, which is 240 lines. The first horizontal range
  // runs from 0x260 to 0xC60, 2560 clocks, and at 8 clocks a pixel gives 320. The second runs from
  // 0 to 4095, more than 640 pixels need, and the width must still be 640.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.width);
    // The final word, 0x03000000, switches the display on; without it the command answers "display
    // disabled".
    for (u32 w : {c.mode, c.h_range, c.v_range, 0x05000000u, 0x03000000u}) gpu_write_gp1(w);
    auto r = server.ask(R"({"id":1,"cmd":"screenshot_file"})");
    ASSERT_EQ(r["ok"], true) << r.dump();
    EXPECT_EQ(r["path"], "psx_screenshot.png");
    Picture p = decode(dir / "psx_screenshot.png");
    EXPECT_EQ(p.w, c.width);
    EXPECT_EQ(p.h, c.height);
    r = server.ask(R"({"id":1,"cmd":"screenshot_hires","path":"hi.png"})");
    ASSERT_EQ(r["ok"], true) << r.dump();
    p = decode(dir / "hi.png");
    EXPECT_EQ(p.w, c.width * r["scale"].get<int>());
    EXPECT_EQ(p.h, c.height * r["scale"].get<int>());
    EXPECT_EQ(r["width"], p.w);
  }
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"wide_shot"})")["ok"], false) << "no native-wide frame";
}

TEST_F(ScreenshotCommands, DisplayRingFramesByTheirSlot) {
  u16 *vram = gpu_get_vram();
  vram[0] = 0x001F;
  const GpuDisplayInfo shown = {0, 0, 320, 240, 0, 0};
  display_ring_store(70, &shown);

  auto r = server.ask(R"({"id":1,"cmd":"display_ring_get","frame":70,"path":"f70.png"})");
  ASSERT_EQ(r["ok"], true) << r.dump();
  const Picture p = decode(dir / "f70.png");
  EXPECT_EQ(p.w, 320);
  EXPECT_EQ(p.h, 240);
  // Five-bit red 31 shifted left by 3 is 0xF8; the low bits are not filled in.
  EXPECT_EQ(p.rgb[0], 0xF8);
  // The ring has 64 slots, so frame 6 shares a slot with frame 70. The stored frame number has to
  // be compared too, or the wrong picture would be returned.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"display_ring_get","frame":6,"path":"f6.png"})")["error"],
            "frame not in display ring");
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"display_ring_get","path":"f.png"})")["error"], "missing frame");
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"display_ring_get","frame":70})")["error"], "missing path");

  r = server.ask(R"({"id":1,"cmd":"display_ring_aux","frame":70,"path":"vram.bin"})");
  // 1024 by 512 pixels of two bytes each.
  EXPECT_EQ(r["vram_words"], 524288);
  EXPECT_EQ(std::filesystem::file_size(dir / "vram.bin"), 1048576u);
  r = server.ask(R"({"id":1,"cmd":"display_ring_stats"})");
  EXPECT_EQ(r["capacity"], 64);
  EXPECT_GE(r["valid"].get<int>(), 1);
  EXPECT_EQ(r["newest_frame"].get<u32>() >= 70u, true);
}

TEST_F(ScreenshotCommands, FileNamesMustBeBareAndAFailureKeepsTheOldFile) {
  // Frame 70 goes to every command so that the ring commands do not stop at a missing frame. The
  // display is off after the reset, so for screenshot_file the name check must also come before
  // the display check.
  for (const char *cmd : {"screenshot_file", "screenshot_hires", "dump_buffer", "wide_full", "wide_shot", "screenshot",
                          "display_ring_get", "display_ring_aux"}) {
    const std::string line = std::string(R"({"id":1,"cmd":")") + cmd + R"(","frame":70,"path":"../x.png"})";
    EXPECT_EQ(server.ask(line)["error"], "path must be a bare file name in the diagnostics folder") << cmd;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "x.png"));

  { std::ofstream(dir / "psx_wide.png") << "older"; }
  // There is no wide frame to save, so the command must fail before it opens or truncates the
  // existing file.
  const auto r = server.ask(R"({"id":1,"cmd":"wide_shot"})");
  EXPECT_EQ(r["ok"], false);
  std::ifstream in(dir / "psx_wide.png");
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "older");
}

} // namespace
