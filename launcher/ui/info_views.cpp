// The Assist Tools page (switch, fast-forward speed, shortcut bindings) and
// the Credits page.
#include <imgui.h>

#include <cstdio>
#include <string>

#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/page/page.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/panels/panel_text.h"
#include "launcher/ui/settings/settings.h"

namespace {

// Upper bound on table rows: a host count of 12 shows 8, and a count of 0 leaves the table out.
constexpr int kMaxShortcuts = 8;

bool capturing(const LauncherModel *m, int action, int pad) {
  // All four conditions matter: the capture fields are shared, so a running capture lights up a
  // cell only if it is an assist capture for this action and this device.
  return m->capture_active && m->capture_assist && m->capture_index == action &&
         m->capture_pad == pad;
}

void draw_fast_forward(LauncherModel *m, const LauncherTheme *th) {
  const int lo = m->host.ff_speed_min, hi = m->host.ff_speed_max;
  // A range such as 1 to 1 leaves nothing to choose, so the whole section is left out.
  if (lo >= hi) return;
  ImGui::Dummy(ImVec2(0.0f, 8.0f));
  ImGui::TextColored(theme_colour(th->link), "FAST-FORWARD SPEED");
  ImGui::TextColored(theme_colour(th->text_dim),
                     "Target emulation speed while Fast-forward is held or latched.");
  ImGui::SetNextItemWidth(360.0f);
  // The slider writes straight into the settings. AlwaysClamp also holds a number typed with
  // Ctrl+click within lo and hi, which the slider otherwise enforces only while dragging.
  ImGui::SliderInt("##assist_fast_forward_speed", &m->settings.fast_forward_speed, lo, hi, "%dx",
                   ImGuiSliderFlags_AlwaysClamp);
}

void draw_binding_table(LauncherModel *m, int count) {
  // EndTable may be called only after BeginTable returned true, hence the early return.
  if (!ImGui::BeginTable("assist_binds", 3, ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_RowBg))
    return;
  ImGui::TableSetupColumn("Action", ImGuiTableColumnFlags_WidthFixed, 150.0f);
  ImGui::TableSetupColumn("Keyboard", ImGuiTableColumnFlags_WidthFixed, 180.0f);
  ImGui::TableSetupColumn("Controller", ImGuiTableColumnFlags_WidthFixed, 180.0f);
  ImGui::TableHeadersRow();
  for (int i = 0; i < count; ++i) {
    // The row number goes into the ID stack, so two rows showing the same key name still have
    // separate buttons. PopID must run once per row.
    ImGui::PushID(i);
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    const char *name = m->host.shortcut_labels[i];
    ImGui::TextUnformatted(name ? name : "");
    // Shared by both button columns; each label is copied into a string before the buffer is
    // filled again.
    char text[64];
    ImGui::TableSetColumnIndex(1);
    if (launcher_shortcut_key_capturing(m, i))
      std::snprintf(text, sizeof text, "[ press a key... ]");
    else
      launcher_shortcut_key_text(m, i, text, sizeof text);
    // ImGui hides what follows "##" but hashes it into the ID. "F1##key" shows F1, and the suffix
    // keeps this button apart from the pad button in the same row even when both show the same
    // text.
    if (ImGui::Button((std::string(text) + "##key").c_str(), ImVec2(170.0f, 0.0f)))
      launcher_shortcut_begin_key_capture(m, i);
    ImGui::TableSetColumnIndex(2);
    if (capturing(m, i, 1))
      std::snprintf(text, sizeof text, "[ press a button... ]");
    else
      settings_pad_label(m->settings.assist_pad_binds[i], text, sizeof text);
    // The 1 is the same pad value that capturing tests above, so the prompt appears in this column
    // once the capture has begun.
    if (ImGui::Button((std::string(text) + "##pad").c_str(), ImVec2(170.0f, 0.0f)))
      launcher_model_begin_assist_capture(m, i, 1);
    ImGui::PopID();
  }
  ImGui::EndTable();
}

void draw_bindings(LauncherModel *m, const LauncherTheme *th) {
  if (!m->host.shortcuts_offered) return;
  ImGui::Dummy(ImVec2(0.0f, 8.0f));
  // Picks the wording alone; the same table and the same reset call serve both cases.
  const bool assist = m->host.assist_offered != 0;
  const int count = m->host.shortcut_count < kMaxShortcuts ? m->host.shortcut_count : kMaxShortcuts;
  // A host may offer shortcuts without labels. The table is then skipped, since its rows read the
  // label array, but the reset button below remains.
  if (count > 0 && m->host.shortcut_labels) {
    ImGui::TextColored(theme_colour(th->link), assist ? "ASSIST CONTROLS" : "HOST SHORTCUTS");
    ImGui::TextColored(theme_colour(th->text_dim),
                       assist ? "Global controls; they work whether Assist Tools is on or off."
                              : "Press a controller button or chord.");
    draw_binding_table(m, count);
  }
  if (ImGui::Button(assist ? "Reset Assist Controls" : "Reset Host Shortcuts"))
    launcher_model_reset_assist_bindings(m);
  if ((m->capture_active && m->capture_assist) || launcher_shortcut_key_capturing(m, 0) ||
      launcher_shortcut_key_capturing(m, 1))
    ImGui::TextColored(theme_colour(th->warn), "Listening... (Esc cancels)");
}

} // namespace

void draw_assist_tools_view(LauncherModel *m, const LauncherTheme *th) {
  // The end call at the bottom has to run on every path, as it closes the child and stores the
  // height for the next frame. The helpers' early returns leave only themselves.
  launcher_imgui::begin_auto_height_child("assist_tools_page", 0.0f, true);
  eyebrow("ASSIST TOOLS / CHEATS");
  // Checkbox needs a bool while the setting is an int, so a local copy is edited and written back
  // as 0 or 1 only on a click.
  bool on = m->settings.assist_tools != 0;
  if (ImGui::Checkbox("Enable Assist Tools / Cheats", &on)) m->settings.assist_tools = on ? 1 : 0;
  ImGui::Dummy(ImVec2(0.0f, 6.0f));
  const char *note = m->host.assist_note;
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text_dim));
  // The host's text is passed as an argument to "%s", so a percent sign in it is printed and not
  // taken as a format. A null or empty note gets the built-in sentence.
  ImGui::TextWrapped("%s", note && *note
                               ? note
                               : "This optional host mode enables game-specific convenience "
                                 "features.");
  // Popped before the sections below, which choose their own colours.
  ImGui::PopStyleColor();
  draw_fast_forward(m, th);
  draw_bindings(m, th);
  launcher_imgui::end_auto_height_child();
}

void draw_credits_view(LauncherModel *m, const LauncherTheme *th) {
  launcher_imgui::begin_auto_height_child("credits_page", 0.0f, true);
  eyebrow("CREDITS");
  const char *text = m->host.credits_text;
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text));
  // Null and empty text both show the fallback, and long credits wrap at the width of the page.
  ImGui::TextWrapped("%s", text && *text ? text : "Credits have not been supplied for this title.");
  ImGui::PopStyleColor();
  launcher_imgui::end_auto_height_child();
}
