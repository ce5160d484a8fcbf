// The footer: a gradient rule, the skip-launcher box on the Dashboard or
// Restore Defaults on Settings, and PLAY at the right end (NETPLAY beside
// it when netplay is offered); the Netplay view has its own actions.
#include "launcher/ui/page/page_footer.h"

#include <SDL.h>
#include <imgui.h>

#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/netplay/netplay.h"
#include "launcher/ui/page/page_rules.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/play_button.h"

namespace {

constexpr const char *kLauncherBackHint = "(start with --launcher to see it again)";

constexpr float kRowHeight = 46.0f;
constexpr float kRowBelowRule = 23.75f;

bool s_focus_keys_held = false;

// The right face button, Start or Backspace moves focus onto PLAY, once per
// press.
bool focus_key_pressed() {
  const bool held = launcher_imgui::gamepad_button_down(SDL_CONTROLLER_BUTTON_B) ||
                    launcher_imgui::gamepad_button_down(SDL_CONTROLLER_BUTTON_START);
  const bool pressed = held && !s_focus_keys_held;
  s_focus_keys_held = held;
  // Backspace inside a text field deletes a character and keeps the focus.
  const bool typing = ImGui::GetIO().WantTextInput;
  return pressed || (!typing && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Backspace), false));
}

void draw_rule(const LauncherTheme *th, float width) {
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImGui::GetWindowDrawList()->AddRectFilledMultiColor(
      p, ImVec2(p.x + width, p.y + 1.5f), launcher_colour_u32(th->border, 0.2f),
      launcher_colour_u32(th->link, 0.7f), launcher_colour_u32(th->link, 0.7f),
      launcher_colour_u32(th->border, 0.2f));
}

void draw_left_end(LauncherModel *m, const LauncherTheme *th, float row_x, float row_y) {
  if (m->view == kViewDashboard) {
    ImGui::SetCursorScreenPos(ImVec2(row_x, row_y + (kRowHeight - ImGui::GetFrameHeight()) / 2.0f));
    bool skip = m->settings.skip_launcher != 0;
    if (ImGui::Checkbox("Skip launcher on boot", &skip)) launcher_model_request_skip_toggle(m);
    // The way back, beside the box that takes the launcher away.
    ImGui::SameLine();
    ImGui::TextColored(theme_colour(th->text_dim), "%s", kLauncherBackHint);
  } else if (m->view == kViewSettings && launcher_model_can_restore_defaults(m)) {
    ImGui::SetCursorScreenPos(ImVec2(row_x, row_y + 6.0f));
    if (ImGui::Button("Restore Defaults", ImVec2(150.0f, 34.0f)))
      launcher_model_request_restore_defaults(m);
  }
}

} // namespace

void draw_page_footer(LauncherModel *m, const LauncherTheme *th) {
  if (m->view == kViewNetplay && !netplay_view_offered(m)) return;
  const float width = ImGui::GetContentRegionAvail().x;
  const ImVec2 top = ImGui::GetCursorScreenPos();
  draw_rule(th, width);
  const float row_y = top.y + kRowBelowRule;
  if (m->view == kViewNetplay) {
    ImGui::SetCursorScreenPos(ImVec2(top.x, row_y));
    draw_netplay_footer(m, th, width);
    return;
  }
  draw_left_end(m, th, top.x, row_y);
  if (m->view <= kViewController && netplay_view_offered(m)) {
    ImGui::SetCursorScreenPos(ImVec2(top.x + width - float(kPlayButtonWidth) - 180.0f, row_y));
    draw_netplay_button(m);
  }
  const bool focus_play = focus_key_pressed();
  ImGui::SetCursorScreenPos(ImVec2(top.x + width - float(kPlayButtonWidth), row_y));
  draw_play_button(m, th, focus_play);
}
