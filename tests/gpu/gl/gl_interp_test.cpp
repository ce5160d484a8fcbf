// The frame-interpolation thread with its shared context.
#include "tests/gpu/gl/gl_fixture.h"

#include "gpu/gl/interp/interp.h"

#include <SDL.h>

namespace {

struct InterpState {
  int enabled = 0, suspended = 0, validity = 0;
  double host = 0, target = 0;
  uint64_t swaps = 0;
};

InterpState state() {
  InterpState s;
  gl_renderer_interpolation_diag(&s.enabled, &s.suspended, &s.validity, &s.host, &s.target,
                                 &s.swaps);
  return s;
}

// Taking the count also resets it, so a bare call discards earlier swaps and the next call counts
// only what followed.
uint64_t main_swaps() {
  uint64_t swaps = 0;
  gl_renderer_present_probe_take(nullptr, &swaps, nullptr, nullptr);
  return swaps;
}

// Waits up to two seconds for the condition.
template <class F> bool eventually(F f) {
  for (int i = 0; i < 200; ++i) {
    if (f()) return true;
    SDL_Delay(10);
  }
  // One last check after the final delay, so a condition met during it still counts.
  return f();
}

// A new frame in the displayed rectangle each call.
void frame(int n) {
  gr_draw_flat_rect(10, 10, 8, 8, uint16_t(n & 0x7FFF));
  gl_renderer_present_vram(0, 0, 320, 240, 0, 0);
}

class GlInterp : public GlTest {
protected:
  // The read-back must come before stop(), which sets the live scale to 0 and so makes the base
  // TearDown skip its own. The next SetUp then builds a fresh context.
  void TearDown() override {
    if (!IsSkipped()) {
      gl_interp_force_thread_failure(0);
      read_back();
      stop(); // the thread runs until its context goes
    }
    GlTest::TearDown();
  }
};

TEST_F(GlInterp, RatesBelowFiftyStayOff) {
  gl_renderer_set_interpolation(1, 48.0, 0.0, 0);
  EXPECT_EQ(state().enabled, 0);
  EXPECT_EQ(state().target, 0.0);
}

TEST_F(GlInterp, ThreadPresentsFromTheSecondCapture) {
  gl_renderer_set_interpolation(1, 144.0, 0.0, 0);
  InterpState s = state();
  ASSERT_EQ(s.enabled, 1);
  EXPECT_EQ(s.target, 144.0);
  gl_renderer_invalidate_present();
  main_swaps();
  frame(1);
  EXPECT_EQ(main_swaps(), 1u) << "the first capture is presented by the caller";
  frame(2);
  frame(3);
  EXPECT_EQ(main_swaps(), 0u) << "from the second on the thread presents";
  EXPECT_EQ(state().validity, 2);
  // The thread swaps on its own time, so its count is polled, unlike the main thread's.
  EXPECT_TRUE(eventually([] { return state().swaps > 0; }));
  gl_renderer_set_interpolation_suspended(1);
  EXPECT_EQ(state().validity, 0);
  frame(4);
  EXPECT_EQ(main_swaps(), 1u) << "suspended: the main thread presents";
  gl_renderer_set_interpolation_suspended(0);
}

TEST_F(GlInterp, ThreadThatCannotStartItsContextLeavesPresentingToTheMainThread) {
  // Set before interpolation is switched on, so the new thread meets the failure as it starts. It
  // stays set until TearDown, including for the second request below.
  gl_interp_force_thread_failure(1);
  gl_renderer_set_interpolation(1, 144.0, 0.0, 0);
  ASSERT_TRUE(eventually([] { return state().enabled == 0; }));
  gl_renderer_invalidate_present();
  main_swaps();
  for (int i = 0; i < 4; ++i) frame(i + 1);
  EXPECT_EQ(main_swaps(), 4u);
  gl_renderer_set_interpolation(1, 144.0, 0.0, 0);
  EXPECT_EQ(state().enabled, 0) << "no dead thread is handed frames later";
}

} // namespace
