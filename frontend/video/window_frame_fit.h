// Public header of frontend/video.
// Keeps a shown window's frame, title bar included, inside the usable area
// of its display. A window manager adds its frame outside the client area
// the window was sized by, so a window that only just fit would hang below
// the screen with its lowest controls cut off.
#pragma once

// SDL objects are only named here; their users include SDL.h.
struct SDL_Rect;
struct SDL_Window;

struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool any() const { return top || left || bottom || right; }
};
// The borders the window manager put around `window`; zeros without one.
WindowFrame window_frame_of(SDL_Window *window);
// Where the client area may lie: the first display's usable area less the
// frame. False when SDL knows no usable area.
bool window_client_room(const WindowFrame &frame, SDL_Rect *room);
// Gives `window` the client size w x h and, when it then sticks out of
// `room`, centres it there.
void window_place_in_room(SDL_Window *window, const SDL_Rect &room, int w, int h);
