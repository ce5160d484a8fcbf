// Label and control rows shared by the Settings panels.
#include "launcher/ui/settings/settings_row.h"

#include <imgui.h>

#include <algorithm>
#include <string>

// Builds rows of a dim label and a control on one line. The button and checkbox rows first call
// settings_row_label, which leaves the cursor on the label's line, either at the column or pad_x
// after the text.
void settings_row_label(const LauncherTheme *th, const char *label, float column) {
  const float start = ImGui::GetCursorPosX();
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(ImVec4(th->text_dim.r, th->text_dim.g, th->text_dim.b, th->text_dim.a), "%s",
                     label);
  if (column > 0.0f)
    ImGui::SameLine(start + column);
  else
    ImGui::SameLine(0.0f, th->pad_x);
}

bool settings_row_button(const LauncherTheme *th, const char *label, const char *value,
                         const char *id, float w, float h, float column) {
  settings_row_label(th, label, column);
  // ImGui hides what follows "##" but hashes it into the ID, so rows with equal values stay
  // distinct.
  const std::string text = std::string(value ? value : "") + "##" + (id ? id : label);
  return ImGui::Button(text.c_str(), ImVec2(w, h));
}

bool settings_row_checkbox(const LauncherTheme *th, const char *label, const char *id, bool on,
                           float column) {
  settings_row_label(th, label, column);
  // ImGui flips this copy; the caller must store the change itself.
  bool v = on;
  return ImGui::Checkbox(id, &v);
}

float settings_label_column(const char *const *labels, int count) {
  float w = 0.0f;
  for (int i = 0; i < count; ++i)
    if (labels[i]) w = std::max(w, ImGui::CalcTextSize(labels[i]).x);
  return w + 18.0f;
}
