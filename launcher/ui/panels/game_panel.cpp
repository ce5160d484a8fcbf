// The game panel: box art (or a drawn case), the disc verdict or the ROM's
// state, the file row and the button that changes the image.
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "launcher/ui/dashboard/dashboard.h"
#include "launcher/ui/file_picker/file_picker.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/item_probe.h"
#include "launcher/ui/launcher_textures.h"
#include "launcher/ui/page/page.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/save_row.h"
#include "launcher/ui/verdict_block.h"

namespace {

// draw_change_button passes this list with a count of 1, which has to grow with it.
const char *const kPsxCueOnly[] = {"*.cue"};

// Falls back to "ROM" when the host gives null or an empty noun, so the texts built from it, such
// as "Change ROM", never have a gap.
const char *media_noun(const LauncherModel *m) {
  return m->host.media_noun && m->host.media_noun[0] ? m->host.media_noun : "ROM";
}

bool verifies_medium(const LauncherModel *m) { return m->profile && m->profile->disc_based; }

void draw_placeholder(const LauncherTheme *th, float w, float h) {
  ImDrawList *dl = ImGui::GetWindowDrawList();
  const ImVec2 a = ImGui::GetCursorScreenPos(), b(a.x + w, a.y + h);
  dl->AddRectFilled(a, b, launcher_colour_u32(th->surface_alt, 1.0f), 6.0f);
  dl->AddRect(a, b, launcher_colour_u32(th->border, 1.0f), 6.0f);
  const float cw = 0.52f * w, ch = std::min(1.04f * cw, h * 0.9f);
  const ImVec2 ca(a.x + (w - cw) / 2.0f, a.y + (h - ch) / 2.0f), cb(ca.x + cw, ca.y + ch);
  dl->AddRectFilled(ca, cb, launcher_colour_u32(th->accent_dim, 1.0f), 0.1f * cw);
  // Three label lines, each shorter than the one above: they start at 0.1 of the case width and
  // end at 0.7, 0.55 and 0.4 of it.
  for (int i = 0; i < 3; ++i) {
    const float y = ca.y + ch * (0.08f + 0.06f * float(i));
    dl->AddRectFilled(ImVec2(ca.x + 0.1f * cw, y),
                      ImVec2(ca.x + (0.7f - 0.15f * float(i)) * cw, y + 0.025f * ch),
                      launcher_colour_u32(th->on_accent, 0.6f), 1.0f);
  }
  dl->AddRectFilled(ImVec2(ca.x + 0.12f * cw, ca.y + 0.32f * ch),
                    ImVec2(cb.x - 0.12f * cw, cb.y - 0.1f * ch),
                    launcher_colour_u32(th->surface, 1.0f), 0.04f * cw);
  // Draw-list shapes do not move the ImGui cursor; this empty item reserves their area so that the
  // next widget lands below.
  ImGui::Dummy(ImVec2(w, h));
}

// The art's height follows the room the panel has in its column.
void draw_art(const LauncherModel *m, const LauncherTheme *th, float room) {
  const float avail_w = ImGui::GetContentRegionAvail().x;
  float h = launcher_game_art_height(m, room);
  const LauncherTexture &t = launcher_ui::g_boxart;
  // The size tests also protect the divisions by height and width below.
  const bool usable = t.id != 0 && t.width > 0 && t.height > 0;
  float w = usable ? h * float(t.width) / float(t.height) : std::min(0.72f * h, avail_w);
  // Art too wide for the panel is narrowed and its height recomputed to keep the aspect. A 500 by
  // 700 picture at h = 280 is 200 wide; with 150 available it becomes 150 by 210. The placeholder
  // has its width capped above and keeps its height.
  if (usable && w > avail_w) {
    w = avail_w;
    h = avail_w * float(t.height) / float(t.width);
  }
  if (avail_w > w) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail_w - w) / 2.0f);
  if (!usable) {
    draw_placeholder(th, w, h);
    return;
  }
  // The corners are read after the cursor was moved for centring; taken earlier, they would put
  // the picture at the left edge.
  const ImVec2 a = ImGui::GetCursorScreenPos(), b(a.x + w, a.y + h);
  ImDrawList *dl = ImGui::GetWindowDrawList();
  dl->AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(t.id)), a, b,
                      ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE, 4.0f);
  dl->AddRect(a, b, launcher_colour_u32(th->border, 1.0f), 4.0f, 0, 1.0f);
  ImGui::Dummy(ImVec2(w, h));
}

void draw_rom_state(const LauncherModel *m, const LauncherTheme *th) {
  const bool verified = launcher_model_rom_verified(m) != 0;
  char text[128];
  // No image gives "No ROM loaded"; otherwise the verdict picks "ROM verified" or "ROM not
  // recognized", with the host's noun in place of ROM.
  if (!m->rom_set || !m->rom_path[0])
    std::snprintf(text, sizeof text, "No %s loaded", media_noun(m));
  else
    std::snprintf(text, sizeof text, verified ? "%s verified" : "%s not recognized", media_noun(m));
  const float lh = ImGui::GetTextLineHeight();
  // The width of the whole line: state_mark takes a square one text line wide, then come the gap
  // of 6 and the text. The gap must match the SameLine below or the line sits off centre.
  const float total = lh + 6.0f + ImGui::CalcTextSize(text).x;
  const float avail = ImGui::GetContentRegionAvail().x;
  if (avail > total) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - total) / 2.0f);
  state_mark(verified, th);
  ImGui::SameLine(0.0f, 6.0f);
  ImGui::TextColored(theme_colour(verified ? th->ok : th->warn), "%s", text);
}

void draw_meta(const LauncherModel *m, const LauncherTheme *th) {
  // EndTable may be called only when BeginTable returned true, hence the early return.
  if (!ImGui::BeginTable("meta", 2, ImGuiTableFlags_SizingStretchProp)) return;
  ImGui::TableSetupColumn("k", ImGuiTableColumnFlags_WidthFixed, 76.0f);
  ImGui::TableSetupColumn("v", ImGuiTableColumnFlags_WidthStretch);
  const char *subtitle = m->host.subtitle;
  // The region row shows the host's subtitle, and only for families that get no disc verdict
  // above.
  if (!verifies_medium(m) && subtitle && *subtitle) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    ImGui::TextColored(theme_colour(th->text_dim), "Region");
    ImGui::TableSetColumnIndex(1);
    ImGui::TextUnformatted(subtitle);
  }
  ImGui::TableNextRow();
  ImGui::TableSetColumnIndex(0);
  ImGui::TextColored(theme_colour(th->text_dim), "File");
  ImGui::TableSetColumnIndex(1);
  ImGui::TextUnformatted(m->rom_display);
  ImGui::EndTable();
}

void draw_change_button(LauncherModel *m) {
  char label[96], title[96];
  std::snprintf(label, sizeof label, "Change %s", media_noun(m));
  std::snprintf(title, sizeof title, "Select %s", media_noun(m));
  const bool pressed = ImGui::Button(label, ImVec2(-1.0f, 34.0f));
  launcher_probe_item("change disc");
  // The probe call comes before this return so that it runs on each frame the button is drawn, not
  // just on a press.
  if (!pressed) return;
  // A PlayStation image is asked for with the cue pattern and the profile's filter text, which is
  // null without a profile; other families pass neither patterns nor text.
  const bool psx = launcher_model_is_psx(m);
  const char *filter = m->profile ? m->profile->picker_filter : nullptr;
  if (psx)
    request_file_picker(m, PICK_GAME, title, kPsxCueOnly, 1, filter, false);
  else
    request_file_picker(m, PICK_GAME, title, nullptr, 0, nullptr, false);
}

} // namespace

void panel_game_draw(LauncherModel *m, const LauncherTheme *th) {
  const bool fill = g_game_fill_h;
  // Measured before the child opens, so without a column height it is the room of the surrounding
  // window that sizes the art.
  const float room = g_game_column_h > 0.0f ? g_game_column_h : ImGui::GetContentRegionAvail().y;
  if (fill)
    ImGui::BeginChild("game", ImVec2(0.0f, 0.0f), true);
  else
    launcher_imgui::begin_auto_height_child("game", 0.0f, true);
  draw_art(m, th, room);
  ImGui::Dummy(ImVec2(0.0f, 10.0f));
  if (verifies_medium(m))
    draw_verdict_block(m, th, ImGui::GetContentRegionAvail().x);
  else
    draw_rom_state(m, th);
  ImGui::Dummy(ImVec2(0.0f, 10.0f));
  draw_meta(m, th);
  ImGui::Dummy(ImVec2(0.0f, 12.0f));
  draw_change_button(m);
  if (launcher_save_row_offered(m)) {
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
    ImGui::Separator();
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    draw_save_row(m, th);
  }
  // Each kind of child has its own closing call. The flag was copied on entry, so the same branch
  // is taken here even if the global changes while the panel draws.
  if (fill)
    ImGui::EndChild();
  else
    launcher_imgui::end_auto_height_child();
}
