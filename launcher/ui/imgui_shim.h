// Private to launcher/ui.
// The launcher's drawing code is written against a newer Dear ImGui on SDL3;
// this program builds with Debian's 1.86 on SDL2. This header maps the back
// end's names and stands in for the few newer calls the views use.
#pragma once

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace launcher_imgui {

// The back ends by the names the launcher uses. 1.86's SDL back end reads
// the mouse from SDL's state and keys as held flags; these wrappers make it
// event-driven like newer versions: the position of the last motion event
// counts, and a key pressed and released within one frame still registers.
inline bool sdl_init(SDL_Window *w, void *gl) { return ImGui_ImplSDL2_InitForOpenGL(w, gl); }
bool sdl_process_event(const SDL_Event *e);
void sdl_new_frame();
void sdl_shutdown();

// Version and data-layout check of the headers against the library.
inline bool check_version() { return IMGUI_CHECKVERSION(); }

// Keeps the navigation cursor drawn even after mouse use (call each frame).
void show_nav_cursor();

// The keyboard and gamepad navigation cursor's colour slot.
constexpr ImGuiCol kColNavCursor = ImGuiCol_NavHighlight;
// 1.86 has no link colour: links are drawn in this colour, kept by the
// launcher beside the style.
inline ImVec4 &link_colour() {
  static ImVec4 c(0.40f, 0.65f, 1.00f, 1.00f);
  return c;
}

// A text that opens `url` when clicked: underlined in the link colour.
bool text_link_open_url(const char *label, const char *url);

// Hover held for the delay newer versions give tooltips (0.45 s).
bool item_hovered_delayed();

// A child whose height follows its content: sized from the height measured
// at the end of the last frame (1.86 has no automatic child height).
bool begin_auto_height_child(const char *id, float width, bool border,
                             ImGuiWindowFlags extra = 0);
void end_auto_height_child();
// The same without border or background, at most `max_height` high: taller
// content scrolls inside it. Ended by end_auto_height_child.
bool begin_capped_height_child(const char *id, float max_height);

// Whether SDL gamepad button `button` is down on any open launcher pad
// (1.86 has no gamepad keys in its key table).
bool gamepad_button_down(int button);

} // namespace launcher_imgui
