#include "tests/launcher/imgui_headless.h"

#include <imgui_internal.h>

namespace launcher_test {

HeadlessImGui::HeadlessImGui() {
  ImGui::CreateContext();
  ImGuiIO &io = ImGui::GetIO();
  io.DisplaySize = ImVec2(1100, 880);
  io.IniFilename = nullptr;
  unsigned char *pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
}

HeadlessImGui::~HeadlessImGui() { ImGui::DestroyContext(); }

std::string HeadlessImGui::frame(const std::function<void()> &draw) {
  ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("##headless", nullptr, ImGuiWindowFlags_NoDecoration);
  ImGui::LogToBuffer();
  draw();
  std::string text = GImGui->LogBuffer.c_str();
  ImGui::LogFinish();
  ImGui::End();
  ImGui::Render();
  return text;
}

std::string HeadlessImGui::click(ImVec2 at, const std::function<void()> &draw) {
  ImGuiIO &io = ImGui::GetIO();
  io.MousePos = at;
  frame(draw);
  io.MouseDown[0] = true;
  frame(draw);
  io.MouseDown[0] = false;
  return frame(draw);
}

float HeadlessImGui::row_y(int i) {
  const ImGuiStyle &s = ImGui::GetStyle();
  return s.WindowPadding.y + float(i) * (ImGui::GetFontSize() + s.ItemSpacing.y);
}

} // namespace launcher_test
