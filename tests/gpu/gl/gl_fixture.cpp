/*
 * Keeps one hidden SDL window for a whole suite and one OpenGL context that passes from test to
 * test while it stays at scale 1. Suite setup either creates the window or stores a skip reason;
 * SetUp turns a missing window into a skip, rebuilds the context if the last test stopped or
 * rescaled it, and uploads zeroes. The window and live scale are file-level, but the VRAM copy
 * belongs to each test object, so TearDown has to settle it before that object goes.
 */
#include "tests/gpu/gl/gl_fixture.h"

#include "gpu/sw/sw.h"
#include "tests/support/png_dump.h"

#include <SDL.h>

#include <sstream>

namespace {

SDL_Window *s_window = nullptr;
std::string s_skip;
int s_live_scale = 0; // scale of the live context, 0 when none

} // namespace

void GlTest::SetUpTestSuite() {
  s_skip.clear();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    s_skip = std::string("no display for OpenGL tests: ") + SDL_GetError();
    return;
  }
  // Without a display SDL falls back to drivers that draw nowhere.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    s_skip = "no display for OpenGL tests (SDL video driver " + driver + ")";
    SDL_Quit();
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  s_window = SDL_CreateWindow("gl test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!s_window) s_skip = std::string("no OpenGL window: ") + SDL_GetError();
}

void GlTest::TearDownTestSuite() {
  if (!s_window) return;
  stop();
  SDL_DestroyWindow(s_window);
  s_window = nullptr;
}

SDL_Window *GlTest::window() { return s_window; }

void GlTest::stop() {
  gl_renderer_shutdown();
  s_live_scale = 0;
}

::testing::AssertionResult GlTest::restart(int scale) {
  // The old context goes first because a scale request is only picked up by the next init. The
  // clamped result is what gets recorded: restart(9) stores 4. If init fails, the live scale stays
  // 0 and the next SetUp tries again.
  stop();
  gr_use_table(&GL_BACKEND);
  gr_set_scale(scale);
  if (!gl_renderer_init_context(s_window))
    return ::testing::AssertionFailure() << "no OpenGL 3.3 pipeline on this display";
  s_live_scale = gr_scale();
  return ::testing::AssertionSuccess();
}

void GlTest::SetUp() {
  if (!s_window) GTEST_SKIP() << s_skip;
  gr_use_table(&GL_BACKEND);
  if (s_live_scale != 1) {
    ASSERT_TRUE(restart(1));
  }
  gr_init(vram.data());
  gl_renderer_set_cpu_auth_dual(0);
  load_vram(std::vector<uint16_t>(vram.size(), 0));
}

void GlTest::TearDown() {
  if (!s_window) return;
  // The CPU copy made current while `vram` lives: a shutdown later would
  // otherwise read the card back into freed memory.
  if (s_live_scale) read_back();
  if (HasFailure() && s_live_scale) {
    const std::vector<uint16_t> &words = vram;
    std::vector<uint32_t> px(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
      const uint32_t w = words[i];
      // Red sits in the low five bits. Each channel is shifted to the top of a byte, so 31 becomes
      // 248, and the mask bit is dropped.
      const uint32_t r = (w & 31) << 3, g = ((w >> 5) & 31) << 3, b = ((w >> 10) & 31) << 3;
      px[i] = 0xFF000000u | r << 16 | g << 8 | b;
    }
    psx_test::write_png_if_failed("vram", px.data(), 1024, 512, 1024);
  }
  gr_use_table(&SW_BACKEND);
}

const std::vector<uint16_t> &GlTest::read_back() {
  // The returned pixel is ignored; the read is made for its effect of bringing the card's picture
  // into vram.
  gr_vram_read(0, 0);
  return vram;
}

void GlTest::load_vram(const std::vector<uint16_t> &words) {
  gr_vram_transfer_in(0, 0, 1024, 512, words.data());
}

std::vector<uint16_t> GlTest::software_vram(const std::vector<uint16_t> &start,
                                            const std::function<void()> &draw) {
  std::vector<uint16_t> sw = start;
  gr_use_table(&SW_BACKEND);
  sw_renderer_set_scale(1);
  gr_init(sw.data());
  draw();
  gr_use_table(&GL_BACKEND);
  // Points the renderer back at the fixture's memory before sw leaves with the return value.
  gr_init(vram.data());
  return sw;
}

VramDiff compare_vram(const std::vector<uint16_t> &got, const std::vector<uint16_t> &want,
                      uint16_t bits) {
  VramDiff d;
  for (size_t i = 0; i < got.size() && i < want.size(); ++i) {
    // A caller passing 0x7FFF ignores differences in the mask bit alone.
    if (((got[i] ^ want[i]) & bits) == 0) continue;
    if (d.count++ == 0) {
      std::ostringstream s;
      s << "first at (" << i % 1024 << ", " << i / 1024 << "): OpenGL 0x" << std::hex << got[i]
        << ", software 0x" << want[i];
      d.first = s.str();
    }
  }
  return d;
}
