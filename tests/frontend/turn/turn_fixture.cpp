#include "tests/frontend/turn/turn_fixture.h"

#include <stdlib.h>

#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/host_turn.h"
#include "frontend/turn/turn.h"
#include "frontend/video/host_video.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/video/video.h"
#include "frontend/video/video_window.h"
#include "frontend/input/input.h"

namespace turn_test {

FakeMenus &fake_menus() {
  static FakeMenus m;
  return m;
}

namespace {

void note(const std::string &call) { fake_menus().calls.push_back(call); }
int menu_is_open() { return fake_menus().menu_open; }
void menu_open(int key) {
  fake_menus().menu_open = true;
  note("menu_open(" + std::to_string(key) + ")");
}
void menu_close() {
  fake_menus().menu_open = false;
  note("menu_close");
}
// The real loop runs until the player closes the menu; this one closes it.
void menu_loop() {
  fake_menus().menu_open = false;
  note("menu_loop");
}
int rewind_is_open() { return fake_menus().rewind_open; }
void rewind_toggle() { note("rewind_toggle"); }
void rewind_loop() { note("rewind_loop"); }

// Filled by position: several entries have the same signature, so a swapped pair would still
// compile.
const HostTurnMenus kFakeMenus = {menu_is_open, menu_open,     menu_close, menu_loop,
                                  rewind_is_open, rewind_toggle, rewind_loop};

} // namespace

void TurnTest::SetUpTestSuite() {
  // SDL picks its drivers during SDL_Init, so the variables and the hint come first.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0)
      << SDL_GetError();
  host_keymap_load(nullptr);
}

void TurnTest::SetUp() {
  fake_menus() = FakeMenus{};
  host_turn_menus_install(&kFakeMenus);
  g_headless = 0;
  g_frame_period_ms = 0;
  g_low_latency_input = 0;
  // Pumping first moves waiting system events into the queue, so the flush drops them too.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void TurnTest::TearDown() {
  host_turn_menus_install(nullptr);
  if (sdl_window) {
    // The renderer goes before its window, and the null pointer tells the next teardown there is
    // nothing to destroy.
    video_sw_destroy();
    SDL_DestroyWindow(sdl_window);
    sdl_window = nullptr;
  }
}

VblankTurnResult TurnTest::turn() {
  VblankTurnResult r{};
  sdl_vblank_present_body(&r);
  return r;
}

void TurnTest::push_key(int keycode, int mods, bool repeat) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = keycode;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
  e.key.keysym.mod = static_cast<Uint16>(mods);
  // SDL_PushEvent gives 1 when queued, 0 when filtered out. A failed ASSERT leaves only this
  // helper; the test goes on.
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void TurnTest::press(int action, bool repeat) {
  const HostKeyBinding &b = host_keymap_action(action)->bindings[0];
  push_key(b.key, b.mods, repeat);
}

void TurnTest::open_window(const char *title) {
  sdl_window = SDL_CreateWindow(title, 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
  ASSERT_NE(sdl_window, nullptr) << SDL_GetError();
}

} // namespace turn_test
