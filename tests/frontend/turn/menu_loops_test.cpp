// The save-state menu's and rewind browser's modal loops, driven by SDL key
// events and virtual gamepads; a timer ends a loop that must run a while.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler.h"
#include "frontend/input/input.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/menus/menus.h"
#include "savestate/menu/menu.h"
#include "savestate/requests/requests.h"
#include "savestate/slots/slots.h"
#include "tests/frontend/turn/turn_fixture.h"
#include "tests/support/test_env.h"
#include "tests/support/virtual_gamepad.h"

namespace turn_test {
namespace {

Uint32 push_escape(Uint32, void *) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
  return 0;
}

// Ends a running loop after `ms`.
void escape_after(u32 ms) { ASSERT_NE(SDL_AddTimer(ms, push_escape, nullptr), 0) << SDL_GetError(); }

void push_key_up(int keycode) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_KEYUP;
  e.key.keysym.sym = keycode;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
  SDL_PushEvent(&e);
}

// Which request the menu staged: the poll, without a machine, fails it (a
// save once its wait for a resume pc has run out on a fast clock).
double s_clock;
double fast_clock(void) { return s_clock += 5000.0; }

std::string staged_request(void) {
  if (!savestate_pending()) return "none";
  SavestateNeighbours n{};
  n.mono_ms = fast_clock;
  savestate_neighbours_install(&n);
  savestate_run_poll(nullptr, 0);
  savestate_run_poll(nullptr, 0);
  savestate_neighbours_install(nullptr);
  const bool save = savestate_take_save_failed(), load = savestate_take_load_failed();
  return save && !load ? "save" : load && !save ? "load" : "both";
}

class MenuLoops : public TurnTest {
 protected:
  psx_test::TempDir dir;
  void SetUp() override {
    TurnTest::SetUp();
    savestate_configure(dir.path().c_str(), 1, 0x80010000u, "menu", 0);
  }
  void TearDown() override {
    if (savestate_menu_is_open()) savestate_menu_close();
    for (PlayerInput &p : g_players) {
      if (p.gamepad) SDL_GameControllerClose(p.gamepad);
      p.gamepad = nullptr;
    }
    while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
    TurnTest::TearDown();
  }
  // Opens the menu on `slot` (via its number key) and runs the loop over the
  // events pushed so far.
  static void run_from(int slot, void (*push)()) {
    savestate_menu_open(0);
    static const int kSlotKeys[12] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5,     SDLK_6,
                                      SDLK_7, SDLK_8, SDLK_9, SDLK_0, SDLK_MINUS, SDLK_EQUALS};
    push_key(kSlotKeys[slot], 0, false);
    push();
    savestate_menu_loop();
  }
  int give_pads(int count) {
    for (PlayerInput &p : g_players) p = PlayerInput{};
    int index = -1;
    for (int i = 0; i < count; ++i) {
      SDL_VirtualJoystickDesc d = psx_test::virtual_gamepad_desc("menu pad");
      index = SDL_JoystickAttachVirtualEx(&d);
      EXPECT_GE(index, 0) << SDL_GetError();
      player_input_set_device(&g_players[i], "auto");
    }
    if (count < 2) g_players[1].instance_id = -1;
    refresh_player_devices();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return index;
  }
};

TEST_F(MenuLoops, TheOpeningKeyIsIgnoredUntilReleased) {
  const int key = host_keymap_action(HOSTKEY_SAVE_STATE_MENU)->bindings[0].key;
  savestate_menu_open(key);
  push_key(SDLK_1, 0, false);
  push_key(key, 0, false); // still the opening press
  push_key(SDLK_RIGHT, 0, false);
  push_key_up(key);
  push_key(key, 0, false); // a new press closes
  savestate_menu_loop();
  EXPECT_FALSE(savestate_menu_is_open());
  EXPECT_EQ(savestate_menu_slot(), 1);
  EXPECT_TRUE(osd_shows("Save states closed"));
}

TEST_F(MenuLoops, SlotsWrapAround) {
  const struct {
    int from, key, want;
  } cases[] = {{0, SDLK_LEFT, 11}, {0, SDLK_UP, 11}, {11, SDLK_RIGHT, 0}, {11, SDLK_DOWN, 0}, {4, SDLK_LEFT, 3}};
  for (const auto &c : cases) {
    static int s_key;
    s_key = c.key;
    run_from(c.from, [] {
      push_key(s_key, 0, false);
      push_key(SDLK_ESCAPE, 0, false);
    });
    EXPECT_EQ(savestate_menu_slot(), c.want) << c.from << " key " << c.key;
  }
}

TEST_F(MenuLoops, LoadingAnEmptySlotSaysSoAndStaysOpen) {
  savestate_menu_open(0);
  push_key(SDLK_3, 0, false);
  push_key(SDLK_RETURN, 0, false);
  escape_after(60);
  // Run until the timer's Escape; the Return left it open.
  savestate_menu_loop();
  EXPECT_EQ(savestate_menu_slot(), 2);
  EXPECT_EQ(staged_request(), "none");
  savestate_menu_open(0);
  savestate_menu_submit(0);
  EXPECT_TRUE(osd_shows("Slot 3 is empty"));
  EXPECT_TRUE(savestate_menu_is_open());
}

TEST_F(MenuLoops, SavesAndLoadsCloseTheMenu) {
  psx_hle_scheduler_set_default(1);
  ASSERT_TRUE(savestate_write_slot(4, "x", 1));
  struct Case {
    int key, mods;
    const char *request;
  };
  static const Case cases[] = {
      {SDLK_RETURN, KMOD_LSHIFT, "save"}, {SDLK_s, 0, "save"}, {SDLK_l, 0, "load"}, {SDLK_SPACE, 0, "load"}};
  for (const Case &c : cases) {
    static const Case *s_case;
    s_case = &c;
    run_from(4, [] { push_key(s_case->key, s_case->mods, false); });
    EXPECT_FALSE(savestate_menu_is_open()) << c.key;
    EXPECT_EQ(staged_request(), c.request) << c.key;
  }
}

// Right held on the pad: a step at once, then one every 160 ms.
TEST_F(MenuLoops, AHeldDirectionStepsAtOnceThenEvery160Ms) {
  give_pads(1);
  ASSERT_NE(g_players[0].gamepad, nullptr);
  SDL_Joystick *js = SDL_GameControllerGetJoystick(g_players[0].gamepad);
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  const struct {
    u32 ms;
    int steps;
  } runs[] = {{60, 1}, {400, 3}};
  for (const auto &r : runs) {
    savestate_menu_open(0);
    push_key(SDLK_1, 0, false);
    escape_after(r.ms);
    savestate_menu_loop();
    EXPECT_EQ(savestate_menu_slot(), r.steps) << r.ms;
  }
}

TEST_F(MenuLoops, ARemovedGamepadClosesBothPlayersPads) {
  const int second = give_pads(2);
  ASSERT_NE(g_players[0].gamepad, nullptr);
  ASSERT_NE(g_players[1].gamepad, nullptr);
  SDL_JoystickDetachVirtual(second);
  savestate_menu_open(0);
  escape_after(60);
  savestate_menu_loop();
  // Both were closed; the pad still attached was found again.
  EXPECT_NE(g_players[0].gamepad, nullptr);
  EXPECT_EQ(g_players[1].gamepad, nullptr);
}

} // namespace
} // namespace turn_test
