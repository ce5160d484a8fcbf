// The front end's savestate notices and its reset after a restore. The mod
// runtime's restore hook is stood in for here, so the test sees when it runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "frontend/audio/audio.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_savestate/host_savestate.h"
#include "frontend/turn/turn.h"
#include "frontend/input/pad_sample/pad_sample.h"
#include "mods/runtime/runtime.h"
#include "savestate/menu/menu.h"
#include "savestate/rewind/rewind.h"
#include "tests/frontend/osd/osd_shows.h"

namespace {

std::vector<std::string> s_calls;

} // namespace

void mod_runtime_on_savestate_loaded(void) {
  s_calls.push_back(g_audio_cycle_resync ? "mods after the resets" : "mods before the resets");
}

namespace {

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class HostSavestate : public ::testing::Test {
 protected:
  void SetUp() override {
    s_calls.clear();
    g_audio_cycle_resync = 0;
    g_savestate_input_guard_min_until = g_savestate_input_guard_max_until = 0;
  }
};

TEST_F(HostSavestate, NoticesCountSlotsFromOneAndShowForTwoSeconds) {
  const struct {
    int kind;
    u32 slot;
    int ok;
    const char *text;
  } cases[] = {{0, 0, 1, "Saved slot 1"},
               {0, 11, 0, "Save failed slot 12"},
               {1, 4, 1, "Loaded slot 5"},
               {1, 2, 0, "Load failed slot 3"}};
  // An open menu's image is drawn again (a new buffer) only after a good save.
  psx_savestate_menu_set_state(1, 0);
  u32 *shown = nullptr;
  savestate_menu_image(&shown, nullptr, nullptr);
  int redraws = 0;
  for (const auto &c : cases) {
    psx_frontend_on_savestate_notify(c.kind, c.slot, c.ok);
    EXPECT_TRUE(osd_shows(c.text)) << c.text;
    u32 *now = nullptr;
    savestate_menu_image(&now, nullptr, nullptr);
    redraws += now != shown;
    shown = now;
  }
  psx_savestate_menu_set_state(0, 0);
  EXPECT_EQ(redraws, 1) << "only a good save makes the menu stale";
  sleep_ms(1500);
  EXPECT_TRUE(osd_shows("Load failed slot 3"));
  sleep_ms(1000);
  EXPECT_FALSE(osd_shows("Load failed slot 3"));
}

TEST_F(HostSavestate, AGoodLoadGuardsPadInputFrom90To700Ms) {
  psx_frontend_on_savestate_notify(1, 0, 0);
  EXPECT_EQ(g_savestate_input_guard_max_until, 0u) << "a failed load leaves input alone";
  const u32 before = SDL_GetTicks();
  psx_frontend_on_savestate_notify(1, 0, 1);
  const u32 after = SDL_GetTicks();
  EXPECT_GE(g_savestate_input_guard_min_until, before + 90);
  EXPECT_LE(g_savestate_input_guard_min_until, after + 90);
  EXPECT_EQ(g_savestate_input_guard_max_until - g_savestate_input_guard_min_until, 610u);
}

// Without game.toml's entry address start-up configures neither; the
// hotkeys then say so on screen instead of opening a menu that cannot act.
TEST_F(HostSavestate, HotkeysThatCannotActSayWhy) {
  const HostTurnMenus *menus = host_turn_default_menus();
  menus->menu_open(0);
  EXPECT_FALSE(menus->menu_is_open());
  EXPECT_TRUE(osd_shows("No save states: game.toml gives no entry address"));
  menus->rewind_toggle();
  EXPECT_FALSE(menus->rewind_is_open());
  EXPECT_TRUE(osd_shows("No rewind: game.toml gives no entry address"));
  EXPECT_STREQ(host_savestate_off_reason(0), "No save states: game.toml gives no entry address");
}

TEST_F(HostSavestate, TheModHookRunsBeforeTheResets) {
  psx_frontend_on_savestate_loaded();
  EXPECT_EQ(s_calls, std::vector<std::string>{"mods before the resets"});
  EXPECT_EQ(g_audio_cycle_resync, 1);
  g_audio_cycle_resync = 0;
  psx_frontend_on_rb_snap_loaded();
  EXPECT_EQ(g_audio_cycle_resync, 1);
  EXPECT_EQ(s_calls.size(), 1u) << "a rollback reload does not run the mod hook";
}

} // namespace
