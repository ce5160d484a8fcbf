// Fixtures of the host-turn tests: SDL under its dummy drivers, key presses
// pushed as events, and menus that record what the turn asks of them.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/turn/host_turn.h"
#include "tests/frontend/osd/osd_shows.h"

namespace turn_test {

// Save-state menu and rewind browser stand-ins: every call appends a line
// ("menu_open(65)", "menu_close", "rewind_toggle", ...).
struct FakeMenus {
  bool menu_open = false;
  bool rewind_open = false;
  std::vector<std::string> calls;
};
FakeMenus &fake_menus();

class TurnTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  static VblankTurnResult turn();
  // A key-down event for the action's first default key.
  static void press(int action, bool repeat = false);
  static void push_key(int keycode, int mods, bool repeat);
  // A hidden window for the turn; destroyed at the end of the test.
  void open_window(const char *title);
};

} // namespace turn_test
