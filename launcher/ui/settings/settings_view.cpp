// The Settings view: video and audio side by side, the further panels
// stacked in the right column, and elsewhere the hotkeys across the width.
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/page/page.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/view_layout.h"

namespace {

// Lays out the Settings and controller views from panels looked up by id. When video and audio
// both exist and the hotkeys need no full-width place, draw_column_windows gives them two windows
// that scroll apart. Otherwise the panels go straight on the page: video left, audio right,
// right-column panels stacked below audio, and the hotkeys last. Stacking relies on ImGui's
// last-item rectangle, so a panel's bottom edge must be read right after its child ends.
constexpr float kFixedPanelHeight = 240.0f;
constexpr ImGuiWindowFlags kPlain = ImGuiWindowFlags_NoBackground;

// A column child: content-sized, or of the fixed height when the panel
// keeps the height the view gives it.
void draw_column(const char *id, float width, bool fits_content, const LauncherPanel *p,
                 LauncherModel *m, const LauncherTheme *th) {
  // The caller asks the panel's own sizing rule, since a panel that fills a given height needs the
  // fixed child.
  if (fits_content) {
    launcher_imgui::begin_auto_height_child(id, width, false, kPlain);
    p->draw(m, th);
    launcher_imgui::end_auto_height_child();
  } else {
    // Content past the fixed height is clipped without showing a scrollbar.
    ImGui::BeginChild(id, ImVec2(width, kFixedPanelHeight), false,
                      kPlain | ImGuiWindowFlags_NoScrollbar);
    p->draw(m, th);
    ImGui::EndChild();
  }
}

const char *profile_code(const LauncherModel *m) {
  return m && m->profile ? m->profile->code : nullptr;
}

// Two columns of the body's height, each a window that scrolls alone when
// its panels do not fit: the page itself never scrolls.
void draw_column_windows(LauncherModel *m, const LauncherTheme *th, const LauncherPanel *video,
                         const LauncherPanel *audio) {
  const float gap = th->pad_x;
  // Half of what the gap leaves: 1000 wide with a gap of 16 gives 492 for a column. The floor of 1
  // keeps a very narrow window from giving zero or a negative width, which ImGui reads as relative
  // to the space left.
  const float col_w = std::max(1.0f, (ImGui::GetContentRegionAvail().x - gap) / 2.0f);
  const ImVec2 size(col_w, std::max(80.0f, ImGui::GetContentRegionAvail().y));
  ImGui::BeginChild("set_col_l", size, false, kPlain);
  // Width 0 fills the column window, which already has the column's width.
  draw_column("set_l", 0.0f, launcher_video_sizes_to_content(m), video, m, th);
  ImGui::EndChild();
  ImGui::SameLine(0.0f, gap);
  ImGui::BeginChild("set_col_r", size, false, kPlain);
  // Kept because the moves below set an absolute position and must return to this left edge.
  const float x = ImGui::GetCursorScreenPos().x;
  draw_column("set_r", 0.0f, launcher_audio_sizes_to_content(m), audio, m, th);
  const char *code = profile_code(m);
  for (const char *const *id = launcher_view_panel_ids(m, 1); *id; ++id) {
    // These two are drawn already.
    if (std::strcmp(*id, "video") == 0 || std::strcmp(*id, "audio") == 0) continue;
    const LauncherPanel *p = launcher_view_panel(m, 1, *id);
    if (!p || !launcher_settings_right_column(p->id, p->column, code)) continue;
    char child[48];
    std::snprintf(child, sizeof child, "set_r_%s", p->id);
    // The last item is the child just ended, so this starts one gap under the panel before it.
    ImGui::SetCursorScreenPos(ImVec2(x, ImGui::GetItemRectMax().y + gap));
    launcher_imgui::begin_auto_height_child(child, 0.0f, false, kPlain);
    p->draw(m, th);
    launcher_imgui::end_auto_height_child();
  }
  ImGui::EndChild();
}

} // namespace

void draw_settings_view(LauncherModel *m, const LauncherTheme *th) {
  const float gap = th->pad_x;
  const float col_w = std::max(1.0f, (ImGui::GetContentRegionAvail().x - gap) / 2.0f);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  float left_bottom = origin.y, right_bottom = origin.y, right_x = origin.x;
  bool right_used = false;

  const LauncherPanel *video = launcher_view_panel(m, 1, "video");
  const LauncherPanel *audio = launcher_view_panel(m, 1, "audio");
  const char *code = profile_code(m);
  const LauncherPanel *hotkeys = launcher_view_panel(m, 1, "hotkeys");
  const bool below = hotkeys && !launcher_settings_right_column(hotkeys->id, hotkeys->column, code);
  // Full-width hotkeys must follow both columns, so they need the page layout below.
  if (video && audio && !below) {
    draw_column_windows(m, th, video, audio);
    return;
  }
  if (video) {
    draw_column("set_l", col_w, launcher_video_sizes_to_content(m), video, m, th);
    left_bottom = ImGui::GetItemRectMax().y;
    if (audio) ImGui::SameLine(0.0f, gap);
  }
  if (audio) {
    // Read after SameLine, so it is the right column's edge, or the page's left edge when there is
    // no video.
    right_x = ImGui::GetCursorScreenPos().x;
    draw_column("set_r", col_w, launcher_audio_sizes_to_content(m), audio, m, th);
    right_bottom = ImGui::GetItemRectMax().y;
  }

  for (const char *const *id = launcher_view_panel_ids(m, 1); *id; ++id) {
    if (std::strcmp(*id, "video") == 0 || std::strcmp(*id, "audio") == 0) continue;
    const LauncherPanel *p = launcher_view_panel(m, 1, *id);
    if (!p || !launcher_settings_right_column(p->id, p->column, code)) continue;
    right_used = true;
    // Without audio there is no right column to stack in, so the panel follows the cursor down the
    // page.
    if (!audio) {
      p->draw(m, th);
      continue;
    }
    char child[48];
    std::snprintf(child, sizeof child, "set_r_%s", p->id);
    ImGui::SetCursorScreenPos(ImVec2(right_x, right_bottom + gap));
    launcher_imgui::begin_auto_height_child(child, col_w, false, kPlain);
    p->draw(m, th);
    launcher_imgui::end_auto_height_child();
    right_bottom = ImGui::GetItemRectMax().y;
  }
  if (right_used && audio) {
    // The moves above leave the cursor under the right column; this returns it to the left edge,
    // under the taller of the two.
    ImGui::SetCursorScreenPos(ImVec2(origin.x, std::max(left_bottom, right_bottom) + gap));
    // An empty item makes ImGui count the moved cursor in the window's content size.
    ImGui::Dummy(ImVec2(0.0f, 0.0f));
  }

  // Drawn last, after the cursor has cleared both columns.
  if (below) hotkeys->draw(m, th);
}

void draw_controller_view(LauncherModel *m, const LauncherTheme *th) {
  if (const LauncherPanel *p = launcher_view_panel(m, 2, "controller_config")) p->draw(m, th);
}
