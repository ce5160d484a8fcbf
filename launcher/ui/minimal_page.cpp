/*
 * Draws a bare one-window launcher over the whole display: the title, the disc path, and two
 * buttons that report back only by setting exit_request on the model, 1 for PLAY or Enter and 2
 * for Quit or Escape.
 */
#include <imgui.h>

#include "launcher/ui/launcher_backend.h"

namespace {
// PLAY sits at a fixed place so that scripted clicks find it.
constexpr float kPlayX = 24.0f, kPlayY = 100.0f, kPlayW = 180.0f, kPlayH = 48.0f;
} // namespace

// SEAM: launcher_views replaces this
void draw_ui(LauncherModel *m, const LauncherTheme *theme, float) {
  const ImGuiIO &io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("##launcher_page", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
  const LauncherColor &a = theme->accent;
  ImGui::TextColored(ImVec4(a.r, a.g, a.b, a.a), "%s", m->host.title ? m->host.title : "");
  const char *disc = launcher_model_effective_rom_path(m);
  ImGui::Text("Disc: %s", disc && *disc ? disc : "(none)");
  ImGui::SetCursorPos(ImVec2(kPlayX, kPlayY));
  if (ImGui::Button("PLAY", ImVec2(kPlayW, kPlayH)) ||
      ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false))
    m->exit_request = 1;
  ImGui::SameLine();
  // Tested after PLAY, so when both fire in one frame the request ends as 2. The false argument
  // ignores key repeat.
  if (ImGui::Button("Quit", ImVec2(120.0f, 48.0f)) ||
      ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
    m->exit_request = 2;
  ImGui::End();
}
