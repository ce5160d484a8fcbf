// The password editor of the save row; the battery-save file comes with
// its import and clear operations.
#include "launcher/ui/save_row.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

namespace {

// Draws the stored password as one row: a label with the text and an Edit button, or an input box
// with Save and Cancel. The two static variables carry the edit from frame to frame. Edit fills
// the buffer from the model, Save hands the buffer to launcher_model_password_commit, and Cancel
// leaves the model as it was.
bool s_pw_editing = false;
char s_pw_buf[128] = "";

bool has_text(const char *s) { return s && *s; }

const char *password_label(const LauncherModel *m) {
  if (has_text(m->host.password_save_label)) return m->host.password_save_label;
  if (has_text(m->host.password_label)) return m->host.password_label;
  return "Password";
}

} // namespace

bool launcher_save_row_offered(const LauncherModel *m) {
  return m && (has_text(m->host.sram_path) || has_text(m->host.password_file) ||
               has_text(m->host.password_save));
}

void draw_save_row(LauncherModel *m, const LauncherTheme *th) {
  if (!has_text(m->host.password_file) && !has_text(m->host.password_save)) return;
  const ImVec4 dim(th->text_dim.r, th->text_dim.g, th->text_dim.b, th->text_dim.a);
  const float small = th->pad_y;
  ImGui::TextColored(dim, "%s", password_label(m));
  ImGui::SameLine(0.0f, th->window_pad);
  if (s_pw_editing) {
    // The box takes what two 84-unit buttons and two gaps leave. With 500 available and small at 6
    // it is 500 - 168 - 12 = 320 wide.
    ImGui::SetNextItemWidth(std::max(80.0f, ImGui::GetContentRegionAvail().x - 168.0f - 2 * small));
    ImGui::InputText("##pwedit", s_pw_buf, sizeof s_pw_buf);
    ImGui::SameLine(0.0f, small);
    if (ImGui::Button("Save", ImVec2(84.0f, 30.0f))) {
      launcher_model_password_commit(m, s_pw_buf);
      s_pw_editing = false;
    }
    ImGui::SameLine(0.0f, small);
    if (ImGui::Button("Cancel", ImVec2(84.0f, 30.0f))) s_pw_editing = false;
    return;
  }
  if (m->password_text[0])
    ImGui::TextUnformatted(m->password_text);
  else
    ImGui::TextColored(dim, "(Not set)");
  // Puts the 84-unit button's right edge on the content's right edge.
  ImGui::SameLine(std::max(0.0f, ImGui::GetWindowContentRegionMax().x - 84.0f));
  if (ImGui::Button("Edit", ImVec2(84.0f, 30.0f))) {
    // Text longer than 127 characters is cut to fit, with its terminator.
    std::snprintf(s_pw_buf, sizeof s_pw_buf, "%s", m->password_text);
    s_pw_editing = true;
  }
}
