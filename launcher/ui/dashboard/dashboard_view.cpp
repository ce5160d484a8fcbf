// The Dashboard: the game beside the controller ports, identity and saves,
// or one stacked column in a narrow window.
#include <imgui.h>

#include <algorithm>

#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/page/page.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/view_layout.h"

bool g_game_fill_h = false;
float g_game_column_h = 0.0f;
bool g_save_fill_h = false;
bool g_ctrl_compact = false;

namespace {

constexpr float kLeftColumnWidth = 400.0f;
constexpr ImGuiWindowFlags kPlain = ImGuiWindowFlags_NoBackground;

struct DashPanels {
  const LauncherPanel *game, *controller, *identity, *save, *tpak;
};

void draw_panel(const LauncherPanel *p, LauncherModel *m, const LauncherTheme *th) {
  if (p && p->draw) p->draw(m, th);
}

void gap(float g) { ImGui::Dummy(ImVec2(0.0f, g)); }

void draw_left(const DashPanels &d, LauncherModel *m, const LauncherTheme *th, bool fill) {
  if (!d.game) return;
  // The art follows the body's height; inside a column as tall as its
  // content the room would be only what the art took the frame before.
  g_game_column_h = ImGui::GetContentRegionAvail().y;
  // A game panel that fills its column needs a column of the body's height.
  if (fill)
    ImGui::BeginChild("dash_l", ImVec2(kLeftColumnWidth, 0.0f), false, kPlain);
  else
    launcher_imgui::begin_auto_height_child("dash_l", kLeftColumnWidth, false, kPlain);
  g_game_fill_h = fill;
  draw_panel(d.game, m, th);
  g_game_fill_h = false;
  g_game_column_h = 0.0f;
  if (fill)
    ImGui::EndChild();
  else
    launcher_imgui::end_auto_height_child();
  ImGui::SameLine(0.0f, th->pad_x);
}

void draw_right(const DashPanels &d, LauncherModel *m, const LauncherTheme *th, bool with_save) {
  if (!d.controller) return;
  const float g = th->pad_x;
  const int players = launcher_model_visible_player_count(m);
  const float avail = ImGui::GetContentRegionAvail().y;
  ImGuiStorage *store = ImGui::GetStateStorage();
  const ImGuiID natural_key = ImGui::GetID("dash_r_natural");
  const bool saves = with_save && d.save;
  if (players < 3 && (!saves || store->GetFloat(natural_key, 0.0f) <= avail)) {
    launcher_imgui::begin_auto_height_child("dash_r", 0.0f, false, kPlain);
    draw_panel(d.controller, m, th);
    if (d.identity) {
      gap(g);
      draw_panel(d.identity, m, th);
    }
    if (saves) {
      gap(g);
      draw_panel(d.save, m, th);
    }
    launcher_imgui::end_auto_height_child();
    store->SetFloat(natural_key, ImGui::GetItemRectSize().y);
    return;
  }
  if (players < 3) {
    // Too tall for the body: the ports drop their pad picture and the saves
    // take what the ports leave, so their buttons stay in sight; on a still
    // smaller screen the column scrolls.
    ImGui::BeginChild("dash_r", ImVec2(0.0f, std::max(80.0f, avail)), false, kPlain);
    launcher_imgui::begin_auto_height_child("dash_ctrl", 0.0f, false, kPlain);
    g_ctrl_compact = true;
    draw_panel(d.controller, m, th);
    g_ctrl_compact = false;
    launcher_imgui::end_auto_height_child();
    if (d.identity) draw_panel(d.identity, m, th);
    g_save_fill_h = true;
    draw_panel(d.save, m, th);
    g_save_fill_h = false;
    ImGui::EndChild();
    return;
  }
  ImGui::BeginChild("dash_r", ImVec2(0.0f, std::max(80.0f, avail)), false,
                    kPlain | ImGuiWindowFlags_NoScrollbar);
  const float ctrl_h =
      launcher_dash_controller_height(ImGui::GetContentRegionAvail().y, players, g);
  ImGui::BeginChild("dash_ctrl", ImVec2(0.0f, ctrl_h), false, kPlain);
  draw_panel(d.controller, m, th);
  ImGui::EndChild();
  if (d.identity) draw_panel(d.identity, m, th);
  if (with_save && d.save) {
    g_save_fill_h = true;
    draw_panel(d.save, m, th);
    g_save_fill_h = false;
  }
  ImGui::EndChild();
}

void draw_stacked(const DashPanels &d, LauncherModel *m, const LauncherTheme *th) {
  g_game_fill_h = false;
  const LauncherPanel *order[] = {d.game, d.controller, d.identity, d.save, d.tpak};
  bool first = true;
  for (const LauncherPanel *p : order) {
    if (!p) continue;
    if (!first) ImGui::Spacing();
    draw_panel(p, m, th);
    first = false;
  }
}

// What the program cannot keep (a folder it cannot write), above the rest.
void draw_unkept(const LauncherModel *m, const LauncherTheme *th) {
  const char *text = m->host.unkept_text;
  if (!text || !*text) return;
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->warn));
  ImGui::TextWrapped("%s", text);
  ImGui::PopStyleColor();
  gap(th->pad_y);
}

} // namespace

void draw_dashboard_view(LauncherModel *m, const LauncherTheme *th, float window_width) {
  draw_unkept(m, th);
  const DashPanels d = {
      launcher_view_panel(m, 0, "game"),     launcher_view_panel(m, 0, "controller"),
      launcher_view_panel(m, 0, "identity"), launcher_view_panel(m, 0, "save"),
      launcher_view_panel(m, 0, "tpak"),
  };
  if (!launcher_dash_two_columns(window_width)) {
    draw_stacked(d, m, th);
    return;
  }
  // Without saves or transfer paks the game panel fills its column.
  const bool game_fills = !d.save && !d.tpak;
  draw_left(d, m, th, game_fills);
  draw_right(d, m, th, d.save != nullptr);
  if (!d.controller && d.game) ImGui::NewLine();
  if (d.tpak) {
    ImGui::Dummy(ImVec2(0.0f, th->pad_x));
    draw_panel(d.tpak, m, th);
  }
}
