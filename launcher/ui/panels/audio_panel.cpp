// The audio panel: sample rate, volume, output device, the high-quality SPU
// switch and the game's language.
#include <imgui.h>

#include <cstring>

#include "launcher/ui/imgui_shim.h"
#include "launcher/ui/panels/panels.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/settings/settings_row.h"
#include "launcher/ui/view_layout.h"

namespace {

// The row is left out when the host lists no devices. BeginCombo returns true only while the popup
// is open, so the entries are built, and EndCombo is called, just then.
void draw_device_combo(LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCHost &h = m->host;
  if (h.audio_device_count <= 0 || !h.audio_device_labels) return;
  settings_row_label(th, "Output device");
  ImGui::SetNextItemWidth(-1.0f);
  if (!ImGui::BeginCombo("##audiodev", launcher_model_audio_device_label(m))) return;
  const char *current = m->settings.audio_device;
  // An empty stored name stands for the system default, so this entry is highlighted for it and
  // picking it passes null instead of a name.
  if (ImGui::Selectable("(system default)", !current[0]))
    launcher_model_set_audio_device(m, nullptr);
  for (int i = 0; i < h.audio_device_count; ++i) {
    const char *name = h.audio_device_labels[i];
    if (!name || !*name) continue;
    // The index serves as id, so two devices with the same name stay separate items, though both
    // are highlighted because the comparison is by name.
    ImGui::PushID(i);
    if (ImGui::Selectable(name, std::strcmp(name, current) == 0))
      launcher_model_set_audio_device(m, name);
    ImGui::PopID();
  }
  ImGui::EndCombo();
}

void draw_audio_controls(LauncherModel *m, const LauncherTheme *th) {
  eyebrow("AUDIO");
  const VorlinLauncherCHost &h = m->host;
  const char *labels[] = {"Sample rate", h.spu_hq_offered ? "High-quality SPU" : nullptr};
  const float col = settings_label_column(labels, 2);
  if (settings_row_button(th, "Sample rate", launcher_model_freq_label(m), "sample_rate", 120.0f,
                          30.0f, col))
    launcher_model_cycle_freq(m);
  settings_row_label(th, "Volume", col);
  // stepper writes delta only on a press, so it must start at 0; a press then gives -5 or +5 for
  // the model to apply.
  int delta = 0;
  stepper("vol", m->settings.volume, "%", &delta);
  if (delta) launcher_model_volume_delta(m, delta);
  draw_device_combo(m, th);
  if (h.spu_hq_offered &&
      settings_row_checkbox(th, "High-quality SPU", "##spuhq", m->settings.spu_hq != 0, col))
    launcher_model_toggle_spu_hq(m);
  if (h.language_count > 0) {
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    eyebrow("LOCALIZATION");
    if (settings_row_button(th, "Language", launcher_model_language_label(m), "language", 140.0f,
                            30.0f))
      launcher_model_cycle_language(m);
  }
}

} // namespace

void panel_audio_draw(LauncherModel *m, const LauncherTheme *th) {
  // Both branches draw the same controls. Only the frame differs: one child takes the height of
  // its content, the other fills the rest of the column, and each needs its own closing call.
  if (launcher_audio_sizes_to_content(m)) {
    launcher_imgui::begin_auto_height_child("audio", 0.0f, true);
    draw_audio_controls(m, th);
    launcher_imgui::end_auto_height_child();
  } else {
    ImGui::BeginChild("audio", ImVec2(0.0f, 0.0f), true, ImGuiWindowFlags_NoScrollbar);
    draw_audio_controls(m, th);
    ImGui::EndChild();
  }
}
