// The turn's events and hotkeys, injected as SDL events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "debug/crash/crash.h"
#include "frontend/input/input.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/video/video_window.h"
#include "tests/frontend/turn/turn_fixture.h"
#include "platform/verbose/verbose.h"
#include "tests/support/virtual_gamepad.h"

namespace turn_test {
namespace {

using Calls = std::vector<std::string>;

std::string key_text(int action) {
  return std::to_string(host_keymap_action(action)->bindings[0].key);
}

TEST_F(TurnTest, MenuKeyTwiceInOneBatchOpensThenCloses) {
  press(HOSTKEY_SAVE_STATE_MENU);
  press(HOSTKEY_SAVE_STATE_MENU);
  turn();
  EXPECT_EQ(fake_menus().calls,
            (Calls{"menu_open(" + key_text(HOSTKEY_SAVE_STATE_MENU) + ")", "menu_close"}));
  EXPECT_TRUE(osd_shows("Save states closed"));
}

TEST_F(TurnTest, MenuKeyOnceOpensTheMenuAndRunsItsLoop) {
  press(HOSTKEY_SAVE_STATE_MENU);
  turn();
  EXPECT_EQ(fake_menus().calls,
            (Calls{"menu_open(" + key_text(HOSTKEY_SAVE_STATE_MENU) + ")", "menu_loop"}));
}

TEST_F(TurnTest, MenuKeyDoesNothingWhileTheRewindBrowserIsOpen) {
  fake_menus().rewind_open = true;
  press(HOSTKEY_SAVE_STATE_MENU);
  turn();
  EXPECT_EQ(fake_menus().calls, (Calls{"rewind_loop"}));
}

TEST_F(TurnTest, RewindKeyTogglesTheBrowserButNotOnRepeat) {
  press(HOSTKEY_REWIND);
  press(HOSTKEY_REWIND, true);
  turn();
  EXPECT_EQ(fake_menus().calls, (Calls{"rewind_toggle"}));
}

// The debug line is for --verbose runs only; the on-screen note always shows.
TEST_F(TurnTest, CtrlCActsOnEveryRepeat) {
  for (const u8 verbose : {0, 1}) {
    plat_verbose_set(verbose);
    testing::internal::CaptureStdout();
    push_key(SDLK_c, KMOD_LCTRL, false);
    push_key(SDLK_c, KMOD_LCTRL, true);
    push_key(SDLK_c, KMOD_RCTRL, true);
    push_key(SDLK_c, 0, false); // without Ctrl it is no hotkey
    turn();
    const std::string out = testing::internal::GetCapturedStdout();
    // Printed three times with verbose on: the left Ctrl press, its repeat and the right Ctrl
    // repeat. The plain C adds nothing.
    const std::string line = "[DEBUG] Forzando reinserción de CD...\n";
    EXPECT_EQ(out, verbose ? line + line + line : "");
    EXPECT_TRUE(osd_shows("CD reinsert"));
  }
  // The switch outlives the test, so it is put back for the tests that follow.
  plat_verbose_set(0);
}

TEST_F(TurnTest, FullscreenTogglesOnlyOncePerHold) {
  open_window("turn");
  press(HOSTKEY_FULLSCREEN);
  press(HOSTKEY_FULLSCREEN, true);
  press(HOSTKEY_FULLSCREEN, true);
  turn();
  EXPECT_NE(SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_FULLSCREEN, 0u);
  EXPECT_TRUE(osd_shows("Fullscreen"));
  press(HOSTKEY_FULLSCREEN);
  turn();
  EXPECT_EQ(SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_FULLSCREEN, 0u);
  EXPECT_TRUE(osd_shows("Windowed"));
}

// Player 1 on a virtual gamepad; returns its joystick index.
int give_player_one_a_pad() {
  // The pad has to be attached before "auto" and the refresh look for one. Player 2 gets -1, SDL's
  // value for no joystick.
  SDL_VirtualJoystickDesc d = psx_test::virtual_gamepad_desc("turn pad");
  const int index = SDL_JoystickAttachVirtualEx(&d);
  EXPECT_GE(index, 0) << SDL_GetError();
  for (PlayerInput &p : g_players) p = PlayerInput{};
  player_input_set_device(&g_players[0], "auto");
  g_players[1].instance_id = -1;
  refresh_player_devices();
  return index;
}

TEST_F(TurnTest, RemovedGamepadOfNeitherPlayerChangesNothing) {
  const int index = give_player_one_a_pad();
  SDL_GameController *pad = g_players[0].gamepad;
  ASSERT_NE(pad, nullptr);
  const s32 id = g_players[0].instance_id;

  // Attaching a pad queues device events of its own; dropping them leaves the removal below as the
  // one under test.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  // For a removal SDL puts the instance id here, not the device index, so an id 1000 away is not
  // player 1's.
  e.cdevice.which = id + 1000;
  SDL_PushEvent(&e);
  turn();
  EXPECT_EQ(g_players[0].gamepad, pad);
  EXPECT_EQ(g_players[0].instance_id, id);

  // The fixture's teardown closes no gamepads, so the test closes its pad before detaching it.
  close_controller();
  SDL_JoystickDetachVirtual(index);
}

TEST_F(TurnTest, QuitEventShutsDownAndExitsWithZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each way to fail has its own status: 4 for no pad, 5 for a pad still open at exit, 3 for a
  // turn that came back.
  EXPECT_EXIT(
      {
        give_player_one_a_pad();
        if (!g_players[0].gamepad) exit(4);
        // The shutdown closes the players' gamepads before the process ends.
        atexit([] {
          // Runs inside exit(), where _exit replaces the status 0 that was on its way out.
          if (g_players[0].gamepad) _exit(5);
        });
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        turn();
        fprintf(stderr, "the turn returned\n");
        exit(3);
      },
      testing::ExitedWithCode(0), "");
}

// SIGTERM (as SIGINT) asks for the orderly exit; the next turn takes it,
// with a window and headless alike.
TEST_F(TurnTest, AnExitSignalEndsTheNextTurnInEveryMode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int headless : {0, 1}) {
    SCOPED_TRACE(headless ? "headless" : "with a window");
    // The handlers go in before the signal is sent: by default SIGTERM kills the process, which
    // does not count as exiting with 0. The headless flag is set in the child, so the parent's
    // stays as it was.
    EXPECT_EXIT(
        {
          g_headless = headless;
          psx_crash_trace_install_handlers();
          kill(getpid(), SIGTERM);
          turn();
          fprintf(stderr, "the turn returned\n");
          exit(3);
        },
        testing::ExitedWithCode(0), "");
  }
}

} // namespace
} // namespace turn_test
