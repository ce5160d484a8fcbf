// Panels of the other families: the online name and the accessory ports.
#include <imgui.h>

#include <cstdio>

#include "launcher/ui/panels/panels.h"
#include "launcher/ui/panels/accessory_panels.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/launcher_textures.h"
#include "launcher/ui/panels/panel_helpers.h"

// Holds a zero-based port index. Both the picture and the button of a tile write it, a later click
// replaces an earlier one, and nothing in this file puts -1 back.
int g_tpak_open_req = -1;

namespace {

// Ids of the outer and inner child of each tile. panel_tpak_draw indexes both arrays by port, so
// its upper limit of 4 must not exceed their length.
const char *const kCid[] = {"tpc0", "tpc1", "tpc2", "tpc3"};
const char *const kPid[] = {"tpp0", "tpp1", "tpp2", "tpp3"};

} // namespace

// The cartridge's picture and name. The accessory description's layout is
// the host's, so the tile shows the empty cartridge and the ROM's file name.
void draw_tpak_tile(const LauncherModel *m, const LauncherTheme *th, int i) {
  char heading[32];
  std::snprintf(heading, sizeof heading, "TRANSFER PAK %d", i + 1);
  eyebrow(heading);
  const char *rom = m->settings.tpak_rom[i];
  const float avail = ImGui::GetContentRegionAvail().x;
  // The picture is drawn first, then the cursor returns here so that the invisible button covers
  // the same 66-pixel band. A click anywhere across the tile's width then counts, not just one on
  // the picture.
  const ImVec2 at = ImGui::GetCursorPos();
  image_fit_centered(&launcher_ui::g_cart[0], 60.0f, 66.0f, avail);
  ImGui::SetCursorPos(at);
  // ImGui does not accept an invisible button of zero width, so the width is kept at 1 or more.
  if (ImGui::InvisibleButton("cart_hit", ImVec2(avail > 1.0f ? avail : 1.0f, 66.0f)))
    g_tpak_open_req = i;
  if (rom[0])
    centred_text(theme_colour(th->text), path_file_name(rom));
  else
    centred_text(theme_colour(th->text_dim), "Empty");
  ImGui::Dummy(ImVec2(0.0f, 4.0f));
  if (ImGui::Button(rom[0] ? "Configure" : "Insert...", ImVec2(-1.0f, 28.0f))) g_tpak_open_req = i;
}

void panel_identity_draw(LauncherModel *m, const LauncherTheme *th) {
  launcher_imgui::begin_auto_height_child("identity", 0.0f, true);
  eyebrow("ONLINE");
  ImGui::TextUnformatted("Player name");
  // The field edits the settings buffer in place. Its limit comes from sizeof, which is right only
  // while console_name is an array and not a pointer.
  ImGui::SetNextItemWidth(-1.0f);
  ImGui::InputTextWithHint("##identity_name", "console default", m->settings.console_name,
                           sizeof m->settings.console_name);
  // IsItemHovered refers to the last item, so this test has to follow the input field directly.
  if (ImGui::IsItemHovered())
    ImGui::SetTooltip(
        "The name other players see online (the console nickname). Leave empty for the default.");
  if (m->host.identity_note && m->host.identity_note[0]) {
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text_dim));
    ImGui::TextWrapped("%s", m->host.identity_note);
    ImGui::PopStyleColor();
  }
  launcher_imgui::end_auto_height_child();
}

void panel_tpak_draw(LauncherModel *m, const LauncherTheme *th) {
  // Keeps the count within 1 to 4: a host count of 0 still draws one tile, and 6 draws four.
  const int n = m->host.tpak_count < 1 ? 1 : (m->host.tpak_count > 4 ? 4 : m->host.tpak_count);
  const float small = th->pad_y;
  // The gaps are taken off before dividing: 620 available with four tiles and a gap of 12 gives
  // (620 - 36) / 4 = 146 each.
  const float w = (ImGui::GetContentRegionAvail().x - float(n - 1) * small) / float(n);
  for (int i = 0; i < n; ++i) {
    if (i) ImGui::SameLine(0.0f, small);
    ImGui::PushID(i);
    // The outer child fixes the tile's width and has no background; the inner one draws the border
    // and fits its height to the content. They close in reverse order.
    launcher_imgui::begin_auto_height_child(kCid[i], w, false, ImGuiWindowFlags_NoBackground);
    launcher_imgui::begin_auto_height_child(kPid[i], 0.0f, true);
    draw_tpak_tile(m, th, i);
    launcher_imgui::end_auto_height_child();
    launcher_imgui::end_auto_height_child();
    ImGui::PopID();
  }
}
