// The Controller view: the configured player's input source and gamepad
// profile, then the binding table of the console's pad and the extra
// sections the host offers.
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "launcher/binds/binds.h"
#include "launcher/binds/binds_text.h"
#include "launcher/ui/panels/accessory_panels.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/controller/controller.h"
#include "launcher/ui/controller/controller_sections.h"
#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/ui.h"
#include "launcher/ui/source_list.h"

namespace {

// The rename dialog's state lives between frames and is shared by all players, so one dialog at a
// time can be open.
bool s_rename_open = false;
// Filled when Rename Gamepad is clicked and edited in place by ImGui; a name longer than 63 bytes
// is cut.
char s_rename_buf[64];
// ImGui time in seconds until which the saved message shows; 0 means it is not shown.
double s_profile_saved_until = 0.0;

// At least `width`, and wide enough for the label in the running font.
float button_width(const char *label, float width) {
  // Adds the frame padding on both sides: a 150 wide label with padding 4 needs 158, which wins
  // over a requested 130.
  return std::max(width, ImGui::CalcTextSize(label).x + ImGui::GetStyle().FramePadding.x * 2.0f);
}

// Moves onto the same line at `x` from where the cell or line began.
void same_line_at(float start_x, float x) {
  // The first call returns to the end of the previous item. The cursor then moves to the column,
  // or stays put when the label already reaches past it, so a long label pushes the button along
  // instead of being covered.
  ImGui::SameLine(0.0f, 0.0f);
  ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), start_x + x));
}

// A button at the right edge of the content region.
bool right_aligned_button(const char *label, float width) {
  const float w = button_width(label, width);
  // In a region narrower than the button the position falls back to the start of the line instead
  // of going left of it.
  ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - w));
  return ImGui::Button(label, ImVec2(w, 0.0f));
}

void draw_rename_modal(LauncherModel *m, int p) {
  if (!s_rename_open) return;
  const ImGuiViewport *vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
  if (!ImGui::IsPopupOpen("Rename Gamepad")) ImGui::OpenPopup("Rename Gamepad");
  // Passing the flag gives the title bar a close button that clears it, which works as a further
  // way to cancel.
  if (!ImGui::BeginPopupModal("Rename Gamepad", &s_rename_open,
                              ImGuiWindowFlags_AlwaysAutoResize))
    return;
  ImGui::TextUnformatted("Display name for this gamepad:");
  ImGui::SetNextItemWidth(320.0f);
  const bool enter = ImGui::InputText("##rename_pad", s_rename_buf, sizeof s_rename_buf,
                                      ImGuiInputTextFlags_EnterReturnsTrue);
  if (ImGui::Button("Cancel", ImVec2(120.0f, 0.0f))) s_rename_open = false;
  ImGui::SameLine();
  // Read once after the text field, so that BeginDisabled and EndDisabled stay paired.
  const bool empty = s_rename_buf[0] == 0;
  if (empty) ImGui::BeginDisabled(true);
  const bool ok = ImGui::Button("OK", ImVec2(120.0f, 0.0f));
  if (empty) ImGui::EndDisabled();
  // Enter does not go through the greyed OK button, so the empty test is needed here as well.
  if ((ok || enter) && !empty) {
    launcher_binds_rename_psx_gamepad(m, p + 1, s_rename_buf);
    s_rename_open = false;
  }
  // The buttons and Enter only clear the flag. The popup has to be closed in this same frame,
  // since the next call returns at the top before reaching it.
  if (!s_rename_open) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

void draw_source_section(LauncherModel *m, const LauncherTheme *th, int p) {
  ImGui::TextColored(theme_colour(th->link), "CONTROLLER - PLAYER %d", p + 1);
  ImGui::Spacing();
  ImGui::TextColored(theme_colour(th->text_dim), "Input source");
  ImGui::SetNextItemWidth(200.0f);
  if (ImGui::BeginCombo("##csrc", launcher_model_player_src_label(m, p))) {
    draw_source_selectables(m, p);
    ImGui::EndCombo();
  }
  if (launcher_model_is_psx(m)) {
    // Kept in a local because Delete Gamepad can change the model before EndDisabled; asking again
    // there could leave the disabled state unbalanced.
    const bool has_pad = launcher_player_has_gamepad(m, p);
    ImGui::SameLine();
    if (!has_pad) ImGui::BeginDisabled(true);
    if (ImGui::Button("Rename Gamepad")) {
      // Starts the edit from the current name and replaces whatever an earlier, cancelled rename
      // left in the buffer.
      std::snprintf(s_rename_buf, sizeof s_rename_buf, "%s", m->pad_display_name[p]);
      s_rename_open = true;
    }
    if (right_aligned_button("Delete Gamepad", 130.0f)) launcher_binds_delete_psx_gamepad(m, p + 1);
    if (!has_pad) ImGui::EndDisabled();
    // Drawn after EndDisabled so the dialog is not greyed with the buttons, and on every frame,
    // since it returns at once when closed.
    draw_rename_modal(m, p);
  }
  ImGui::TextColored(theme_colour(th->text_dim), "Deadzone");
  int delta = 0;
  // The stepper reports the change through delta, which stays 0 on frames without a click; the
  // model is called only for a real change.
  stepper("dz", m->settings.deadzone_pct[p], "%", &delta);
  if (delta) launcher_model_deadzone_delta(m, p, delta);
}

// A capture that starts while the pad is still held waits for its release.
void wait_if_held(LauncherModel *m, int p) {
  // Call this right after starting a capture: capture_active then tells whether one is running.
  // Instance 0 means no pad is assigned, so there is nothing to wait for. route_pad_map clears the
  // flag again once the pad is at rest.
  if (m->capture_active && m->pad_instance[p] &&
      !launcher_input_gamepad_at_rest(m->pad_instance[p]))
    m->map_all_waiting = 1;
}

void draw_psx_pad_cell(LauncherModel *m, const LauncherTheme *th, int p, int row, float label_w) {
  // Several cells can carry the same button label, such as "(unbound)", and ImGui would treat them
  // as one button without the row in the ID.
  ImGui::PushID(row);
  const float start = ImGui::GetCursorPosX();
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(theme_colour(th->text_dim), "%s", launcher_psx_pad_button_name(row));
  same_line_at(start, label_w);
  // Taken before the button is drawn, because a click starts a capture on this row. The colour
  // push and pop both rely on this earlier value and so stay matched.
  const bool target = m->capture_active && m->capture_pad && m->capture_index == row;
  const char *label = m->pad_label[p][row][0] ? m->pad_label[p][row] : "(unbound)";
  if (target) {
    label = m->map_all_waiting ? "[ release button... ]" : "[ press a button... ]";
    ImGui::PushStyleColor(ImGuiCol_Button, theme_colour(th->accent));
  }
  if (ImGui::Button(label, ImVec2(140.0f, 0.0f))) {
    // Picking a single cell leaves Map All, so that route_pad_map ends the capture after this
    // binding instead of advancing to the next row. The waiting flag is cleared too and set afresh
    // by wait_if_held.
    m->map_all = 0;
    m->map_all_waiting = 0;
    launcher_model_begin_pad_capture(m, row);
    wait_if_held(m, p);
  }
  if (target) ImGui::PopStyleColor();
  ImGui::PopID();
}

void draw_psx_binds(LauncherModel *m, const LauncherTheme *th, int p) {
  ImGui::TextColored(theme_colour(th->link), "GAMEPAD BINDINGS - PLAYER %d", p + 1);
  ImGui::Spacing();
  if (!launcher_player_has_gamepad(m, p)) {
    ImGui::TextColored(theme_colour(th->text_dim),
                       "Select a gamepad as Input source to configure bindings.");
    return;
  }
  float label_w = 90.0f;
  // Measures all the names first, so the buttons line up at the same offset in every cell whatever
  // the font.
  for (int r = 0; r < kPsxPadRows; ++r)
    label_w = std::max(label_w, ImGui::CalcTextSize(launcher_psx_pad_button_name(r)).x + 20.0f);
  const float col_w = 140.0f + label_w + 16.0f;
  if (ImGui::BeginTable("psx_pad_binds", 3, ImGuiTableFlags_SizingFixedFit)) {
    for (int c = 0; c < 3; ++c) ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, col_w);
    for (int r = 0; r < 8; ++r) {
      ImGui::TableNextRow();
      for (int c = 0; c < 3; ++c) {
        ImGui::TableSetColumnIndex(c);
        // The table is drawn row by row, but the order runs down the columns: column 1, row 2
        // shows entry 1 * 8 + 2 = 10. Three columns of eight cover the 24 rows.
        draw_psx_pad_cell(m, th, p, launcher_model_psx_bind_order(c * 8 + r), label_w);
      }
    }
    ImGui::EndTable();
  }
  ImGui::Spacing();
  if (ImGui::Button("Map All Bindings")) {
    launcher_model_begin_map_all(m);
    // As with a single cell, a pad that is still held must be released before the first row can
    // bind.
    wait_if_held(m, p);
  }
  ImGui::SameLine();
  if (ImGui::Button("Reset to Defaults")) launcher_binds_reset_player(m, p + 1);
  if (right_aligned_button("Save Profile", 120.0f)) {
    launcher_binds_save_psx_gamepad(m, p + 1);
    // Keeps the confirmation below on screen for 2.5 seconds; saving again restarts the time.
    s_profile_saved_until = ImGui::GetTime() + 2.5;
  }
  char prompt[160];
  launcher_pad_capture_prompt(m, prompt, sizeof prompt);
  if (prompt[0]) ImGui::TextColored(theme_colour(th->warn), "%s", prompt);
  if (ImGui::GetTime() < s_profile_saved_until)
    ImGui::TextColored(theme_colour(th->link), "Input Profile Saved!");
}

void draw_key_binds(LauncherModel *m, const LauncherTheme *th, int p) {
  // The same test makes launcher_route_event take pad input instead of keys, so the heading
  // matches what a capture accepts.
  const bool pad_capture = launcher_binds_wants_pad_capture(m, p + 1) != 0;
  if (pad_capture)
    ImGui::TextColored(theme_colour(th->link), "CONTROLLER BINDINGS");
  else
    ImGui::TextColored(theme_colour(th->link), "KEYBOARD BINDINGS - PLAYER %d", p + 1);
  ImGui::Spacing();
  const int rows = launcher_model_active_button_count(m, p);
  float label_w = 70.0f;
  for (int r = 0; r < rows; ++r)
    label_w = std::max(label_w, ImGui::CalcTextSize(launcher_button_name(r)).x + 20.0f);
  const float col_w = 170.0f + label_w;
  // As many columns as fit, from 1 to 4. With col_w at 240, a width of 800 gives 3 columns, and a
  // width of 200 gives 0, raised to 1.
  const int cols = std::clamp(int(ImGui::GetContentRegionAvail().x / col_w), 1, 4);
  if (rows > 0 && ImGui::BeginTable("binds", cols, ImGuiTableFlags_SizingFixedFit)) {
    for (int c = 0; c < cols; ++c) ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, col_w);
    for (int r = 0; r < rows; ++r) {
      // Moves on to a new row by itself after the last column, so these bindings read left to
      // right, unlike the PS1 table.
      ImGui::TableNextColumn();
      ImGui::PushID(r);
      const float start = ImGui::GetCursorPosX();
      ImGui::AlignTextToFramePadding();
      ImGui::TextColored(theme_colour(th->text_dim), "%s", launcher_button_name(r));
      same_line_at(start, label_w);
      // Pad captures use capture_index too, so they are excluded; otherwise the key row with the
      // same number would light up.
      const bool target = m->capture_active && !m->capture_pad && m->capture_index == r;
      if (ImGui::Button(target ? "[ press a key... ]" : m->key_label[p][r], ImVec2(160.0f, 0.0f)))
        launcher_model_begin_capture(m, r);
      ImGui::PopID();
    }
    ImGui::EndTable();
  }
  ImGui::Spacing();
  if (ImGui::Button("Reset to Defaults")) launcher_binds_reset_player(m, p + 1);
  if (m->capture_active) {
    ImGui::SameLine();
    ImGui::TextColored(theme_colour(th->warn), "Listening... (Esc cancels)");
  }
}

// Wraps one part of the view in its own child window and keeps begin and end paired around the
// drawing code. The ids must differ, as ImGui tells the children apart by them.
template <class Draw> void section(const char *id, Draw draw) {
  launcher_imgui::begin_auto_height_child(id, 0.0f, true);
  draw();
  launcher_imgui::end_auto_height_child();
}

} // namespace

void draw_controller_config_view(LauncherModel *m, const LauncherTheme *th) {
  if (!m || !th) return;
  // Clamped because p indexes the per-player arrays throughout the view.
  const int p = std::clamp(int(m->config_player), 0, LAUNCHER_MAX_PLAYERS - 1);
  // Fetches the pad names only when this player's is empty, and before the source section, whose
  // rename box starts from that name.
  if (launcher_model_is_psx(m) && launcher_player_has_gamepad(m, p) && !m->pad_display_name[p][0])
    launcher_binds_hydrate_psx_pad_names(m);
  section("cfg_src", [&] { draw_source_section(m, th, p); });
  if (p < m->host.tpak_count) section("cfg_tpak", [&] { draw_tpak_tile(m, th, p); });
  if (m->host.mouse_offered && m->settings.input_source[p] == 1)
    section("cfg_mouse", [&] { draw_mouse_section(m, th); });
  // Motion, like the camera section below, appears only on the first player's page.
  if (p == 0 && m->host.gyro_offered)
    section("cfg_motion", [&] { draw_motion_section(m, th, g_pads, g_pad_count); });
  if (p == 0 && controller_camera_feature_enabled(m))
    section("cfg_camera", [&] { draw_camera_section(m, th); });
  if (!m->host.hide_binding_table)
    section("cfg_binds", [&] {
      if (launcher_model_is_psx(m))
        draw_psx_binds(m, th, p);
      else
        draw_key_binds(m, th, p);
    });
  if (m->host.zapper_offered) section("cfg_zapper", [&] { draw_zapper_section(m, th); });
  if (m->host.shortcuts_offered) section("cfg_assist_binds", [&] { draw_shortcut_section(m, th); });
}

void panel_controller_config_draw(LauncherModel *m, const LauncherTheme *th) {
  draw_controller_config_view(m, th);
}
