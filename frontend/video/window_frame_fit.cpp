#include "frontend/video/window_frame_fit.h"

#include <SDL.h>

namespace {

constexpr int kStableMs = 60, kSettleMs = 500;

bool inside(const SDL_Rect &room, int x, int y, int w, int h) {
  return x >= room.x && y >= room.y && x + w <= room.x + room.w && y + h <= room.y + room.h;
}

// Where the window is once the window manager has answered a resize or a
// move: the position SDL reports has stayed put for a moment.
void settled_position(SDL_Window *window, int *x, int *y) {
  SDL_GetWindowPosition(window, x, y);
  for (int waited = 0, still = 0; waited < kSettleMs && still < kStableMs; waited += 10) {
    SDL_Delay(10);
    SDL_PumpEvents();
    int nx = 0, ny = 0;
    SDL_GetWindowPosition(window, &nx, &ny);
    still = nx == *x && ny == *y ? still + 10 : 0;
    *x = nx, *y = ny;
  }
}

} // namespace

WindowFrame window_frame_of(SDL_Window *window) {
  WindowFrame f;
  SDL_PumpEvents(); // the frame's extents arrive as a window property
  if (!window || SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
  return f;
}

bool window_client_room(const WindowFrame &frame, SDL_Rect *room) {
  SDL_Rect area{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) return false;
  room->x = area.x + frame.left;
  room->y = area.y + frame.top;
  room->w = SDL_max(1, area.w - frame.left - frame.right);
  room->h = SDL_max(1, area.h - frame.top - frame.bottom);
  return true;
}

void window_place_in_room(SDL_Window *window, const SDL_Rect &room, int w, int h) {
  int x = 0, y = 0, cw = 0, ch = 0;
  SDL_GetWindowSize(window, &cw, &ch);
  if (cw != w || ch != h) SDL_SetWindowSize(window, w, h);
  settled_position(window, &x, &y);
  const int tx = room.x + SDL_max(0, (room.w - w) / 2), ty = room.y + SDL_max(0, (room.h - h) / 2);
  // Managers differ in whether a requested position is the client's or the
  // frame's: a second request makes up for what the first one showed.
  for (int rx = tx, ry = ty, tries = 0; !inside(room, x, y, w, h) && tries < 2; ++tries) {
    SDL_SetWindowPosition(window, rx, ry);
    settled_position(window, &x, &y);
    rx += tx - x, ry += ty - y;
  }
}
