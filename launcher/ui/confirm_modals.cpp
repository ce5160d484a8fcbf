// BIOS, rebuild, skip-launcher and restore-defaults confirmations, and the
// built-in file browser's dialog frame.
#include "launcher/ui/confirm_modals.h"

#include <imgui.h>

#include "launcher/ui/file_picker/file_picker.h"
#include "launcher/ui/modal_rules.h"
#include "launcher/ui/panels/panel_helpers.h"

namespace {

// The 0.5 pivot places the window's own centre, not its corner, on the centre of the viewport.
// ImGuiCond_Appearing sets this only when the window shows up, so the user can move it afterwards;
// ImGuiCond_Always sets it again each frame.
void centre_next(ImGuiCond cond) {
  const ImGuiViewport *vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f),
                          cond, ImVec2(0.5f, 0.5f));
}

// Opens the popup while its request is up; closes it once the request drops.
bool begin_request_modal(const char *title, bool pending) {
  // The title is also the popup's ID, so all three calls must use the same text. The test keeps
  // OpenPopup to the frame on which the request first appears.
  if (pending && !ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
  centre_next(ImGuiCond_Appearing);
  // The null argument leaves out the title bar's close button, so the user can answer only through
  // the dialog's own buttons.
  if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return false;
  // The request can drop between frames. ImGui closes a popup only from inside its Begin and End
  // pair, so the pair is finished here and false is returned. A caller must call EndPopup after
  // true and must not after false.
  if (!pending) {
    ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    return false;
  }
  return true;
}

// The fixed wrap position also gives the auto-sized dialog its width, as the long paragraphs fill
// the line up to it. The text is printed unformatted, so a percent sign in it is harmless.
void wrapped(const char *text, float wrap) {
  ImGui::PushTextWrapPos(wrap);
  ImGui::TextUnformatted(text);
  ImGui::PopTextWrapPos();
}

void wrapped_colour(const ImVec4 &c, const char *text, float wrap) {
  ImGui::PushStyleColor(ImGuiCol_Text, c);
  wrapped(text, wrap);
  ImGui::PopStyleColor();
}

void gap(float h) { ImGui::Dummy(ImVec2(0.0f, h)); }

// The three buttons of both BIOS dialogs; returns 0 none, 1 generate,
// 2 bundled BIOS, 3 cancel.
int bios_buttons(const LauncherModel *m) {
  int choice = 0;
  // Null means generating is possible; otherwise this is the reason why not, shown as a tooltip on
  // the greyed button.
  const char *blocked = launcher_bios_generate_blocked(m);
  ImGui::BeginDisabled(blocked != nullptr);
  if (ImGui::Button("Generate & rebuild\u2026", ImVec2(200.0f, 32.0f))) choice = 1;
  ImGui::EndDisabled();
  // Refers to the last item drawn, so it must stay directly after the Generate button. Disabled
  // items report no hover without this flag, and the reason would not appear.
  if (blocked && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", blocked);
  ImGui::SameLine();
  if (ImGui::Button("Use ReduZERE", ImVec2(130.0f, 32.0f))) choice = 2;
  ImGui::SameLine();
  if (ImGui::Button("Cancel", ImVec2(100.0f, 32.0f))) choice = 3;
  return choice;
}

void bios_details(const LauncherModel *m, const LauncherTheme *th, const char *prefix,
                  const char *path, float wrap) {
  gap(8.0f);
  char line[600];
  launcher_bios_choice_text(prefix, path, line, sizeof line);
  wrapped_colour(theme_colour(th->text_dim), line, wrap);
  // An empty message adds neither the line nor its gap, which keeps the dialog compact.
  if (m->bios_message[0]) {
    gap(6.0f);
    wrapped_colour(theme_colour(th->warn), m->bios_message, wrap);
  }
  gap(12.0f);
}

void draw_switch_bios(LauncherModel *m, const LauncherTheme *th) {
  // No button below closes the popup itself. It goes away on the first later frame that finds
  // bios_confirm at 0, when begin_request_modal closes it.
  if (!begin_request_modal("Switch BIOS?", m->bios_confirm)) return;
  wrapped("This retail BIOS is not compiled into the current build yet. Generate & rebuild will "
          "emit its BIOS C and rebuild the game binary with your current disc and toolchain. "
          "ReduZERE switches never need this \u2014 use Use ReduZERE instead.",
          420.0f);
  // Shows the candidate awaiting an answer, while the Play dialog below shows the path already
  // held in the settings.
  bios_details(m, th, "Selected:", m->bios_candidate, 420.0f);
  switch (bios_buttons(m)) {
  case 1: launcher_model_bios_confirm_accept(m); break;
  case 2:
    // This choice takes two steps here, dropping the pending switch and then requesting the other
    // BIOS; the Play dialog has a single model call for it.
    launcher_model_bios_confirm_cancel(m);
    launcher_model_request_bios_path(m, "");
    break;
  case 3: launcher_model_bios_confirm_cancel(m); break;
  default: break;
  }
  ImGui::EndPopup();
}

void draw_bios_play(LauncherModel *m, const LauncherTheme *th) {
  if (!begin_request_modal("BIOS not ready to Play", m->bios_play_prompt)) return;
  wrapped("The selected retail BIOS is not compiled into this build. Generate & rebuild with it "
          "(same disc and toolchain), switch to ReduZERE to Play without rebuilding, or cancel and "
          "keep the current selection.",
          440.0f);
  bios_details(m, th, "Current selection:", m->settings.bios_path, 440.0f);
  // Each answer goes to its own bios_play call, because this dialog is driven by bios_play_prompt
  // and not by bios_confirm. A result of 0, the usual one, changes nothing.
  switch (bios_buttons(m)) {
  case 1: launcher_model_bios_play_generate(m); break;
  case 2: launcher_model_bios_play_use_reduzere(m); break;
  case 3: launcher_model_bios_play_cancel(m); break;
  default: break;
  }
  ImGui::EndPopup();
}

void draw_pgo(LauncherModel *m, const LauncherTheme *th) {
  // Follows the same cycle as the BIOS dialogs: the buttons only call the model, and the popup
  // stays up until pgo_confirm is found at 0.
  if (!begin_request_modal("Optimize FMV Playback?", m->pgo_confirm)) return;
  wrapped("This will rebuild an instrumented binary, run the intro FMV in PGO training mode (video "
          "window open \u2014 do not close or interact with it), then rebuild the game with those "
          "profiles. Existing generated C is reused; the setup wizard is not run.",
          460.0f);
  gap(8.0f);
  wrapped_colour(theme_colour(th->warn),
                 "Expect several minutes. Keep this launcher open until training finishes, then "
                 "the optimized binary relaunches.",
                 460.0f);
  gap(6.0f);
  wrapped_colour(theme_colour(th->text_dim),
                 "Each peer may run this independently for rollback netplay. Digests must still "
                 "match.",
                 460.0f);
  gap(12.0f);
  if (ImGui::Button("Start training", ImVec2(160.0f, 32.0f))) launcher_model_pgo_confirm_accept(m);
  ImGui::SameLine();
  if (ImGui::Button("Cancel", ImVec2(100.0f, 32.0f))) launcher_model_pgo_confirm_cancel(m);
  ImGui::EndPopup();
}

void draw_fmv_timing(LauncherModel *m, const LauncherTheme *th) {
  // Has its own flag and title, so its request and popup are independent of the training dialog,
  // which it resembles.
  if (!begin_request_modal("Apply FMV Timing Opt?", m->fmv_timing_confirm)) return;
  wrapped("This regenerates game C from game.toml (including load_charge_batch for VLC leaves), "
          "then rebuilds. It does not disable load-delay and does not run PGO training.",
          460.0f);
  gap(8.0f);
  wrapped_colour(theme_colour(th->warn),
                 "Expect a few minutes for generate + rebuild. The launcher will relaunch the new "
                 "binary when done.",
                 460.0f);
  gap(6.0f);
  wrapped_colour(theme_colour(th->text_dim),
                 "Both peers need the same load_charge_batch setting for matching rollback "
                 "digests.",
                 460.0f);
  gap(12.0f);
  if (ImGui::Button("Generate & rebuild", ImVec2(180.0f, 32.0f)))
    launcher_model_fmv_timing_confirm_accept(m);
  ImGui::SameLine();
  if (ImGui::Button("Cancel", ImVec2(100.0f, 32.0f))) launcher_model_fmv_timing_confirm_cancel(m);
  ImGui::EndPopup();
}

void draw_skip(LauncherModel *m) {
  if (!begin_request_modal("Skip the launcher on boot?", m->skip_confirm)) return;
  wrapped(launcher_skip_dialog_text(), 420.0f);
  ImGui::Spacing();
  if (ImGui::Button("Cancel", ImVec2(120.0f, 32.0f))) {
    launcher_model_skip_cancel(m);
    // Closes the popup in the same frame instead of waiting for begin_request_modal to notice. The
    // model call must still clear skip_confirm, or the next frame would open the dialog again.
    ImGui::CloseCurrentPopup();
  }
  ImGui::SameLine();
  if (ImGui::Button("Skip on Boot", ImVec2(140.0f, 32.0f))) {
    launcher_model_skip_confirm(m);
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

void draw_restore(LauncherModel *m) {
  if (!begin_request_modal("Restore default settings?", m->restore_confirm)) return;
  wrapped("This resets display, audio, controller, and launcher choices. Your selected ROM, SRAM, "
          "and save states are not changed.",
          420.0f);
  ImGui::Spacing();
  if (ImGui::Button("Cancel", ImVec2(120.0f, 32.0f))) {
    launcher_model_cancel_restore_defaults(m);
    ImGui::CloseCurrentPopup();
  }
  ImGui::SameLine();
  if (ImGui::Button("Restore Defaults", ImVec2(150.0f, 32.0f))) {
    launcher_model_restore_defaults(m);
    // As in the skip dialog, this closes at once and relies on restore_confirm being cleared by
    // the model call above.
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

void draw_picker_frame(LauncherModel *m, const LauncherTheme *th) {
  // This dialog follows the global picker state instead of a model request. An embedded picker
  // gets no popup from here.
  const bool open = g_rom_picker.open && !g_rom_picker.embedded;
  // The title depends on the picker's kind, and so does the popup ID; one title is read per frame
  // so that the open test, the open call and the begin call agree.
  const char *title = launcher_picker_modal_title(g_rom_picker.kind);
  if (open && !ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
  // Centres on every frame, because the height follows the file list and the window cannot be
  // moved by hand.
  centre_next(ImGuiCond_Always);
  // The width is fixed at 720; a height of 0 leaves that axis to the automatic sizing.
  ImGui::SetNextWindowSize(ImVec2(720.0f, 0.0f));
  if (!ImGui::BeginPopupModal(title, nullptr,
                              ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize))
    return;
  // If the picker was closed since the last frame, the popup is closed without drawing its
  // contents. EndPopup is due in both cases, as the popup has begun.
  if (!open)
    ImGui::CloseCurrentPopup();
  else
    draw_builtin_rom_picker_contents(m, th, true);
  ImGui::EndPopup();
}

} // namespace

// Must run on every frame, even with nothing pending, because a dialog whose request has dropped
// is closed by the next pass through its draw function.
void draw_confirmation_modals(LauncherModel *m, const LauncherTheme *th) {
  draw_switch_bios(m, th);
  draw_bios_play(m, th);
  draw_pgo(m, th);
  draw_fmv_timing(m, th);
  draw_skip(m);
  draw_restore(m);
  draw_picker_frame(m, th);
  draw_tpak_modal(m, th);
}
