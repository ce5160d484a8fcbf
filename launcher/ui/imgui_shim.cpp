/*
 * Adapts ImGui 1.86 and its SDL2 back end to the event handling and widgets the launcher's views
 * expect. Events leave key and motion state here, which sdl_new_frame applies once per frame
 * around the back end's own update. Auto-height children keep their keys on a small stack, so each
 * begin must be matched by end_auto_height_child. The state is static and thus serves a single
 * ImGui context at a time.
 */
#include "launcher/ui/imgui_shim.h"

#include <imgui_internal.h>

#include "launcher/window/window.h"

namespace launcher_imgui {

namespace {
constexpr float kHoverDelay = 0.45f;
ImGuiID s_hover_id = 0;
double s_hover_since = 0.0;
// Keys of the open auto-height children, innermost last.
constexpr int kMaxChildDepth = 8;
ImGuiID s_child_keys[kMaxChildDepth] = {};
int s_child_depth = 0;
// Input held over from the events of the frames.
bool s_pressed_now[SDL_NUM_SCANCODES] = {};
SDL_Scancode s_release_next[16];
int s_release_next_count = 0;
SDL_Scancode s_release_now[16];
int s_release_now_count = 0;
bool s_have_motion = false;
ImVec2 s_motion_pos;

} // namespace

bool sdl_process_event(const SDL_Event *e) {
  if (e->type == SDL_MOUSEMOTION) {
    s_have_motion = true;
    s_motion_pos = ImVec2(static_cast<float>(e->motion.x), static_cast<float>(e->motion.y));
  }
  if (e->type == SDL_KEYDOWN || e->type == SDL_KEYUP) {
    const int sc = e->key.keysym.scancode;
    // The scancode indexes s_pressed_now, so one outside the table is dropped here.
    if (sc < 0 || sc >= SDL_NUM_SCANCODES) return false;
    if (e->type == SDL_KEYDOWN) {
      s_pressed_now[sc] = true;
    } else if (s_pressed_now[sc] && s_release_next_count < 16) {
      // Released in the frame it was pressed: let the next frame see the press.
      s_release_next[s_release_next_count++] = static_cast<SDL_Scancode>(sc);
      return true;
    }
  }
  return ImGui_ImplSDL2_ProcessEvent(e);
}

void sdl_new_frame() {
  ImGuiIO &io = ImGui::GetIO();
  // Say a key goes down and up before frame N. Its release is queued, moved to s_release_now as N
  // starts, and applied as N+1 starts, so N sees the key held. The old releases must be applied
  // before the lists move on.
  for (int i = 0; i < s_release_now_count; ++i) io.KeysDown[s_release_now[i]] = false;
  s_release_now_count = s_release_next_count;
  for (int i = 0; i < s_release_next_count; ++i) s_release_now[i] = s_release_next[i];
  s_release_next_count = 0;
  // Marks last for one frame's events, so a key held longer has its release passed straight to the
  // back end.
  for (bool &p : s_pressed_now) p = false;
  ImGui_ImplSDL2_NewFrame();
  // The back end's new-frame call sets the mouse position from SDL's state, so the event position
  // has to be written after it.
  if (s_have_motion) io.MousePos = s_motion_pos;
}

void sdl_shutdown() {
  ImGui_ImplSDL2_Shutdown();
  s_release_next_count = s_release_now_count = 0;
  s_have_motion = false;
  for (bool &p : s_pressed_now) p = false;
}

bool text_link_open_url(const char *label, const char *url) {
  ImGui::PushStyleColor(ImGuiCol_Text, link_colour());
  ImGui::TextUnformatted(label);
  ImGui::PopStyleColor();
  // The rectangle and the click and hover tests refer to the last item, so no other item may come
  // between them and the text.
  const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
  ImGui::GetWindowDrawList()->AddLine(ImVec2(lo.x, hi.y), hi,
                                      ImGui::GetColorU32(link_colour()));
  const bool clicked = ImGui::IsItemClicked();
  if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  if (clicked && url && *url) SDL_OpenURL(url);
  return clicked;
}

void show_nav_cursor() {
  if (ImGuiContext *g = ImGui::GetCurrentContext()) g->NavDisableHighlight = false;
}

bool item_hovered_delayed() {
  if (!ImGui::IsItemHovered()) return false;
  const ImGuiID id = ImGui::GetItemID();
  // A different item restarts the clock: one first hovered at 10.00 s reports true from 10.45 s
  // on.
  if (id != s_hover_id) {
    s_hover_id = id;
    s_hover_since = ImGui::GetTime();
  }
  return ImGui::GetTime() - s_hover_since >= kHoverDelay;
}

namespace {

bool begin_measured_child(const char *id, float width, float max_height, bool border,
                          ImGuiWindowFlags flags) {
  const ImGuiID key = ImGui::GetID(id);
  float h = ImGui::GetStateStorage()->GetFloat(key, 0.0f);
  // Nothing is stored on the first showing, so the child starts one row high and takes its
  // measured height on the next frame.
  if (h <= 0.0f) h = ImGui::GetFrameHeightWithSpacing();
  if (max_height > 0.0f && h > max_height) h = max_height;
  // Depth is counted even past the array's end, where no key is kept, so that begins and ends
  // still pair up.
  if (s_child_depth < kMaxChildDepth) s_child_keys[s_child_depth] = key;
  ++s_child_depth;
  // Begun by name (same id as key) so the child window carries it.
  return ImGui::BeginChild(id, ImVec2(width, h), border, flags);
}

} // namespace

bool begin_auto_height_child(const char *id, float width, bool border, ImGuiWindowFlags extra) {
  return begin_measured_child(id, width, 0.0f, border,
                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                  extra);
}

bool begin_capped_height_child(const char *id, float max_height) {
  return begin_measured_child(id, 0.0f, max_height, false, ImGuiWindowFlags_NoBackground);
}

void end_auto_height_child() {
  ImGuiWindow *w = ImGui::GetCurrentWindow();
  // This frame's content, not ContentSize, which lags a frame behind.
  const float measured = w->DC.CursorMaxPos.y - w->DC.CursorStartPos.y + w->WindowPadding.y * 2.0f;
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
