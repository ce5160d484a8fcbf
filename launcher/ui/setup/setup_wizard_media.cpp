// The wizard's media page: the BIOS step, the disc step with its verdict
// and track hint, the generate step and the closing buttons.
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "launcher/ui/file_picker/file_picker.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/item_probe.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panel_text.h"
#include "launcher/ui/setup/setup_text.h"
#include "launcher/ui/setup/setup.h"
#include "launcher/ui/verdict_block.h"
#include "launcher/window/window.h"

namespace {

// Draws the wizard's media page in two parts: a child that scrolls, with the introduction, the
// BIOS step and the media step, and below it the generate step, status lines and buttons. The
// lower part's height is measured and kept in ImGui's state storage, and the next frame takes it
// off the room for the scrolling part. Picks go through the file picker or the model, and the rows
// read the outcome back from the model.
const char *const kBiosPatterns[] = {"*.bin", "*.rom"};
// The PlayStation picker lists cue sheets, since the cue names the track files.
const char *const kPsxCueOnly[] = {"*.cue"};

const char *noun_of(const LauncherModel *m) {
  return m->host.media_noun && m->host.media_noun[0] ? m->host.media_noun : "ROM";
}

void dim_wrapped(const LauncherTheme *th, const char *text) {
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text_dim));
  ImGui::TextWrapped("%s", text);
  ImGui::PopStyleColor();
}

void gap(float h) { ImGui::Dummy(ImVec2(0.0f, h)); }

bool media_readable(const LauncherModel *m) {
  // The opposite test to media_missing in the set-up texts: a size text of "--" means the file
  // could not be used. The disc verdict plays no part here.
  return m->rom_set && m->rom_path[0] && std::strcmp(m->rom_size_text, "--") != 0;
}

void status_word(const LauncherTheme *th, bool ok) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(theme_colour(ok ? th->ok : th->warn), ok ? "OK" : "Needed");
  // Keeps the line open for the path that follows the word.
  ImGui::SameLine();
}

void draw_bios_step(LauncherModel *m, const LauncherTheme *th, LauncherSetupKind kind) {
  const bool psx = kind == kSetupKindPlayStation, gba = kind == kSetupKindGameBoyAdvance;
  ImGui::TextUnformatted(psx   ? "1. PlayStation BIOS (optional)"
                         : gba ? "1. GBA BIOS (required)"
                               : "1. BIOS");
  dim_wrapped(th, psx   ? "Default: bundled ReduZERE. Setup auto-selects a validated retail BIOS "
                          "dump if it finds one beside the install; otherwise browse for your own "
                          "(exactly 512 KB)."
                  : gba ? "Browse for your own Game Boy Advance BIOS dump (16 KB); set-up "
                          "packages do not include it."
                        : "Browse for a BIOS image required by this console.");
  // The status follows the model's check and not the path, as the default BIOS is shown with an
  // empty path.
  status_word(th, m->bios_ok != 0);
  const char *path = m->settings.bios_path;
  char shown[512];
  // An empty path stands for the bundled ReduZERE on a PlayStation and for no choice elsewhere.
  elide_left(path[0] ? path : (psx ? "ReduZERE" : "(none selected)"), 300.0f, shown, sizeof shown);
  ImGui::TextColored(theme_colour(path[0] ? th->text : th->text_dim), "%s", shown);
  ImGui::SameLine();
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(12.0f, 6.0f));
  if (ImGui::Button("Browse BIOS##setup", ImVec2(120.0f, 32.0f)))
    request_file_picker(m, PICK_BIOS,
                        psx   ? "Select PlayStation BIOS"
                        : gba ? "Select GBA BIOS"
                              : "Select BIOS file",
                        kBiosPatterns, 2, "BIOS image (.bin .rom)", true);
  if (psx) {
    ImGui::SameLine();
    // With an empty path the default is already in use, so there is nothing to switch. A click
    // passes an empty path, which this page shows as ReduZERE.
    ImGui::BeginDisabled(!path[0]);
    if (ImGui::Button("Use ReduZERE##setup", ImVec2(128.0f, 32.0f)))
      launcher_model_request_bios_path(m, "");
    ImGui::EndDisabled();
    // The tooltip shows in both states, so the hover test must accept a disabled button.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
      ImGui::SetTooltip("%s", path[0] ? "Switch to bundled ReduZERE (no rebuild)."
                                      : "ReduZERE is already selected.");
  }
  ImGui::PopStyleVar();
  // A BIOS can pass and still carry a warning; either a failed check or a warning turns the
  // message to the warning colour.
  if (m->bios_message[0])
    ImGui::TextColored(theme_colour(!m->bios_ok || m->bios_warning ? th->warn : th->text_dim), "%s",
                       m->bios_message);
  gap(12.0f);
}

// The step number is passed in because the BIOS step is not there on every console.
void draw_media_step(LauncherModel *m, const LauncherTheme *th, LauncherSetupKind kind, int step) {
  const bool psx = kind == kSetupKindPlayStation;
  ImGui::Text("%d. %s image", step, noun_of(m));
  if (psx)
    dim_wrapped(th, launcher_setup_disc_note());
  else
    dim_wrapped(th, launcher_setup_rom_prompt(kind));
  // For a disc console the word also depends on the verdict, so a selected disc can still read
  // "Needed".
  status_word(th, !launcher_setup_media_needed(m));
  char shown[512];
  elide_left(m->rom_path[0] ? m->rom_path : "(none selected)", 360.0f, shown, sizeof shown);
  ImGui::TextUnformatted(shown);
  ImGui::SameLine();
  char label[96], title[96];
  // The visible label changes with the noun, while "##setup" keeps its ID apart from buttons of
  // the same name.
  std::snprintf(label, sizeof label, "Browse %s##setup", noun_of(m));
  std::snprintf(title, sizeof title, psx ? "Select %s (.cue)" : "Select %s", noun_of(m));
  // The click is kept in a variable so that the probe runs straight after the button, before the
  // picker is asked for.
  const bool browse = ImGui::Button(label, ImVec2(128.0f, 32.0f));
  launcher_probe_item("browse disc");
  if (browse) {
    // Without a profile the filter text is null, and the picker still gets the cue pattern.
    const char *filter = m->profile ? m->profile->picker_filter : nullptr;
    if (psx)
      request_file_picker(m, PICK_GAME, title, kPsxCueOnly, 1, filter, true);
    else
      request_file_picker(m, PICK_GAME, title, nullptr, 0, nullptr, true);
  }
  if (m->profile && m->profile->disc_based)
    draw_verdict_block(m, th, ImGui::GetContentRegionAvail().x);
  char hint[256];
  // The hint needs a PlayStation and a set path; it is advice and does not block the steps after
  // it.
  if (psx && m->rom_set && launcher_setup_track_hint(m->rom_path, hint, sizeof hint))
    ImGui::TextColored(theme_colour(th->warn), "%s", hint);
}

// Returns true when a job started.
bool draw_generate_step(LauncherModel *m, const LauncherTheme *th, LauncherSetupKind kind,
                        int step) {
  const bool psx = kind == kSetupKindPlayStation;
  gap(12.0f);
  if (m->host.generate_title && m->host.generate_title[0])
    ImGui::Text("%d. %s", step, m->host.generate_title);
  else
    ImGui::Text("%d. %s", step, psx ? "Generate from disc" : "Convert raw dump (optional)");
  if (m->host.setup_action_help && m->host.setup_action_help[0])
    ImGui::TextWrapped("%s", m->host.setup_action_help);
  else
    dim_wrapped(th, psx ? "Reads the selected .cue sheet and the track files it names."
                        : "If your disc image is a raw dump that this game cannot boot "
                          "directly, convert it here. Output is written next to the game.");
  // Shown only where the job takes the disc chosen above (the host's
  // set-up flow): elsewhere the page is only a confirmation.
  const bool ok = media_readable(m);
  ImGui::BeginDisabled(!ok);
  if (ImGui::Button(launcher_setup_generate_label(m), ImVec2(240.0f, 32.0f)))
    launcher_model_start_prepare_disc(m, m->rom_path);
  launcher_probe_item("prepare");
  ImGui::EndDisabled();
  if (!ok && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("Select a verified %s first", noun_of(m));
  // The wizard is not drawn while a job runs, so a set flag here means that the job began in this
  // frame.
  return m->job_running != 0;
}

void draw_buttons(LauncherModel *m) {
  gap(14.0f);
  if (m->host.toolchain_offered) {
    if (ImGui::Button("Back", ImVec2(100.0f, 34.0f))) {
      // Step 0 is the build-tools page, so the wizard shows it from the next frame.
      m->setup_step = 0;
      // Clearing the skip lets an available update be offered again on that page.
      m->update_skipped = 0;
      // Empties both lines, so old job text does not follow the user to the other page.
      m->job_status[0] = m->job_message[0] = 0;
    }
    ImGui::SameLine();
  }
  const bool confirm_only = launcher_model_setup_media_confirm_only(m) != 0;
  // Without the set-up flow the user finishes with a button. With it there is no button, and the
  // page finishes as soon as the model allows.
  if (!m->host.setup_flow) {
    const bool can = launcher_model_can_finish_setup(m) != 0;
    // A confirm-only page reuses its heading as the label, such as "Confirm disc".
    const char *label = confirm_only ? launcher_setup_media_heading(m) : "Continue to launcher";
    ImGui::BeginDisabled(!can);
    if (ImGui::Button(label, ImVec2(220.0f, 34.0f))) launcher_model_finish_setup(m);
    launcher_probe_item("finish");
    ImGui::EndDisabled();
    char buf[96];
    // Null when finishing is allowed or no reason is known. The text may point into buf, so it is
    // used before buf goes out of scope.
    const char *why = launcher_setup_finish_blocked(m, buf, sizeof buf);
    if (why && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
      ImGui::SetTooltip("%s", why);
    ImGui::SameLine();
  } else if (launcher_model_can_finish_setup(m) && m->exit_request != 3) {
    // This branch can run on every frame the page is drawn; an exit request of 3 keeps it from
    // finishing set-up.
    launcher_model_finish_setup(m);
  }
  if (ImGui::Button("Quit", ImVec2(100.0f, 34.0f))) m->exit_request = 2;
  launcher_probe_item("quit");
}

} // namespace

// The steps above scroll inside the dialog when the screen is short; the
// generate step, the status lines and the buttons stay below them in sight.
bool draw_setup_media_page(LauncherModel *m, const LauncherTheme *th) {
  const LauncherSetupKind kind = launcher_setup_kind(m->host.platform_name);
  const bool confirm_only = launcher_model_setup_media_confirm_only(m) != 0;
  // Storage belongs to the current window, so this must be fetched before the steps child begins,
  // and the value is written back to the same place.
  ImGuiStorage *store = ImGui::GetStateStorage();
  const ImGuiID pinned_key = ImGui::GetID("setup_pinned_h");
  const ImGuiStyle &style = ImGui::GetStyle();
  const float dialog_max = kSetupDialogHeightShare * ImGui::GetMainViewport()->WorkSize.y;
  // Takes the title bar, padding, one spacing and last frame's pinned part off the dialog's limit.
  // With a limit of 691.2, a frame height of 19, padding 8, spacing 4 and 150 pinned, the steps
  // get 691.2 - 19 - 16 - 4 - 150 = 502.2. On the first frame the stored height is 0, so the cap
  // is larger once.
  const float steps_max = dialog_max - ImGui::GetFrameHeight() - 2.0f * style.WindowPadding.y -
                          style.ItemSpacing.y - store->GetFloat(pinned_key, 0.0f);
  // At least 120 units stay for the steps, even when the pinned part takes nearly the whole
  // dialog.
  launcher_imgui::begin_capped_height_child("setup_steps", std::max(120.0f, steps_max));
  ImGui::PushTextWrapPos(0.0f);
  ImGui::TextColored(theme_colour(th->accent), "%s", launcher_setup_media_heading(m));
  char intro[768];
  launcher_setup_intro_text(m, intro, sizeof intro);
  dim_wrapped(th, intro);
  gap(10.0f);
  const bool bios = m->host.bios_select_offered != 0;
  if (bios) draw_bios_step(m, th, kind);
  // Numbers follow what is drawn: media is step 2 after a BIOS step and step 1 without it.
  draw_media_step(m, th, kind, bios ? 2 : 1);
  // Undone before the child ends, as the wrap position belongs to the child window.
  ImGui::PopTextWrapPos();
  launcher_imgui::end_auto_height_child();
  // Start of the pinned part; whatever is drawn from here to the last line counts in its height.
  const float pinned_top = ImGui::GetCursorPosY();
  bool started = false;
  // A build with no job to run shows no step it cannot take.
  if (!confirm_only && m->host.codegen_host && launcher_setup_prepare_offered(m) &&
      m->host.setup_flow)
    started = draw_generate_step(m, th, kind, bios ? 3 : 2);
  // Leaves before the buttons, so no finish or quit is handled in the frame a job starts. The
  // stored height stays as it was.
  if (started) return true;
  if (m->job_status[0]) ImGui::TextColored(theme_colour(th->ok), "%s", m->job_status);
  if (m->job_message[0]) ImGui::TextColored(theme_colour(th->warn), "%s", m->job_message);
  draw_buttons(m);
  // Used by the next frame, so a status line that appears or goes changes the room for the steps
  // one frame later.
  store->SetFloat(pinned_key, ImGui::GetCursorPosY() - pinned_top);
  return false;
}
