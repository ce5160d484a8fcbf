#include "launcher/ui/imgui_shim.h"

#include <imgui_internal.h>

#include "launcher/window/launcher_platform.h"

namespace launcher_imgui {

namespace {
constexpr float kHoverDelay = 0.45f;
ImGuiID s_hover_id = 0;
double s_hover_since = 0.0;
// Keys of the open auto-height children, innermost last.
constexpr int kMaxChildDepth = 8;
ImGuiID s_child_keys[kMaxChildDepth] = {};
int s_child_depth = 0;
} // namespace

bool text_link_open_url(const char *label, const char *url) {
  ImGui::PushStyleColor(ImGuiCol_Text, link_colour());
  ImGui::TextUnformatted(label);
  ImGui::PopStyleColor();
  const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
  ImGui::GetWindowDrawList()->AddLine(ImVec2(lo.x, hi.y), hi,
                                      ImGui::GetColorU32(link_colour()));
  const bool clicked = ImGui::IsItemClicked();
  if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  if (clicked && url && *url) SDL_OpenURL(url);
  return clicked;
}

bool item_hovered_delayed() {
  if (!ImGui::IsItemHovered()) return false;
  const ImGuiID id = ImGui::GetItemID();
  if (id != s_hover_id) {
    s_hover_id = id;
    s_hover_since = ImGui::GetTime();
  }
  return ImGui::GetTime() - s_hover_since >= kHoverDelay;
}

bool begin_auto_height_child(const char *id, float width, bool border) {
  const ImGuiID key = ImGui::GetID(id);
  float h = ImGui::GetStateStorage()->GetFloat(key, 0.0f);
  if (h <= 0.0f) h = ImGui::GetFrameHeightWithSpacing();
  if (s_child_depth < kMaxChildDepth) s_child_keys[s_child_depth] = key;
  ++s_child_depth;
  return ImGui::BeginChild(key, ImVec2(width, h), border,
                           ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
}

void end_auto_height_child() {
  ImGuiWindow *w = ImGui::GetCurrentWindow();
  const float measured = w->ContentSize.y + w->WindowPadding.y * 2.0f;
  ImGui::EndChild();
  if (s_child_depth <= 0) return;
  --s_child_depth;
  if (s_child_depth < kMaxChildDepth)
    ImGui::GetStateStorage()->SetFloat(s_child_keys[s_child_depth], measured);
}

bool gamepad_button_down(int button) {
  return launcher_input_any_button_down(button) != 0;
}

} // namespace launcher_imgui
