// The Controller view: its source list, the PS1 binding section, the
// capture prompt and the motion-sensor reading.
#include <SDL.h>
#include <imgui_internal.h>

#include <cmath>
#include <cstring>
#include <string>

#include "launcher/binds/binds.h"
#include "launcher/theme/theme.h"
#include "launcher/ui/capture_routing.h"
#include "launcher/ui/controller/controller.h"
#include "launcher/ui/ui.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/source_list.h"
#include "tests/launcher/binds_fixture.h"
#include "tests/launcher/imgui_headless.h"

namespace launcher_test {
namespace {

// Checks the Controller view by running it, not by inspecting its parts. The fixture fills the
// global pad list g_pads, launcher_model_set_source gives a player a device, and view() draws one
// headless frame whose logged text the tests search. Clicks go through the same HeadlessImGui, so
// a click test must pass the same draw lambda that laid out the rows. The capture test goes
// furthest: it clicks a table cell, routes an SDL button event and reads the stored line back from
// input.ini. The gyro tests call their helpers directly, without a frame.
constexpr const char *kA = "03000000aaaaaaaa0000000011111111";
constexpr const char *kB = "03000000bbbbbbbb0000000022222222";
constexpr const char *kOld = "03000000cccccccc0000000033333333";

// The entry is zeroed first and strncpy copies at most size - 1 bytes, so the last byte stays 0
// and a name or GUID that is too long is cut but still terminated.
LauncherGamepadEntry pad(int instance, const char *name, const char *guid) {
  LauncherGamepadEntry p{};
  p.instance = instance;
  std::strncpy(p.name, name, sizeof p.name - 1);
  std::strncpy(p.guid, guid, sizeof p.guid - 1);
  return p;
}

class ControllerViewTest : public LauncherModelTest {
 protected:
  void SetUp() override {
    LauncherModelTest::SetUp();
    build(psx_host(), psx_settings(), "");
    // Binds are loaded into the model, so build has to come first.
    launcher_binds_load(model_.get(), nullptr, nullptr);
    // g_pad_count is global, so pads left by one test would show up in the next. It is cleared
    // here and again in TearDown.
    g_pad_count = 0;
  }
  void TearDown() override {
    g_pad_count = 0;
    LauncherModelTest::TearDown();
  }
  // Replaces the whole list instead of adding to it: the count restarts at 0 and ends at the
  // number of pads passed.
  void connect(std::initializer_list<LauncherGamepadEntry> pads) {
    g_pad_count = 0;
    for (const LauncherGamepadEntry &p : pads) g_pads[g_pad_count++] = p;
  }
  std::string view() {
    return ui_.frame([&] { panel_controller_config_draw(model_.get(), &theme_); });
  }
  HeadlessImGui ui_;
  LauncherTheme theme_ = launcher_theme_for_platform("psx");
};

TEST_F(ControllerViewTest, SourceListMarksUnpluggedAndHeldPads) {
  LauncherModel &m = *model_;
  // A profile remembered from an earlier session, its pad now unplugged.
  launcher_model_set_source(&m, 0, 2, 7, "Old Pad", kOld);
  // The profile is saved while the old pad is still the player's source. The next call moves that
  // player to the keyboard, so the saved profile is what keeps the pad in the list.
  launcher_binds_save_psx_gamepad(&m, 1);
  launcher_model_set_source(&m, 0, 1, 0, nullptr, nullptr);
  // Instance 7 is not among these two, which is what makes Old Pad count as disconnected.
  connect({pad(4, "Pad A", kA), pad(5, "Gamepad", kB)});
  // Player index 1 now holds Pad A, so the list drawn for index 0 must refuse it.
  launcher_model_set_source(&m, 1, 2, 4, "Pad A", kA);
  // The refusal below depends on the second player being visible, so this is checked before any
  // click.
  ASSERT_GE(launcher_model_visible_player_count(&m), 2);

  // One lambda serves the text check and both clicks, so the row positions used below belong to
  // the list that was read.
  auto list = [&] { draw_source_selectables(&m, 0); };
  const std::string text = ui_.frame(list);
  EXPECT_NE(text.find("Old Pad (disconnected)"), std::string::npos) << text;
  EXPECT_NE(text.find("Pad A"), std::string::npos);
  EXPECT_NE(text.find("Controller"), std::string::npos) << "SDL's \"Gamepad\" is shown as Controller";
  EXPECT_EQ(text.find("Gamepad"), std::string::npos);

  // Rows: None, Keyboard, Old Pad, Pad A, Controller.
  const float x = 60.0f;
  // Rows count from 0, so row 3 is Pad A, and the extra 4 pixels put the pointer inside the row
  // instead of on its edge. The source stays 1, the keyboard value set above.
  ui_.click(ImVec2(x, HeadlessImGui::row_y(3) + 4.0f), list);
  EXPECT_EQ(m.settings.input_source[0], 1) << "a pad player 2 holds cannot be chosen";
  // Row 2 is Old Pad. Choosing it sets the source to 2 and also stores the profile's GUID, though
  // no pad with that GUID is connected.
  ui_.click(ImVec2(x, HeadlessImGui::row_y(2) + 4.0f), list);
  EXPECT_EQ(m.settings.input_source[0], 2) << "an unplugged known profile can be chosen";
  EXPECT_STREQ(m.settings.pad_id[0], kOld);
}

TEST_F(ControllerViewTest, KeyboardSourceOnlyAsksForAGamepad) {
  // config_player counts from 0 while the heading counts from 1, so 0 is drawn as PLAYER 1.
  model_->config_player = 0;
  launcher_model_set_source(model_.get(), 0, 1, 0, nullptr, nullptr);
  const std::string text = view();
  EXPECT_NE(text.find("CONTROLLER - PLAYER 1"), std::string::npos) << text;
  EXPECT_NE(text.find("Select a gamepad as Input source to configure bindings."), std::string::npos);
  EXPECT_EQ(text.find("Map All Bindings"), std::string::npos);
  EXPECT_EQ(text.find("Cross"), std::string::npos);
}

TEST_F(ControllerViewTest, MapAllShowsThePromptUnderTheTable) {
  connect({pad(4, "Pad A", kA)});
  model_->config_player = 0;
  launcher_model_set_source(model_.get(), 0, 2, 4, "Pad A", kA);
  std::string text = view();
  for (const char *name : {"Cross", "R-Stick Right", "Map All Bindings", "Save Profile"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
  // The table alone must not show the prompt; it appears once a capture has begun.
  EXPECT_EQ(text.find("(Esc cancels)"), std::string::npos);

  // Map All starts its capture at Up, so the prompt names Up before any input has arrived.
  launcher_model_begin_map_all(model_.get());
  char prompt[160];
  launcher_pad_capture_prompt(model_.get(), prompt, sizeof prompt);
  EXPECT_STREQ(prompt, "Map an input to Up (Esc cancels) \u2014 Map All");
  text = view();
  // The view must contain the very text the prompt helper returned, so the two cannot drift apart.
  EXPECT_NE(text.find(prompt), std::string::npos) << text;
  EXPECT_NE(text.find("[ press a button... ]"), std::string::npos);

  // While this flag is set the prompt asks for a release and no longer names the button to map.
  model_->map_all_waiting = 1;
  launcher_pad_capture_prompt(model_.get(), prompt, sizeof prompt);
  EXPECT_STREQ(prompt, "Release Button (Esc cancels) \u2014 Map All");
  model_->map_all = 0;
  model_->map_all_waiting = 0;
  // The capture begun above is still active, so clearing map_all only drops the Map All suffix.
  // Index 30 has no button name and is shown as "?".
  model_->capture_index = 30;
  launcher_pad_capture_prompt(model_.get(), prompt, sizeof prompt);
  EXPECT_STREQ(prompt, "Map an input to ? (Esc cancels)");
  // With no capture active the helper writes an empty string, so the buffer does not keep the
  // previous prompt.
  launcher_model_cancel_capture(model_.get());
  launcher_pad_capture_prompt(model_.get(), prompt, sizeof prompt);
  EXPECT_STREQ(prompt, "");
}

// The child window of a section, by its id.
ImGuiWindow *section_window(const char *id) {
  // ImGui names a child window as parent, slash, id, underscore and a hash. Searching for "/id_"
  // finds it without knowing the parent or the hash, and the underscore stops a longer id from
  // matching.
  const std::string tail = std::string("/") + id + "_";
  for (ImGuiWindow *w : GImGui->Windows)
    if (std::string(w->Name).find(tail) != std::string::npos) return w;
  // Null means that no window with this id has been created yet, so callers must draw first.
  return nullptr;
}

TEST_F(ControllerViewTest, ACaptureClickThenAPadButtonStoresTheBinding) {
  connect({pad(4, "Pad A", kA)});
  model_->config_player = 0;
  launcher_model_set_source(model_.get(), 0, 2, 4, "Pad A", kA);
  auto draw = [&] { panel_controller_config_draw(model_.get(), &theme_); };
  for (int i = 0; i < 4; ++i) ui_.frame(draw); // content-sized sections settle
  ImGuiWindow *binds = section_window("cfg_binds");
  ASSERT_NE(binds, nullptr);
  // Table ids are hashed with the id stack of the window that holds them, so the name has to be
  // resolved through the child window and not the outer one.
  ImGuiTable *table = ImGui::TableFindByID(binds->GetID("psx_pad_binds"));
  ASSERT_NE(table, nullptr);
  // Cross heads the middle column; its first hoverable item is the button.
  const float y = table->OuterRect.Min.y + table->CellPaddingY + ImGui::GetFrameHeight() / 2.0f;
  ImVec2 at(0.0f, y);
  // The button's exact position is not known, so the pointer walks the column in steps of 6
  // pixels. Each step draws a frame, because ImGui works out the hovered item while drawing.
  for (float x = table->Columns[1].MinX; x < table->Columns[1].MaxX; x += 6.0f) {
    ImGui::GetIO().MousePos = ImVec2(x, y);
    ui_.frame(draw);
    if (GImGui->HoveredId) {
      // One more step to the right moves the click off the item's left edge.
      at.x = x + 6.0f;
      break;
    }
  }
  // at.x keeps its starting 0 when the walk finds nothing, so this stops the test before it clicks
  // an arbitrary place.
  ASSERT_GT(at.x, 0.0f) << "no button in the Cross cell";
  ui_.click(at, draw);
  ASSERT_TRUE(model_->capture_active && model_->capture_pad);
  EXPECT_STREQ(launcher_psx_pad_button_name(model_->capture_index), "Cross");

  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  // The instance matches the one player 1 was given; the event comes from the pad being
  // configured.
  e.cbutton.which = 4;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
  // The queries are answered by constants, so the test needs no physical pad.
  const LauncherPadQuery pads{[](int) { return 0u; }, [](int) { return 1; }};
  EXPECT_FALSE(launcher_route_event(model_.get(), e, pads));
  EXPECT_FALSE(model_->capture_active);
  // The file is read straight after the event, so the binding must already be on disk without Save
  // Profile being pressed.
  const std::string ini = slurp("input.ini");
  const size_t section = ini.find(std::string("[mapping.") + kA + "]");
  ASSERT_NE(section, std::string::npos) << ini;
  // The search starts at this pad's section so that an earlier one cannot match, and the leading
  // newline ties "cross" to the start of a line.
  const size_t cross = ini.find("\ncross", section);
  ASSERT_NE(cross, std::string::npos) << ini;
  // cross points at the newline before the key. The copy starts one character later and its length
  // stops just short of the next newline.
  const std::string line = ini.substr(cross + 1, ini.find('\n', cross + 1) - cross - 1);
  EXPECT_NE(line.find("= y"), std::string::npos) << line;
}

// The output is rate times sens times -128, held to 1536 either way: 20 gives -2560, which becomes
// -1536. The bar starts from the middle of the meter, so on a width of 360 an output of -128 ends
// at 180 - 128 * 180 / 1536 = 165.
TEST(ControllerGyro, OutputClampsAndTheBarFollowsIt) {
  const struct {
    float rate, sens, output, bar_at; // bar end on a 360-wide meter
  } cases[] = {
      {20.0f, 1.0f, -1536.0f, 0.0f},   {-20.0f, 1.0f, 1536.0f, 360.0f},
      {1.0f, 1.0f, -128.0f, 165.0f},   {0.0f, 4.0f, 0.0f, 180.0f},
      {-2.0f, 0.25f, 64.0f, 187.5f},
  };
  for (const auto &c : cases) {
    const float out = launcher_gyro_output(c.rate, c.sens);
    EXPECT_FLOAT_EQ(out, c.output) << c.rate;
    EXPECT_NEAR(launcher_gyro_meter_x(out, 360.0f), c.bar_at, 1e-3) << c.rate;
  }
}

TEST_F(ControllerViewTest, GyroPadIsPlayerOnesConnectedPad) {
  const LauncherGamepadEntry pads[] = {pad(3, "Other", kB), pad(4, "Pad A", kA)};
  EXPECT_EQ(launcher_gyro_pad(model_.get(), pads, 2), nullptr) << "keyboard source";
  launcher_model_set_source(model_.get(), 0, 2, 0, "Pad A", kA);
  // The instance passed was 0, which neither pad has, so only the GUID can have found Pad A. The
  // result points into the caller's array, not at a copy.
  EXPECT_EQ(launcher_gyro_pad(model_.get(), pads, 2), &pads[1]) << "by GUID";
  launcher_model_set_source(model_.get(), 0, 2, 3, "Pad A", "");
  // With an empty GUID the instance decides, even though the stored name belongs to the other pad.
  EXPECT_EQ(launcher_gyro_pad(model_.get(), pads, 2), &pads[0]) << "by instance";
  EXPECT_EQ(launcher_gyro_pad(model_.get(), pads, 0), nullptr);
}

} // namespace
} // namespace launcher_test
