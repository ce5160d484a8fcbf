// Dear ImGui frames without a window or GPU: the views draw into one
// full-size window, the text they render is collected, and clicks are fed
// as mouse state.
#pragma once

#include <imgui.h>

#include <functional>
#include <string>

namespace launcher_test {

class HeadlessImGui {
 public:
  HeadlessImGui();
  ~HeadlessImGui();
  HeadlessImGui(const HeadlessImGui &) = delete;
  HeadlessImGui &operator=(const HeadlessImGui &) = delete;
  // One frame of `draw` inside a borderless window at the origin; returns
  // every text it rendered up to the end of the first dialog drawn (the end
  // of a top-level window ends Dear ImGui's log).
  std::string frame(const std::function<void()> &draw);
  // Frames that move to `at`, press and release the left button there.
  std::string click(ImVec2 at, const std::function<void()> &draw);
  // The top of row i of plain one-line items (selectables, texts).
  static float row_y(int i);

 private:
  std::string log_path_;
};

} // namespace launcher_test
