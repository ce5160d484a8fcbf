// Rumble as a virtual gamepad receives it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "devices/sio/pad.h"
#include "devices/sio/pad_state.h"
#include "frontend/input/input.h"
#include "tests/frontend/turn/turn_fixture.h"
#include "tests/support/virtual_gamepad.h"

namespace turn_test {
namespace {

using Motors = std::pair<int, int>; // low, high frequency
using Sent = std::vector<Motors>;

Sent s_sent;

int record_rumble(void *, Uint16 low, Uint16 high) {
  s_sent.emplace_back(low, high);
  return 0;
}

class TurnRumbleTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    s_sent.clear();
    close_controller();
    for (PlayerInput &p : g_players) p = PlayerInput{};
    g_players[0].instance_id = g_players[1].instance_id = -1;
    pad_init();
  }
  void TearDown() override {
    for (PlayerInput &p : g_players) {
      if (p.gamepad) SDL_GameControllerClose(p.gamepad);
      p.gamepad = nullptr;
    }
    while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
    TurnTest::TearDown();
  }
  // Gives the player a virtual gamepad; `takes` decides whether it rumbles.
  static void attach(int player, bool takes) {
    SDL_VirtualJoystickDesc d = psx_test::virtual_gamepad_desc("rumble pad");
    if (takes) d.Rumble = record_rumble;
    const int index = SDL_JoystickAttachVirtualEx(&d);
    ASSERT_GE(index, 0) << SDL_GetError();
    g_players[player].gamepad = SDL_GameControllerOpen(index);
    ASSERT_NE(g_players[player].gamepad, nullptr) << SDL_GetError();
    // The turn would hand the new pad to the players by their settings.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  static void motors(int slot, u8 small, u8 large) {
    sio_set_pad_connected(slot, 1);
    g_pad.pads[slot].rumble_small = small;
    g_pad.pads[slot].rumble_large = large;
  }
};

TEST_F(TurnRumbleTest, OnValuesAreResentEveryTurnAndOffIsSentOnceAfterAChange) {
  attach(0, true);
  turn(); // both motors off and not known yet: nothing to stop
  EXPECT_EQ(s_sent, Sent{});

  // SDL passes on only changed values, but each call renews the 100 ms
  // effect; a single call would have been stopped by SDL after 100 ms.
  motors(0, 1, 0x80);
  for (int i = 0; i < 4; ++i) {
    turn();
    SDL_Delay(40);
  }
  SDL_GameControllerUpdate();
  EXPECT_EQ(s_sent, (Sent{{0x80 * 257, 0xFFFF}}));

  s_sent.clear();
  motors(0, 0, 0);
  turn();
  turn();
  SDL_Delay(120);
  SDL_GameControllerUpdate();
  EXPECT_EQ(s_sent, (Sent{{0, 0}}));
}

TEST_F(TurnRumbleTest, ARefusalIsReportedOncePerPlayer) {
  attach(0, false);
  attach(1, false);
  motors(0, 0, 0x40);
  motors(1, 1, 0);
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) turn();
  const std::string err = testing::internal::GetCapturedStderr();
  auto count = [&](const std::string &needle) {
    int n = 0;
    for (size_t at = err.find(needle); at != std::string::npos; at = err.find(needle, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("vantrelix: controller for slot 1 rejected rumble: "), 1) << err;
  EXPECT_EQ(count("vantrelix: controller for slot 2 rejected rumble: "), 1) << err;
}

} // namespace
} // namespace turn_test
