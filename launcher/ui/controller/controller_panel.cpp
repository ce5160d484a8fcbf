// The controller ports: one card per visible player with its pad picture,
// pad mode, input source and a way into its bindings.
#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "launcher/ui/dashboard/dashboard.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/launcher_textures.h"
#include "launcher/ui/page/page.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/source_list.h"
#include "launcher/ui/view_layout.h"

namespace {

constexpr float kCardWidth = 300.0f;

const LauncherTexture &pad_texture(const LauncherModel *m) {
  switch (launcher_pad_picture(m)) {
  case kPadPictureDigital: return launcher_ui::g_pad_digital;
  case kPadPictureAnalog: return launcher_ui::g_pad_analog;
  default: return launcher_ui::g_pad;
  }
}

void draw_mode_buttons(LauncherModel *m, const LauncherTheme *th, int p, float width) {
  // Without both host flags the card shows no mode buttons and no space for them.
  if (!m->host.pad_type_select || !m->host.analog_allowed) return;
  static const struct {
    int value;
    const char *label;
  } kModes[] = {{1, "Analog"}, {2, "D-Pad"}};
  const int count = 2;
  // Shares the width after taking out the 4 pixel gaps: 300 gives (300 - 4) / 2 = 148 per button.
  const float w = (width - 4.0f * float(count - 1)) / float(count);
  for (int i = 0; i < count; ++i) {
    if (i) ImGui::SameLine(0.0f, 4.0f);
    ImGui::PushID(i);
    const bool current = m->settings.pad_mode[p] == kModes[i].value;
    // Read before the button is drawn and reused for the pop below, so a click that changes the
    // mode cannot upset the colour stack.
    const bool disabled = launcher_pad_mode_disabled(m, p, kModes[i].value);
    if (disabled) {
      ImGui::PushStyleColor(ImGuiCol_Button, theme_colour(th->frame));
      ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text_dim));
      ImGui::BeginDisabled(true);
    } else if (current) {
      // All button states get the accent colour, so the selected mode does not change its look
      // under the mouse.
      ImGui::PushStyleColor(ImGuiCol_Button, theme_colour(th->accent));
      ImGui::PushStyleColor(ImGuiCol_ButtonHovered, theme_colour(th->accent));
      ImGui::PushStyleColor(ImGuiCol_ButtonActive, theme_colour(th->accent));
      ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->on_accent));
    } else {
      ImGui::PushStyleColor(ImGuiCol_Button, theme_colour(th->frame));
      ImGui::PushStyleColor(ImGuiCol_ButtonHovered, theme_colour(th->frame_hover));
      ImGui::PushStyleColor(ImGuiCol_ButtonActive, theme_colour(th->accent));
      ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text));
    }
    if (ImGui::Button(kModes[i].label, ImVec2(w, 28.0f)) && !disabled)
      launcher_model_set_pad_mode(m, p, kModes[i].value);
    if (disabled) {
      ImGui::EndDisabled();
      // Must match the pushes above: the disabled look sets two colours, the other two looks set
      // four. A new colour in one branch needs its count changed here.
      ImGui::PopStyleColor(2);
    } else {
      ImGui::PopStyleColor(4);
    }
    ImGui::PopID();
  }
  ImGui::Dummy(ImVec2(0.0f, 6.0f));
}

void draw_status(const LauncherModel *m, const LauncherTheme *th, int p, float half) {
  const bool has = launcher_player_has_device(m, p);
  const char *text = has ? "connected" : "not assigned";
  // The dot's width, the gap and the text, measured together so they can be centred as one group:
  // in a half of 140 with text 62 wide, the total is 80 and the group starts 30 in. Text too wide
  // for the half starts at its left edge.
  const float total = 10.0f + 8.0f + ImGui::CalcTextSize(text).x;
  const ImVec2 row = ImGui::GetCursorScreenPos();
  const float x = row.x + std::max(0.0f, (half - total) / 2.0f);
  // Half the height of the 32 pixel Configure button beside it, so the dot and text sit on that
  // button's middle line.
  const float cy = row.y + 16.0f;
  ImDrawList *dl = ImGui::GetWindowDrawList();
  // A filled dot against an open ring lets the two states be told apart without relying on colour.
  if (has)
    dl->AddCircleFilled(ImVec2(x + 5.0f, cy), 5.0f, launcher_colour_u32(th->ok, 1.0f));
  else
    dl->AddCircle(ImVec2(x + 5.0f, cy), 5.0f, launcher_colour_u32(th->text_dim, 1.0f), 0, 1.5f);
  // The 18 is the dot's 10 plus the gap of 8 counted in the total above.
  ImGui::SetCursorScreenPos(ImVec2(x + 18.0f, cy - ImGui::GetTextLineHeight() / 2.0f));
  ImGui::TextColored(theme_colour(has ? th->ok : th->text_dim), "%s", text);
}

void draw_card(LauncherModel *m, const LauncherTheme *th, int p, float width) {
  char id[24];
  std::snprintf(id, sizeof id, "pc%d", p);
  // Every card uses the same labels, such as "Configure" and "##src"; the player number keeps
  // their IDs apart.
  ImGui::PushID(p);
  launcher_imgui::begin_auto_height_child(id, width, false, ImGuiWindowFlags_NoBackground);
  std::snprintf(id, sizeof id, "player%d", p);
  launcher_imgui::begin_auto_height_child(id, 0.0f, true);
  char heading[32];
  std::snprintf(heading, sizeof heading, "PLAYER %d", p + 1);
  eyebrow(heading);
  const float inner = ImGui::GetContentRegionAvail().x;
  // Compact mode leaves out the picture to save height; the controls below it stay.
  if (!g_ctrl_compact) {
    image_fit_centered(&pad_texture(m), 120.0f, 78.0f, inner);
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
  }
  draw_mode_buttons(m, th, p, inner);
  ImGui::SetNextItemWidth(inner);
  if (ImGui::BeginCombo("##src", launcher_model_player_src_label(m, p))) {
    draw_source_selectables(m, p);
    ImGui::EndCombo();
  }
  ImGui::Dummy(ImVec2(0.0f, 4.0f));
  // Configure and the status share the row equally: an inner width of 280 with a gap of 10 leaves
  // 135 each.
  const float half = (inner - th->pad_y) / 2.0f;
  if (ImGui::Button("Configure", ImVec2(half, 32.0f))) launcher_model_open_config(m, p);
  ImGui::SameLine(0.0f, th->pad_y);
  draw_status(m, th, p, half);
  // Ends the bordered inner child first, then the plain outer one; both must be closed before the
  // ID is popped.
  launcher_imgui::end_auto_height_child();
  launcher_imgui::end_auto_height_child();
  ImGui::PopID();
}

} // namespace

void panel_controller_draw(LauncherModel *m, const LauncherTheme *th) {
  if (m->host.hide_controller_panel) return;
  const int n = launcher_player_card_count(launcher_model_visible_player_count(m));
  const float gap = th->pad_x;
  const float avail = ImGui::GetContentRegionAvail().x;
  // Must be at least 1, since the loop divides by it.
  const int columns = launcher_tile_columns(n, avail, gap, kCardWidth);
  const float width = launcher_tile_width(avail, gap, columns);
  for (int p = 0; p < n; ++p) {
    // Cards after the first in a row join its line, and each later row is set off by a gap. With
    // four cards in three columns, cards 0 to 2 share a row and card 3 starts the next.
    if (p % columns != 0)
      ImGui::SameLine(0.0f, gap);
    else if (p > 0)
      ImGui::Dummy(ImVec2(0.0f, gap));
    draw_card(m, th, p, width);
  }
}
