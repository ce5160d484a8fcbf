// The input (multitap), system (BIOS and the playback optimisation) and
// hotkeys panels.
#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "launcher/ui/file_picker/file_picker.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/item_probe.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panel_text.h"
#include "launcher/ui/settings/settings.h"
#include "launcher/ui/view_layout.h"

namespace {

// The patterns reach request_file_picker as a bare pointer with a separate count of 2. A new entry
// here needs that count raised and the "(.bin .rom)" description changed in draw_bios_line.
const char *const kBiosPatterns[] = {"*.bin", "*.rom"};

// A missing profile or a profile without a code matches nothing, so callers need no null checks
// and fall into their general branch.
bool profile_is(const LauncherModel *m, const char *code) {
  return m->profile && m->profile->code && std::strcmp(m->profile->code, code) == 0;
}

// PushTextWrapPos takes an x position inside the tooltip window, not a text width, so lines break
// where they reach `width`, window padding included.
void wrapped_tooltip(const char *text, float width) {
  ImGui::BeginTooltip();
  ImGui::PushTextWrapPos(width);
  ImGui::TextUnformatted(text);
  ImGui::PopTextWrapPos();
  ImGui::EndTooltip();
}

// A checkbox that toggles the model only when the click changes its state.
void model_checkbox(const char *label, bool current, LauncherModel *m,
                    void (*toggle)(LauncherModel *)) {
  // ImGui writes the click into this local copy. The model changes through `toggle` alone, and the
  // next frame reads its state afresh.
  bool v = current;
  if (ImGui::Checkbox(label, &v) && v != current) toggle(m);
}

// Draws label, path and Browse button on one line. Without a chosen path a dimmed placeholder
// takes its place: a requirement for the gba profile, the name of the bundled BIOS for the others.
void draw_bios_line(LauncherModel *m, const LauncherTheme *th) {
  const bool gba = profile_is(m, "gba");
  const char *path = m->settings.bios_path;
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(theme_colour(th->text_dim), "BIOS");
  ImGui::SameLine(0.0f, th->pad_x);
  const char *shown = path[0] ? path : (gba ? "Retail GBA BIOS required" : "ReduZERE");
  char elided[512];
  // Room is kept for the 96-pixel button and a gap of pad_y. With 400 pixels left and pad_y at 8,
  // the path gets 296; in a very narrow panel it still gets 50.
  elide_left(shown, std::max(50.0f, ImGui::GetContentRegionAvail().x - 96.0f - th->pad_y), elided,
             sizeof elided);
  ImGui::TextColored(theme_colour(path[0] ? th->text : th->text_dim), "%s", elided);
  // The offset is measured from the window's left edge, so the button ends at the right edge of
  // the content whatever the length of the path. An offset clamped to 0 makes SameLine place it
  // straight after the text.
  ImGui::SameLine(std::max(0.0f, ImGui::GetWindowContentRegionMax().x - 96.0f));
  if (ImGui::Button("Browse##bios", ImVec2(96.0f, 34.0f)))
    request_file_picker(m, PICK_BIOS, gba ? "Select Game Boy Advance BIOS" : "Select BIOS file",
                        kBiosPatterns, 2, "BIOS image (.bin .rom)", false);
}

// Reached from draw_bios_actions for the psx profile alone; `indent` keeps the text and button
// under the BIOS path.
void draw_pgo(LauncherModel *m, const LauncherTheme *th, float indent) {
  if (!m->host.pgo_optimize) return;
  ImGui::Dummy(ImVec2(0.0f, 14.0f));
  ImGui::SetCursorPosX(indent);
  ImGui::PushTextWrapPos(0.0f);
  ImGui::TextColored(theme_colour(th->text_dim),
                     "Train this PC on the intro FMV, then rebuild with profile-guided "
                     "optimization. Safe for rollback netplay \u2014 each peer may optimize "
                     "independently.");
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0.0f, 8.0f));
  ImGui::SetCursorPosX(indent);
  // Three signs each count as having no disc: no ROM set, an empty path, or a size text that still
  // reads "--".
  const bool no_disc = !m->rom_set || !m->rom_path[0] || std::strcmp(m->rom_size_text, "--") == 0;
  const bool blocked = no_disc || m->job_running;
  ImGui::BeginDisabled(blocked);
  if (ImGui::Button("Optimize FMV Playback", ImVec2(0.0f, 34.0f)))
    launcher_model_request_pgo_optimize(m);
  ImGui::EndDisabled();
  // A disabled item normally reports no hover, and the tooltip matters most then because it gives
  // the reason. A running job is named ahead of a missing disc when both apply.
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", m->job_running ? "A build job is already running."
                            : no_disc
                                ? "Select a disc image first."
                                : "Instrument \u2192 play intro (~3 min) \u2192 rebuild with PGO. "
                                  "Uses existing generated C (no setup wizard).");
}

// Draws the row under the BIOS line. The psx profile gets a button to return to ReduZERE plus the
// optimisation block; other profiles get a Clear button, and just while a path is chosen.
void draw_bios_actions(LauncherModel *m, const LauncherTheme *th) {
  const bool psx = profile_is(m, "psx");
  const bool set = m->settings.bios_path[0] != 0;
  // With no path there is nothing to clear. The psx profile carries on regardless, since its
  // button stays visible but greyed out and draw_pgo must still run.
  if (!set && !psx) return;
  // Repeats the horizontal layout of draw_bios_line so the buttons start where the path does. With
  // the cursor at 14, "BIOS" 36 wide and pad_x 12, that is 62. It must be measured before the
  // cursor is moved.
  const float indent = ImGui::GetCursorPosX() + ImGui::CalcTextSize("BIOS").x + th->pad_x;
  ImGui::SetCursorPosX(indent);
  if (!psx) {
    if (ImGui::Button("Clear##bios", ImVec2(0.0f, 34.0f))) launcher_model_request_bios_path(m, "");
    if (ImGui::IsItemHovered())
      ImGui::SetTooltip("%s", profile_is(m, "gba")
                                  ? "Remove this selection. A retail GBA BIOS is required before "
                                    "the game can launch."
                                  : "Stop using this BIOS and go back to the one included with "
                                    "this build.");
    return;
  }
  ImGui::BeginDisabled(!set);
  if (ImGui::Button("Use ReduZERE", ImVec2(0.0f, 34.0f))) launcher_model_request_bios_path(m, "");
  ImGui::EndDisabled();
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", set ? "Switch to bundled ReduZERE (no rebuild)."
                                : "ReduZERE is already selected.");
  draw_pgo(m, th, indent);
}

// Draws one name and its binding button inside the current table cell. `name_w` is the widest
// shown name, shared by all cells so that the buttons line up within a column.
void draw_hotkey_cell(LauncherModel *m, const LauncherTheme *th, int index, float name_w) {
  ImGui::AlignTextToFramePadding();
  const float left = ImGui::GetCursorPosX();
  ImGui::TextColored(theme_colour(th->text_dim), "%s", launcher_hotkey_name(index));
  // SameLine counts from the window, not the cell, so the cell's own left edge is added: left 200
  // and name_w 90 put the button at 306.
  ImGui::SameLine(left + name_w + 16.0f);
  // Held in a local because the button below can start a capture, changing the model between the
  // colour push and its pop. Both must see the same answer or the style stack becomes unbalanced.
  const bool capturing = m->hk_capture && m->hk_index == index;
  const char *label = m->hotkey_label[index][0] ? m->hotkey_label[index] : "(unbound)";
  if (capturing) ImGui::PushStyleColor(ImGuiCol_Button, theme_colour(th->accent));
  // Several cells can read "(unbound)" at once; the index keeps their ImGui ids apart.
  ImGui::PushID(index);
  if (ImGui::Button(capturing ? "[ press... ]" : label, ImVec2(130.0f, 0.0f)))
    launcher_model_begin_hk_capture(m, index);
  launcher_probe_item(launcher_hotkey_name(index));
  ImGui::PopID();
  if (capturing) ImGui::PopStyleColor();
}

} // namespace

void panel_input_draw(LauncherModel *m, const LauncherTheme *th) {
  launcher_imgui::begin_auto_height_child("input", 0.0f, true);
  eyebrow("INPUT");
  const bool tap = launcher_model_multitap_available(m) != 0;
  if (tap) {
    model_checkbox("Multitap", launcher_model_multitap_enabled(m) != 0, m,
                   launcher_model_toggle_multitap);
    if (launcher_imgui::item_hovered_delayed())
      wrapped_tooltip("Enable SCPH-1070 multitap for 3+ player seats. Off limits Play Local to two "
                      "native controller ports. Netplay lobbies with 3 or more players always use "
                      "multitap.",
                      320.0f);
  }
  // Tested separately from the multitap row, so either row can appear alone. The spacer is added
  // when both are there.
  if (launcher_model_multitap_analog_available(m)) {
    if (tap) ImGui::Dummy(ImVec2(0.0f, th->pad_y));
    model_checkbox("Multitap analog (hack)", launcher_model_multitap_analog_enabled(m) != 0, m,
                   launcher_model_toggle_multitap_analog);
    if (ImGui::IsItemHovered())
      ImGui::SetTooltip("Allow DualShock sticks on multitap tap seats (not faithful \u2014 many "
                        "titles expect digital taps). Saved to game.toml / settings. Netplay "
                        "hosts can enforce this for the lobby.");
  }
  launcher_imgui::end_auto_height_child();
}

void panel_system_draw(LauncherModel *m, const LauncherTheme *th) {
  launcher_imgui::begin_auto_height_child("system", 0.0f, true);
  eyebrow("SYSTEM");
  // The larger padding covers the BIOS line and its actions, and has to be popped before the child
  // window ends.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(14.0f, 8.0f));
  draw_bios_line(m, th);
  draw_bios_actions(m, th);
  ImGui::PopStyleVar();
  launcher_imgui::end_auto_height_child();
}

void panel_hotkeys_draw(LauncherModel *m, const LauncherTheme *th) {
  launcher_imgui::begin_auto_height_child("hotkeys", 0.0f, true);
  eyebrow("HOTKEYS");
  float name_w = 0.0f;
  // A first pass finds the widest name, since every cell needs that width before the first one is
  // drawn. Hidden hotkeys do not widen the column.
  for (int i = 0; i < 16; ++i)
    if (launcher_hotkey_shown(m, i))
      name_w = std::max(name_w, ImGui::CalcTextSize(launcher_hotkey_name(i)).x);
  const int columns = launcher_hotkey_columns(ImGui::GetContentRegionAvail().x);
  if (ImGui::BeginTable("hk", columns)) {
    for (int i = 0; i < 16; ++i) {
      // Skipping before TableNextColumn means a hidden hotkey leaves no empty cell; the next shown
      // one takes its place.
      if (!launcher_hotkey_shown(m, i)) continue;
      ImGui::TableNextColumn();
      draw_hotkey_cell(m, th, i, name_w);
    }
    ImGui::EndTable();
  }
  launcher_imgui::end_auto_height_child();
}
