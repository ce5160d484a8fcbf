// What reaches presentation: headless turns, the adaptive display aspect and
// the plugins' frame hooks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "core/hooks/mod_frame_hooks/mod_frame_hooks.h"
#include "devices/sio/pad.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/host_turn.h"
#include "frontend/turn/turn.h"
#include "frontend/video/host_video.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/video/video.h"
#include "frontend/video/video_window.h"
#include "tests/frontend/turn/turn_fixture.h"

namespace turn_test {
namespace {

TEST_F(TurnTest, HeadlessTurnsSkipPresentingLeaveThePadsIdleAndIgnoreEvents) {
  g_headless = 1;
  // Neither value is the idle 0xFFFF, so reading that back proves the headless turn wrote both
  // pads.
  sio_set_pad_state_slot(0, 0x1234);
  sio_set_pad_state_slot(1, 0x5678);
  press(HOSTKEY_SAVE_STATE_MENU);
  const VblankTurnResult r = turn();
  g_headless = 0;
  EXPECT_EQ(r.presentation_skipped, 1u);
  EXPECT_EQ(r.netplay_turn, 0u);
  EXPECT_EQ(r.admission_arg, -1);
  EXPECT_EQ((u16)sio_get_pad_buttons_slot(0), 0xFFFFu);
  EXPECT_EQ((u16)sio_get_pad_buttons_slot(1), 0xFFFFu);
  EXPECT_TRUE(fake_menus().calls.empty());
}

TEST_F(TurnTest, AdaptiveAspectFollowsTheWindowUpToTheWidest) {
  open_window("turn");
  ASSERT_EQ(video_sw_create_renderer(""), 0);
  g_ws_adaptive_view = 1;
  g_video_scale = 1;
  struct Case {
    // The logical width is 480 times the aspect, rounded down: 480 * 16 / 9 = 853 and 480 * 5 / 3
    // = 800. A 1000x600 window reduces by 200 to 5:3; 1920x800 is 2.4 wide, above 16:9, and
    // 480x640 is 0.75, below 4:3, so both are held at the limits.
    int w, h, num, den, logical_w;
  } cases[] = {
      {1280, 720, 16, 9, 853}, // the widest configured
      {1920, 800, 16, 9, 853}, // wider still: capped
      {1000, 600, 5, 3, 800},  // between: the window's own, reduced
      {640, 480, 4, 3, 640},   {480, 640, 4, 3, 640}, // 4:3 and narrower
  };
  for (const Case &c : cases) {
    SDL_SetWindowSize(sdl_window, c.w, c.h);
    turn();
    EXPECT_EQ(g_video_aspect_num, c.num) << c.w << "x" << c.h;
    EXPECT_EQ(g_video_aspect_den, c.den) << c.w << "x" << c.h;
    EXPECT_EQ(g_logical_w, c.logical_w) << c.w << "x" << c.h;
  }
  g_ws_adaptive_view = 0;
}

// The hooks are lambdas without captures, so what they record has to live outside the test body.
std::string s_hooks_seen;

TEST_F(TurnTest, FrameHooksRunOncePerPresentingTurnInOrder) {
  open_window("turn");
  ASSERT_EQ(video_sw_create_renderer(""), 0);
  mod_register_frame_hook([] { s_hooks_seen += "a"; });
  // A null hook between two real ones must be passed over without a call and without upsetting
  // their order.
  mod_register_frame_hook(nullptr);
  mod_register_frame_hook([] { s_hooks_seen += "b"; });
  turn();
  turn();
  // Two turns with "a" before "b" in each; a hook run twice in a turn would give "aabb" or
  // similar.
  EXPECT_EQ(s_hooks_seen, "abab");
  g_headless = 1;
  turn();
  g_headless = 0;
  EXPECT_EQ(s_hooks_seen, "abab") << "a headless turn ends before the hooks";
}

} // namespace
} // namespace turn_test
