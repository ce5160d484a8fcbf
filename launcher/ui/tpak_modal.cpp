// The accessory dialog: insert, change or remove the cartridge of one port
// and choose its battery save.
#include <imgui.h>

#include <cstdio>

#include "launcher/ui/panels/accessory_panels.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panel_text.h"
#include "launcher/ui/confirm_modals.h"
#include "launcher/ui/launcher_textures.h"
#include "launcher/ui/modal_rules.h"

namespace {

// Shows a modal dialog for one port's cartridge and battery save. A request in g_tpak_open_req is
// moved into s_tpak_modal_slot, which names the port while the popup is open. Picked files go
// straight to the model, and the settings are read again on each frame, so the dialog needs no
// copy of them.
const char *const kGbPatterns[] = {"*.gb", "*.gbc"};
const char *const kSavPatterns[] = {"*.sav", "*.*"};
constexpr char kTitle[] = "Transfer Pak";

// Stays at the last requested port after the popup closes; -1 means none was requested yet.
int s_tpak_modal_slot = -1;

void draw_save_choice(LauncherModel *m, const LauncherTheme *th, int p) {
  ImGui::Dummy(ImVec2(0.0f, 8.0f));
  ImGui::TextColored(theme_colour(th->text_dim), "Battery save");
  const char *save = m->settings.tpak_save[p];
  char shown[512];
  elide_left(save[0] ? path_file_name(save) : "Default (runtime chooses)",
             ImGui::GetContentRegionAvail().x, shown, sizeof shown);
  ImGui::TextUnformatted(shown);
  // Two equal buttons and one gap fill the row: 408 wide with a gap of 8 gives 200 each. SameLine
  // below must use the same gap.
  const float w = (ImGui::GetContentRegionAvail().x - th->pad_y) / 2.0f;
  char path[512];
  // The picker runs only on the frame of the click. path is uninitialised until the picker returns
  // above 0, so it is read only then, and any other result leaves the setting alone.
  if (ImGui::Button("Browse save...", ImVec2(w, 26.0f)) &&
      launcher_pick_file("Select battery save", kSavPatterns, 2, "Battery save (.sav)", path,
                         sizeof path) > 0)
    launcher_model_set_tpak_save(m, p, path);
  ImGui::SameLine(0.0f, th->pad_y);
  if (ImGui::Button("Use default", ImVec2(w, 26.0f))) launcher_model_set_tpak_save(m, p, "");
}

void draw_port(LauncherModel *m, const LauncherTheme *th, int p) {
  ImGui::TextColored(theme_colour(th->link), "TRANSFER PAK  \u00b7  PORT %d", p + 1);
  ImGui::Separator();
  ImGui::Dummy(ImVec2(0.0f, 6.0f));
  image_fit_centered(&launcher_ui::g_cart[0], 132.0f, 138.0f, ImGui::GetContentRegionAvail().x);
  const char *rom = m->settings.tpak_rom[p];
  if (rom[0])
    centred_text(theme_colour(th->text), path_file_name(rom));
  else
    centred_text(theme_colour(th->text_dim), "No cartridge inserted");
  ImGui::Dummy(ImVec2(0.0f, 10.0f));
  char path[512];
  if (ImGui::Button(rom[0] ? "Change cartridge..." : "Insert cartridge...", ImVec2(-1.0f, 32.0f)) &&
      launcher_pick_file("Select Game Boy cartridge", kGbPatterns, 2,
                         "Game Boy cartridge (.gb .gbc)", path, sizeof path) > 0)
    launcher_model_set_tpak_rom(m, p, path);
  // Tested once for both the button and the save rows, so those rows are still drawn on the frame
  // that removes the cartridge.
  if (rom[0]) {
    if (ImGui::Button("Remove cartridge", ImVec2(-1.0f, 28.0f))) launcher_model_clear_tpak(m, p);
    draw_save_choice(m, th, p);
  }
  ImGui::Dummy(ImVec2(0.0f, 10.0f));
  ImGui::Separator();
  ImGui::Dummy(ImVec2(0.0f, 4.0f));
  if (ImGui::Button("Done", ImVec2(-1.0f, 30.0f))) ImGui::CloseCurrentPopup();
}

} // namespace

void draw_tpak_modal(LauncherModel *m, const LauncherTheme *th) {
  if (g_tpak_open_req >= 0) {
    s_tpak_modal_slot = g_tpak_open_req;
    // Cleared so that one request opens the dialog once; left set, it would open it again on the
    // frame after Done.
    g_tpak_open_req = -1;
    ImGui::OpenPopup(kTitle);
  }
  const ImGuiViewport *vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f),
                          ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
  // A height of 0 lets ImGui fit the height to the content while the width stays 440.
  ImGui::SetNextWindowSize(ImVec2(440.0f, 0.0f));
  if (!ImGui::BeginPopupModal(kTitle, nullptr,
                              ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                  ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize))
    return;
  // Checked on every frame, so a slot that stops being valid closes an open dialog. EndPopup must
  // follow on both branches because BeginPopupModal returned true.
  if (!launcher_tpak_slot_valid(m, s_tpak_modal_slot))
    ImGui::CloseCurrentPopup();
  else
    draw_port(m, th, s_tpak_modal_slot);
  ImGui::EndPopup();
}
