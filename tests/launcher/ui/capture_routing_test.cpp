// Events during binding, hotkey and camera captures: what binds, what is
// ignored and what cancels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "launcher/binds/binds.h"
#include "launcher/ui/capture_routing.h"
#include "tests/launcher/launcher_fixture.h"

namespace {

// The query holds plain function pointers, which cannot carry state, so the held buttons live
// here. A test that sets the mask must clear it again.
uint32_t s_held_mask = 0;
uint32_t held_mask(int) { return s_held_mask; }
// Every pad reports that it is at rest, so no capture here has to wait for a stick or button to be
// let go.
int at_rest(int) { return 1; }
const LauncherPadQuery kPads = {held_mask, at_rest};

// The event is cleared first, so fields that are not set, such as the modifiers, are 0 and not
// leftover stack data.
SDL_Event key_down(SDL_Keycode key, SDL_Scancode scancode) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = scancode;
  return e;
}

SDL_Event axis(int which, int ax, int value) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = which;
  e.caxis.axis = static_cast<Uint8>(ax);
  // SDL keeps axis values in 16 bits, so callers must stay within -32768..32767.
  e.caxis.value = static_cast<Sint16>(value);
  return e;
}

SDL_Event button_down(int which, int button) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = which;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

class CaptureRouting : public launcher_test::LauncherModelTest {
 protected:
  LauncherModel &psx() {
    VorlinLauncherCHost h = launcher_test::psx_host();
    h.shortcuts_offered = 1;
    if (h.shortcut_count < 2) h.shortcut_count = 2;
    return build(h, launcher_test::psx_settings(), "");
  }
};

TEST_F(CaptureRouting, NoCaptureGoesToImGui) {
  LauncherModel &m = psx();
  // True means that the event was not used and may go on to ImGui; a capture that takes the event
  // returns false.
  EXPECT_TRUE(launcher_route_event(&m, key_down(SDLK_a, SDL_SCANCODE_A), kPads));
}

TEST_F(CaptureRouting, EscapeCancelsAllThreeAndBindsNothing) {
  LauncherModel &m = psx();
  const VorlinLauncherCSettings before = m.settings;
  launcher_model_begin_capture(&m, 0);
  // These two flags are set by hand, so that all three captures are open together and one Escape
  // has to close them all.
  m.hk_capture = 1;
  m.camera_capture = 1;
  EXPECT_FALSE(launcher_route_event(&m, key_down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), kPads));
  EXPECT_FALSE(m.capture_active);
  EXPECT_FALSE(m.hk_capture);
  EXPECT_FALSE(m.camera_capture);
  EXPECT_EQ(std::memcmp(&before, &m.settings, sizeof before), 0);
}

TEST_F(CaptureRouting, AssistPadCaptureCodes) {
  LauncherModel &m = psx();
  // A single button is stored as its number + 1, so Y (3) gives 4. With others held, the code is
  // 1000 plus the mask of all of them: A and X give 1000 + 1 + 4 = 1005. An axis gives 100 + 2 *
  // axis, plus 1 for the positive side, so left stick down is 103. An axis binds from 20000 on.
  struct Case {
    SDL_Event event;
    uint32_t held;
    bool binds;
    int code;
  } cases[] = {
      {button_down(3, SDL_CONTROLLER_BUTTON_A), 1u << SDL_CONTROLLER_BUTTON_X, true,
       1000 + int((1u << SDL_CONTROLLER_BUTTON_A) | (1u << SDL_CONTROLLER_BUTTON_X))},
      {button_down(3, SDL_CONTROLLER_BUTTON_BACK), 0, false, 0},
      {button_down(3, SDL_CONTROLLER_BUTTON_Y), 0, true, SDL_CONTROLLER_BUTTON_Y + 1},
      {axis(3, SDL_CONTROLLER_AXIS_LEFTY, 19999), 0, false, 0},
      {axis(3, SDL_CONTROLLER_AXIS_LEFTY, 20000), 0, true, 100 + 2 * SDL_CONTROLLER_AXIS_LEFTY + 1},
      {axis(3, SDL_CONTROLLER_AXIS_LEFTX, -20000), 0, true, 100 + 2 * SDL_CONTROLLER_AXIS_LEFTX},
  };
  for (const Case &c : cases) {
    // -7 is not a code that any row produces, so finding it again shows that nothing was written.
    m.settings.assist_pad_binds[1] = -7;
    launcher_model_begin_assist_capture(&m, 1, 1);
    ASSERT_TRUE(m.capture_active);
    s_held_mask = c.held;
    EXPECT_FALSE(launcher_route_event(&m, c.event, kPads));
    EXPECT_EQ(m.capture_active == 0, c.binds) << c.code;
    EXPECT_EQ(m.settings.assist_pad_binds[1], c.binds ? c.code : -7) << c.code;
  }
  s_held_mask = 0;
}

TEST_F(CaptureRouting, PadMapNeedsTheThresholdAndThePlayersPad) {
  LauncherModel &m = psx();
  m.pad_instance[0] = 5;
  struct Case {
    SDL_Event event;
    bool binds;
  } cases[] = {
      {axis(5, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 19999), false},
      {axis(6, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000), false}, // another pad
      {axis(5, SDL_CONTROLLER_AXIS_LEFTX, 30000), false},       // stick on a face button
      {axis(5, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000), true},
      {button_down(5, SDL_CONTROLLER_BUTTON_A), true},
  };
  for (const Case &c : cases) {
    // Capture is started anew for each row, because a row that binds ends it and one that does not
    // leaves it open.
    launcher_model_begin_pad_capture(&m, 0);
    ASSERT_TRUE(m.capture_active);
    launcher_route_event(&m, c.event, kPads);
    EXPECT_EQ(m.capture_active == 0, c.binds) << c.event.type;
  }
}

TEST_F(CaptureRouting, FieldCaptureNeedsMoreThanThePadMap) {
  VorlinLauncherCHost h = launcher_test::psx_host();
  h.platform_code = "n64";
  h.platform_name = "NINTENDO 64";
  VorlinLauncherCSettings s = launcher_test::psx_settings();
  s.input_source[0] = 2;
  LauncherModel &m = build(h, s, "");
  ASSERT_TRUE(launcher_binds_wants_pad_capture(&m, 1));
  // Here 20000 is still too little in either direction and 20001 is enough, while the pad map
  // above already accepts 20000.
  for (int value : {20000, -20000, 20001}) {
    launcher_model_begin_capture(&m, 0);
    ASSERT_TRUE(m.capture_active);
    launcher_route_event(&m, axis(1, SDL_CONTROLLER_AXIS_LEFTX, value), kPads);
    EXPECT_EQ(m.capture_active == 0, value == 20001) << value;
  }
  launcher_model_cancel_capture(&m);
}

TEST_F(CaptureRouting, HotkeyIgnoresModifiersAlone) {
  LauncherModel &m = psx();
  launcher_model_begin_hk_capture(&m, 0);
  ASSERT_TRUE(m.hk_capture);
  // Shift alone leaves the capture open, so that a key pressed with it can still complete the
  // hotkey.
  launcher_route_event(&m, key_down(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), kPads);
  EXPECT_TRUE(m.hk_capture);
  launcher_route_event(&m, key_down(SDLK_F5, SDL_SCANCODE_F5), kPads);
  EXPECT_FALSE(m.hk_capture);
}

} // namespace
