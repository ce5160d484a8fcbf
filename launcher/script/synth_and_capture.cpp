/*
 * Feeds made-up mouse and key input into SDL's event queue and saves the frame buffer as a PNG.
 * The input takes the same route as real events, so it has an effect only when the event loop next
 * reads the queue. A capture reads pixels through OpenGL and therefore needs the launcher's
 * context to be current.
 */
#include <GL/gl.h>
#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "launcher/script/script.h"
#include "platform/atomic_file/atomic_file.h"

void synth_click(LauncherWindow *win, float x, float y) {
  if (!win || !win->window) return;
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  const Uint32 id = SDL_GetWindowID(win->window);
  SDL_WarpMouseInWindow(win->window, ix, iy);
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = id;
  e.motion.x = ix;
  e.motion.y = iy;
  // SDL copies the event into its queue, so the same local variable can be reused for the next
  // one.
  SDL_PushEvent(&e);
  SDL_zero(e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = id;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  e.button.x = ix;
  e.button.y = iy;
  SDL_PushEvent(&e);
  // The release keeps the window, button and position of the press; only type and state change.
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

void synth_key(int key) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

bool launcher_capture_png(const char *path, int width, int height) {
  bool ok = false;
  if (path && *path && width > 0 && height > 0) {
    // Rows are tightly packed, 3 bytes per pixel. At width 5 a row is 15 bytes, which OpenGL's
    // default alignment of 4 would pad to 16, overrunning the buffer; hence the pack alignment of
    // 1.
    const size_t stride = static_cast<size_t>(width) * 3;
    std::vector<unsigned char> pixels(stride * static_cast<size_t>(height));
    std::vector<unsigned char> flipped(pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL returns the bottom row first and PNG wants the top one: with height 3, output row 0
    // comes from row 2.
    for (int row = 0; row < height; ++row)
      std::copy_n(pixels.data() + stride * static_cast<size_t>(height - 1 - row), stride,
                  flipped.data() + stride * static_cast<size_t>(row));
    // Encoded in memory, then written like every other file of the program.
    std::vector<unsigned char> png;
    const auto add = [](void *out, void *data, int size) {
      auto *bytes = static_cast<unsigned char *>(data);
      static_cast<std::vector<unsigned char> *>(out)->insert(static_cast<std::vector<unsigned char> *>(out)->end(),
                                                             bytes, bytes + size);
    };
    // The encoder reports success as nonzero and the file writer as 0. If encoding fails, no write
    // is attempted.
    ok = stbi_write_png_to_func(add, &png, width, height, 3, flipped.data(), static_cast<int>(stride)) != 0 &&
         plat_write_file_atomic(path, png.data(), png.size(), nullptr, 0) == 0;
  }
  if (ok)
    std::fprintf(stderr, "[dbg] shot -> %s (%dx%d)\n", path, width, height);
  else
    std::fprintf(stderr, "[dbg] shot FAILED -> %s\n", path ? path : "");
  return ok;
}
