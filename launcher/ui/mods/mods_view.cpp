// The Mods view: the ROM patch of the families that take one, then the
// mod provider's Features or Installed packages page.
#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "mods/runtime/mod_launcher_records.h"
#include "launcher/ui/mods/mods.h"
#include "launcher/ui/mods/mod_rules.h"
#include "launcher/ui/page/page.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panel_text.h"
#include "launcher/window/window.h"

namespace {

// Draws the ROM patch box and below it one of the mod provider's two pages, and runs the package
// install. draw_mods is the entry point and is called each frame; the box appears only if the host
// offers it, and the pages only if a provider exists. The chosen page is kept in mod_show_packages
// on the model. An install leaves its success text in mod_status, or hands the failure to
// mod_note_error.
void draw_rom_patch(LauncherModel *m, const LauncherTheme *th) {
  ImGui::BeginChild("##rom_patch", ImVec2(0.0f, 170.0f), true);
  eyebrow("ROM PATCH");
  bool on = m->settings.rom_patch_enabled != 0;
  if (ImGui::Checkbox("Enable ROM patch", &on)) launcher_model_toggle_rom_patch(m);
  // Right-aligns the pair of buttons: 95 + 8 + 70 = 173 pixels are kept free. The max with the
  // current cursor stops them sliding over the checkbox in a narrow window.
  ImGui::SameLine(std::max(ImGui::GetCursorPosX(),
                           ImGui::GetWindowContentRegionMax().x - 95.0f - 8.0f - 70.0f));
  if (ImGui::Button("Browse...", ImVec2(95.0f, 28.0f))) {
    static const char *const kPatterns[] = {"*.ips", "*.ips32", "*.bps"};
    char path[512];
    if (launcher_pick_file("Select ROM patch", kPatterns, 3, "ROM patches", path, sizeof path) &&
        path[0])
      launcher_model_set_rom_patch(m, path);
  }
  ImGui::SameLine(0.0f, 8.0f);
  // Read once before the Clear button, so BeginDisabled and EndDisabled stay paired even if Clear
  // empties the path in this frame.
  const bool none = m->settings.rom_patch_path[0] == 0;
  if (none) ImGui::BeginDisabled(true);
  if (ImGui::Button("Clear", ImVec2(70.0f, 28.0f))) launcher_model_clear_rom_patch(m);
  if (none) ImGui::EndDisabled();
  if (none) {
    ImGui::TextColored(theme_colour(th->text_dim), "No patch selected");
  } else {
    char shown[384];
    elide_left(m->settings.rom_patch_path, ImGui::GetContentRegionAvail().x, shown, sizeof shown);
    ImGui::TextColored(theme_colour(th->text_dim), "%s", shown);
    // The line may be shortened to fit, so the tooltip gives the full path.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", m->settings.rom_patch_path);
  }
  const char *note = m->host.rom_patch_aux[0];
  if (note && note[0]) ImGui::TextWrapped("%s", note);
  if (m->patch_message[0]) ImGui::TextColored(theme_colour(th->accent), "%s", m->patch_message);
  ImGui::EndChild();
}

} // namespace

void draw_mod_install_button(LauncherModel *m) {
  const VorlinLauncherCModProvider *p = m->mods;
  const char *ext = mod_install_extension(p);
  char label[96];
  std::snprintf(label, sizeof label, "Install %s", ext);
  if (!ImGui::Button(label)) return;
  char pattern[64];
  // The extension carries its own dot: ".zip" gives the label "Install .zip" and the pattern
  // "*.zip".
  std::snprintf(pattern, sizeof pattern, "*%s", ext);
  const char *const patterns[] = {pattern};
  char path[1024];
  if (!launcher_pick_file("Install Mod Package", patterns, 1, mod_install_filter(p), path,
                          sizeof path) ||
      !path[0])
    return;
  // A provider without an install callback takes the same error path as a failed install.
  if (p->install && p->install(p->user_data, path))
    std::snprintf(m->mod_status, sizeof m->mod_status, "%s",
                  "Package installed. Changes apply when you press PLAY.");
  else
    mod_note_error(m);
}

void draw_mods(LauncherModel *m, const LauncherTheme *th) {
  if (!m || !th) return;
  if (m->host.rom_patch_offered) {
    draw_rom_patch(m, th);
    if (!m->mods) return;
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
  }
  if (!m->mods) return;
  // Without features there are no radio buttons to switch back with, so the packages page is
  // forced.
  if (!mod_features_offered(m->mods)) {
    m->mod_show_packages = 1;
  } else {
    if (ImGui::RadioButton("Features", m->mod_show_packages == 0)) m->mod_show_packages = 0;
    ImGui::SameLine();
    if (ImGui::RadioButton("Installed packages", m->mod_show_packages != 0)) m->mod_show_packages = 1;
  }
  if (m->mod_show_packages)
    draw_mod_packages_page(m, th);
  else
    draw_mod_features_page(m, th);
}
