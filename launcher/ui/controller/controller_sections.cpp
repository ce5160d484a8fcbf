/*
 * Draws parts of the controller page with Dear ImGui, once per frame, straight from the launcher
 * model. The sections write no model field themselves: a changed widget calls a launcher_model or
 * launcher_binds function, and the model's values are read again to draw. Rebinding spans several
 * frames, since a button click only starts a capture and the capture flags then change the
 * button's text until it ends. The motion section chains the gyro rules: pick the pad, turn its
 * rate into an output, draw that on the meter.
 */
#include "launcher/ui/controller/controller_sections.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "mods/runtime/mod_launcher_records.h"
#include "launcher/binds/binds.h"
#include "launcher/ui/controller/controller.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panel_text.h"
#include "launcher/ui/settings/settings.h"

namespace {

// The index is the camera action number used for camera_label, camera_index and the capture call,
// so reordering these names alone would put them beside the wrong bindings. kPadDefaults follows
// the same order.
const char *const kActionLabels[12] = {
    "Look up",  "Look down", "Look left",       "Look right",     "Roll left",  "Roll right",
    "Zoom in",  "Zoom out",  "Sprites smaller", "Sprites larger", "Reset view", "Toggle Voxel 3D"};
const char *const kPadDefaults[12] = {"Right stick up", "Right stick down", "Right stick left",
                                      "Right stick right", "-", "-", "-", "-", "-", "-", "-", "-"};

// Any row outside the active button list reads "None", which covers the -1 stored for an unbound
// mouse button.
const char *row_name(const LauncherModel *m, int row) {
  const bool psx = launcher_model_is_psx(m);
  if (row < 0 || row >= launcher_model_active_button_count(m, 0)) return "None";
  return psx ? launcher_psx_pad_button_name(row) : launcher_button_name(row);
}

// A bar from the centre to the output and a needle on it, over five ticks.
void draw_gyro_meter(const LauncherTheme *th, float output, bool has_sensor) {
  const float w = std::min(ImGui::GetContentRegionAvail().x, 360.0f);
  const float h = 26.0f;
  // Reserves the meter's space in the layout and supplies the rectangle to draw in. ImGui does not
  // accept a zero-sized invisible button, hence the minimum width of 1.
  ImGui::InvisibleButton("##gyro_meter", ImVec2(std::max(w, 1.0f), h));
  const ImVec2 a = ImGui::GetItemRectMin();
  ImDrawList *dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(a, ImVec2(a.x + w, a.y + h), launcher_colour_u32(th->frame, 1.0f), 3.0f);
  dl->AddRect(a, ImVec2(a.x + w, a.y + h), launcher_colour_u32(th->border, 1.0f), 3.0f, 0, 1.0f);
  const float cx = a.x + w / 2.0f;
  // Ticks are fractions of the full width measured from the centre. Full output lies 0.5 away, so
  // the ticks at 0.2 and 0.4 mark 40% and 80% of the maximum; at width 360 they sit 72 and 144
  // pixels out.
  for (const float t : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
    const bool centre = t == 0.0f;
    dl->AddLine(ImVec2(cx + t * w, a.y + 7.0f), ImVec2(cx + t * w, a.y + h - 7.0f),
                launcher_colour_u32(centre ? th->text_dim : th->border, 1.0f), centre ? 2.0f : 1.0f);
  }
  const float x = a.x + launcher_gyro_meter_x(output, w);
  // Output can be negative, so the bar's left and right edges are sorted. At zero there is no bar,
  // just the needle.
  if (output != 0.0f)
    dl->AddRectFilled(ImVec2(std::min(cx, x), a.y + 9.0f), ImVec2(std::max(cx, x), a.y + h - 9.0f),
                      launcher_colour_u32(th->accent, 1.0f), 3.0f);
  dl->AddLine(ImVec2(x, a.y + 3.0f), ImVec2(x, a.y + h - 3.0f),
              launcher_colour_u32(has_sensor ? th->ok : th->warn, 1.0f), 3.0f);
}

} // namespace

void draw_mouse_section(LauncherModel *m, const LauncherTheme *th) {
  eyebrow("MOUSE");
  ImGui::TextColored(theme_colour(th->text_dim), "Sensitivity");
  ImGui::SetNextItemWidth(200.0f);
  // The widgets edit local copies, and the model changes through its setter or toggle when ImGui
  // reports an edit.
  float sens = m->settings.mouse_sensitivity;
  if (ImGui::SliderFloat("##msens", &sens, 0.01f, 0.5f, "%.2f"))
    launcher_model_set_mouse_sensitivity(m, sens);
  bool inv_x = m->settings.mouse_invert_x != 0, inv_y = m->settings.mouse_invert_y != 0;
  if (ImGui::Checkbox("Invert X", &inv_x)) launcher_model_toggle_mouse_invert_x(m);
  ImGui::SameLine();
  if (ImGui::Checkbox("Invert Y", &inv_y)) launcher_model_toggle_mouse_invert_y(m);
  static const char *const kButtons[3] = {"Left click", "Right click", "Middle click"};
  const int rows = launcher_model_active_button_count(m, 0);
  for (int b = 0; b < 3; ++b) {
    // The three combos share the label "##mbtn", so the pushed index is what keeps their ImGui IDs
    // apart. The rows inside each list get the same treatment.
    ImGui::PushID(b);
    ImGui::TextUnformatted(kButtons[b]);
    ImGui::SameLine(120.0f);
    ImGui::SetNextItemWidth(200.0f);
    const int bound = m->settings.mouse_binds[b];
    if (ImGui::BeginCombo("##mbtn", row_name(m, bound))) {
      // A stored row past the end of the current button list also shows as "None", matching
      // row_name; picking the entry stores -1.
      if (ImGui::Selectable("None", bound < 0 || bound >= rows)) launcher_model_set_mouse_bind(m, b, -1);
      for (int r = 0; r < rows; ++r) {
        ImGui::PushID(r);
        if (ImGui::Selectable(row_name(m, r), bound == r)) launcher_model_set_mouse_bind(m, b, r);
        ImGui::PopID();
      }
      ImGui::EndCombo();
    }
    ImGui::PopID();
  }
}

void draw_motion_section(LauncherModel *m, const LauncherTheme *th,
                         const LauncherGamepadEntry *pads, int count) {
  eyebrow("MOTION");
  ImGui::TextUnformatted("Gyro sensitivity");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(200.0f);
  float sens = m->settings.gyro_sensitivity;
  if (ImGui::SliderFloat("##gyrosens", &sens, 0.25f, 4.0f, "%.2fx"))
    launcher_model_set_gyro_sensitivity(m, sens);
  ImGui::Spacing();
  const LauncherGamepadEntry *pad = launcher_gyro_pad(m, pads, count);
  // The null test comes first, so without a pad gyro_valid is not read. The rate is then 0 and the
  // needle rests at the centre.
  const bool has_sensor = pad && pad->gyro_valid;
  const float rate = has_sensor ? pad->gyro_rate : 0.0f;
  // Uses the model's sensitivity rather than the slider's copy, so the meter reflects the value
  // the model holds after the setter ran.
  const float output = launcher_gyro_output(rate, m->settings.gyro_sensitivity);
  if (!pad)
    ImGui::TextUnformatted("No gyro controller detected");
  else if (has_sensor)
    ImGui::TextUnformatted(pad->name);
  else
    ImGui::TextUnformatted("Selected controller has no gyro sensor");
  draw_gyro_meter(th, output, has_sensor);
  // The 1536 is plain text, while the clamp and the meter use kGyroOutputMax; changing that
  // constant does not change this line.
  ImGui::Text("Output %+.0f / 1536   Sensor %+.2f rad/s", double(output), double(rate));
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text_dim));
  ImGui::TextWrapped("A compatible controller motion sensor is used automatically. Mouse drag "
                     "remains available as a fallback.");
  ImGui::PopStyleColor();
}

// Asks the mod provider through its C callbacks, and answers false if the model, the provider or
// either callback is null. One feature must be both enabled and marked for camera controls; a
// feature whose lookup fails is passed over.
bool controller_camera_feature_enabled(const LauncherModel *m) {
  const VorlinLauncherCModProvider *mp = m ? m->mods : nullptr;
  if (!mp || !mp->feature_count || !mp->feature_get) return false;
  const int n = mp->feature_count(mp->user_data);
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCModFeature f{};
    if (mp->feature_get(mp->user_data, i, &f) && f.enabled && f.camera_controls) return true;
  }
  return false;
}

void draw_camera_section(LauncherModel *m, const LauncherTheme *th) {
  // Runs before the table so that the labels read below come after the refresh.
  launcher_binds_refresh_camera(m);
  eyebrow("3D CAMERA");
  ImGui::TextColored(theme_colour(th->text_dim),
                     "Active while the enabled Voxel mod is running. Right-stick look is the "
                     "gamepad default; keyboard actions use the numpad.");
  if (ImGui::BeginTable("camera_binds", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
    ImGui::TableSetupColumn("Action", ImGuiTableColumnFlags_WidthStretch, 1.2f);
    ImGui::TableSetupColumn("Keyboard", ImGuiTableColumnFlags_WidthStretch, 1.0f);
    ImGui::TableSetupColumn("Gamepad default", ImGuiTableColumnFlags_WidthStretch, 1.0f);
    ImGui::TableHeadersRow();
    for (int r = 0; r < 12; ++r) {
      ImGui::PushID(r);
      ImGui::TableNextRow();
      ImGui::TableSetColumnIndex(0);
      ImGui::TextUnformatted(kActionLabels[r]);
      ImGui::TableSetColumnIndex(1);
      // Kept in a local because the button can start a capture halfway through the row. Testing
      // the model again at the pop could then give a different answer from the push and unbalance
      // ImGui's style stack.
      const bool target = m->camera_capture && m->camera_index == r;
      if (target) ImGui::PushStyleColor(ImGuiCol_Button, theme_colour(th->accent));
      if (ImGui::Button(target ? "[ press a key... ]" : m->camera_label[r], ImVec2(-1.0f, 0.0f)))
        launcher_model_begin_camera_capture(m, r);
      if (target) ImGui::PopStyleColor();
      ImGui::TableSetColumnIndex(2);
      ImGui::TextColored(theme_colour(th->text_dim), "%s", kPadDefaults[r]);
      ImGui::PopID();
    }
    ImGui::EndTable();
  }
  if (ImGui::Button("Reset Camera Bindings")) launcher_binds_reset_camera(m);
  if (m->camera_capture) {
    ImGui::SameLine();
    ImGui::TextColored(theme_colour(th->warn), "Listening... (Esc cancels)");
  }
}

void draw_zapper_section(LauncherModel *m, const LauncherTheme *th) {
  ImGui::TextColored(theme_colour(th->accent), "ZAPPER (LIGHT GUN)");
  ImGui::Spacing();
  ImGui::TextColored(theme_colour(th->text_dim),
                     "The mouse is the Zapper: move to aim, left-click to fire.");
  ImGui::Dummy(ImVec2(0.0f, 4.0f));
  bool mouse = m->zapper_mouse != 0, cross = m->zapper_crosshair != 0;
  bool changed = false;
  if (ImGui::Checkbox("Mouse acts as the Zapper", &mouse)) {
    launcher_model_toggle_zapper_mouse(m);
    changed = true;
  }
  if (ImGui::Checkbox("Show crosshair (hides the OS cursor)", &cross)) {
    launcher_model_toggle_zapper_crosshair(m);
    changed = true;
  }
  // Both settings are passed on together after the toggles, read back from the model, so one call
  // carries the final pair even when just one box changed.
  if (changed) launcher_binds_set_zapper(m->zapper_mouse, m->zapper_crosshair);
}

void draw_shortcut_section(LauncherModel *m, const LauncherTheme *th) {
  const bool assist = m->host.assist_offered != 0;
  ImGui::TextColored(theme_colour(th->link), assist ? "ASSIST SHORTCUTS" : "HOST SHORTCUTS");
  ImGui::SameLine();
  ImGui::TextColored(theme_colour(th->text_dim),
                     assist ? "(global; with Assist Tools on or off)" : "(button chords supported)");
  // Two columns are drawn at most: a host with 5 shortcuts shows 2, a host with 1 shows 1. Zero or
  // a negative count skips the table.
  const int count = std::min(2, std::min(int(m->host.shortcut_count), 8));
  if (count > 0 && m->host.shortcut_labels &&
      ImGui::BeginTable("controller_assist_binds", 2, ImGuiTableFlags_SizingStretchSame)) {
    for (int a = 0; a < count; ++a) {
      ImGui::TableNextColumn();
      ImGui::PushID(a);
      const char *name = m->host.shortcut_labels[a];
      ImGui::TextUnformatted(name ? name : "");
      ImGui::SameLine(0.0f, 8.0f);
      const bool capture = m->capture_active && m->capture_assist && m->capture_index == a;
      // One buffer serves both buttons. The key button is submitted before the pad text overwrites
      // it, so the order of the two blocks matters.
      char text[64];
      if (assist) {
        if (launcher_shortcut_key_capturing(m, a))
          std::snprintf(text, sizeof text, "[ key... ]");
        else
          launcher_shortcut_key_text(m, a, text, sizeof text);
        // The hidden "##key" and "##pad" suffixes keep the two IDs distinct when both buttons show
        // the same text.
        if (ImGui::Button((std::string(text) + "##key").c_str(), ImVec2(105.0f, 0.0f)))
          launcher_shortcut_begin_key_capture(m, a);
        ImGui::SameLine(0.0f, 5.0f);
      }
      if (capture && m->capture_pad)
        std::snprintf(text, sizeof text, "[ button... ]");
      else
        settings_pad_label(m->settings.assist_pad_binds[a], text, sizeof text);
      if (ImGui::Button((std::string(text) + "##pad").c_str(), ImVec2(assist ? 135.0f : 170.0f, 0.0f)))
        launcher_model_begin_assist_capture(m, a, 1);
      ImGui::PopID();
    }
    ImGui::EndTable();
  }
  // Key captures are asked for by slot, and slots 0 and 1 match the two-column limit above.
  // Raising that limit means extending this test too.
  if ((m->capture_active && m->capture_assist) || launcher_shortcut_key_capturing(m, 0) ||
      launcher_shortcut_key_capturing(m, 1))
    ImGui::TextColored(theme_colour(th->warn), "Listening... (Esc cancels)");
}
