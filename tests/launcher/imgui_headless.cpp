#include "tests/launcher/imgui_headless.h"

#include <imgui_internal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace launcher_test {

HeadlessImGui::HeadlessImGui() {
  ImGui::CreateContext();
  ImGuiIO &io = ImGui::GetIO();
  io.DisplaySize = ImVec2(1100, 880);
  io.IniFilename = nullptr;
  unsigned char *pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  char path[] = "/tmp/imgui_headless_XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd >= 0) {
    ::close(fd);
    log_path_ = path;
  }
}

HeadlessImGui::~HeadlessImGui() {
  ImGui::DestroyContext();
  if (!log_path_.empty()) ::unlink(log_path_.c_str());
}

std::string HeadlessImGui::frame(const std::function<void()> &draw) {
  ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("##headless", nullptr, ImGuiWindowFlags_NoDecoration);
  // Written as it goes: the end of a dialog's window ends the log, and a
  // buffer would be emptied with it. The log appends, so the file starts
  // empty each frame.
  std::ofstream(log_path_, std::ios::trunc).close();
  ImGui::LogToFile(-1, log_path_.c_str());
  draw();
  ImGui::LogFinish();
  ImGui::End();
  ImGui::Render();
  std::ifstream in(log_path_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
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
