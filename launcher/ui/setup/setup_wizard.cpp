// The wizard's popup, its build-tools page and its closing buttons.
#include "launcher/ui/setup/setup.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "launcher/ui/file_picker/file_picker.h"
#include "launcher/ui/item_probe.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panel_text.h"

namespace {

// Runs the first-run wizard as one modal popup whose contents change with the state: the embedded
// file picker when open, the build-tools page at step 0 when a toolchain is offered, else the
// media page. Pages act on the model directly and report whether a job started. On that report, or
// when set-up ends or an exit is requested, the popup closes itself. The size and position must be
// set before the popup begins, as ImGui applies them to the next window.
constexpr char kPopup[] = "First-run setup";
const char *const kZipPatterns[] = {"*.zip"};

const char *title_of(const LauncherModel *m) {
  return m->host.title && m->host.title[0] ? m->host.title : "this game";
}

void dim_wrapped(const LauncherTheme *th, const char *text) {
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text_dim));
  ImGui::TextWrapped("%s", text);
  ImGui::PopStyleColor();
}

void gap(float h) { ImGui::Dummy(ImVec2(0.0f, h)); }

bool update_mode(const LauncherModel *m) {
  // Skipping an update ends update mode for the page without touching the installed or the found
  // version.
  return m->toolchain_present && m->update_available && !m->update_skipped;
}

void draw_zip_choice(LauncherModel *m, const LauncherTheme *th) {
  gap(8.0f);
  ImGui::TextUnformatted("Toolchain zip");
  dim_wrapped(th, "Select a cmake-clang-v1-*.zip pack you downloaded earlier.");
  gap(4.0f);
  // An empty pack path means no zip is chosen; it picks the status word, the text and both
  // colours.
  const bool chosen = m->toolchain_pack[0] != 0;
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(theme_colour(chosen ? th->ok : th->warn), chosen ? "OK" : "Needed");
  ImGui::SameLine();
  char shown[512];
  // Shortens the path to 320 units, so the Browse button keeps its place on the line.
  elide_left(chosen ? m->toolchain_pack : "(none selected)", 320.0f, shown, sizeof shown);
  ImGui::TextColored(theme_colour(chosen ? th->text : th->text_dim), "%s", shown);
  ImGui::SameLine();
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(12.0f, 6.0f));
  // The part after "##" is hidden and keeps the button's ID apart from similar labels.
  if (ImGui::Button("Browse zip\u2026##tc", ImVec2(128.0f, 32.0f)))
    request_file_picker(m, PICK_TOOLCHAIN, "Select toolchain zip", kZipPatterns, 1,
                        "Toolchain pack (.zip)", true);
  ImGui::PopStyleVar();
}

// Returns true when a job started.
bool draw_toolchain_page(LauncherModel *m, const LauncherTheme *th) {
  const bool update = update_mode(m);
  ImGui::TextColored(theme_colour(th->accent), update ? "Toolchain update" : "Build tools");
  char text[512];
  // Both formats take exactly one string, the title, so either can be used with the same argument.
  std::snprintf(text, sizeof text,
                update ? "%s found a newer portable cmake/clang pack. Update now (recommended), "
                         "keep your current install for this session, or install from an "
                         "offline zip."
                       : "%s builds game sources on your machine. Install the portable "
                         "cmake/clang pack (cmake-clang-v1), or provide a matching zip for "
                         "offline setup.",
                title_of(m));
  dim_wrapped(th, text);
  gap(12.0f);
  ImGui::TextUnformatted("1. Portable toolchain");
  dim_wrapped(th, "Automatic download pulls the latest cmake-clang-v1 release and caches it for "
                  "reuse across titles (no per-game version pin). Uncheck to browse a local zip "
                  "instead (for offline machines, copy a release pack over first).");
  // With no update and neither version known the line is left out; one unknown version shows as a
  // dash.
  if (update || m->installed_tag[0] || m->latest_tag[0]) {
    gap(4.0f);
    ImGui::TextColored(theme_colour(update ? th->warn : th->ok), "Installed: %s   Latest: %s",
                       m->installed_tag[0] ? m->installed_tag : "\u2014",
                       m->latest_tag[0] ? m->latest_tag : "\u2014");
  }
  gap(6.0f);
  // ImGui edits a bool while the model keeps an int, so the value is copied out and written back
  // on a click.
  bool download = m->auto_download != 0;
  if (ImGui::Checkbox(update ? "Download toolchain update##tc"
                             : "Download latest portable toolchain##tc",
                      &download)) {
    m->auto_download = download ? 1 : 0;
    // Ticking the box drops the old message, which would otherwise stay below a changed choice.
    if (download) m->job_message[0] = 0;
  }
  if (!download) draw_zip_choice(m, th);
  if (m->job_status[0]) {
    gap(8.0f);
    ImGui::TextColored(theme_colour(th->ok), "%s", m->job_status);
  }
  if (m->job_message[0]) {
    gap(6.0f);
    ImGui::TextColored(theme_colour(th->warn), "%s", m->job_message);
  }
  gap(14.0f);
  bool started = false;
  const bool can = launcher_model_can_advance_toolchain(m) != 0;
  ImGui::BeginDisabled(!can);
  if (ImGui::Button(update ? "Update##tc_next" : "Next##tc_next", ImVec2(140.0f, 34.0f))) {
    launcher_model_start_ensure_toolchain(m);
    // The start call may not lead to a running job, so the flag is read after it rather than
    // taking the click as success.
    started = m->job_running != 0;
  }
  launcher_probe_item("next");
  ImGui::EndDisabled();
  // A disabled item does not report hovering by default; the flag lets the tooltip explain why the
  // button is off.
  if (!can && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("Enable automatic download or select a toolchain zip");
  if (update) {
    ImGui::SameLine();
    if (ImGui::Button("Skip for now##tc_skip", ImVec2(140.0f, 34.0f)))
      launcher_model_skip_toolchain_update(m);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Keep the installed toolchain for this session.");
  }
  ImGui::SameLine();
  // The request also closes the popup, at the end of draw_setup_wizard.
  if (ImGui::Button("Quit", ImVec2(100.0f, 34.0f))) m->exit_request = 2;
  launcher_probe_item("quit");
  return started;
}

void place_popup(const LauncherModel *) {
  const ImGuiViewport *vp = ImGui::GetMainViewport();
  // The pivot of 0.5 puts the window's centre on the viewport's centre, and doing so every frame
  // keeps it there as its height changes.
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f),
                          ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  // The embedded picker gets a wider dialog than the pages.
  const float w = g_rom_picker.open && g_rom_picker.embedded ? 720.0f : 640.0f;
  // Height 0 lets ImGui fit the content, up to the limit set next.
  ImGui::SetNextWindowSize(ImVec2(w, 0.0f));
  // A work area 720 high caps the dialog at 0.96 * 720 = 691.2.
  ImGui::SetNextWindowSizeConstraints(ImVec2(520.0f, 0.0f),
                                      ImVec2(FLT_MAX, kSetupDialogHeightShare * vp->WorkSize.y));
}

} // namespace

bool draw_setup_wizard(LauncherModel *m, const LauncherTheme *th) {
  // While a job runs the progress modal has the screen, so the wizard stays undrawn.
  if (m->job_running) return false;
  // Opened again whenever it is found closed, so the wizard returns after a job while set-up is
  // still asked for.
  if (!ImGui::IsPopupOpen(kPopup)) ImGui::OpenPopup(kPopup);
  place_popup(m);
  if (!ImGui::BeginPopupModal(kPopup, nullptr,
                              ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize))
    return false;
  bool started = false;
  // Position 0 wraps text at the window's right edge; the push must be undone before the popup
  // ends.
  ImGui::PushTextWrapPos(0.0f);
  if (g_rom_picker.open && g_rom_picker.embedded)
    draw_builtin_rom_picker_contents(m, th, false);
  else if (m->host.toolchain_offered && m->setup_step == 0)
    started = draw_toolchain_page(m, th);
  else
    started = draw_setup_media_page(m, th);
  ImGui::PopTextWrapPos();
  // Closing in the same frame makes room for the progress modal.
  if (started || !m->setup_shown || m->exit_request) ImGui::CloseCurrentPopup();
  // Reached just when BeginPopupModal returned true, as ImGui requires.
  ImGui::EndPopup();
  return started;
}
