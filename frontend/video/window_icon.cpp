// The window icon: vantrelix.png from the program's folder when one is
// installed, else the program's initial drawn here. Never fails visibly.
#include "frontend/video/video_window.h"
#include "platform/file_kind/file_kind.h"

#include <SDL.h>
#include <stb_image.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Tries sources for the icon in turn and falls back whenever one yields nothing. The entry
// function finds the program's folder, looks for the picture in three places around it and decodes
// it to four-byte pixels; a miss at any stage leads to a 32 x 32 bitmap painted from a letter
// pattern. Both routes end in the same surface helper, which only borrows the pixel memory, so its
// caller must keep that memory alive until it returns.
constexpr int kSide = 32;
// The letter V, 7 x 7 cells of 4 x 4 pixels, in a frame.
constexpr std::array<const char *, 7> kGlyph = {
    "X.....X", "X.....X", ".X...X.", ".X...X.", "..X.X..", "..X.X..", "...X...",
};

fs::path base_folder(const char *argv0) {
  std::error_code ec;
  if (fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec && !exe.empty()) return exe.parent_path();
  // APPIMAGE is the AppImage runtime's, not a switch of ours: read here, where it is used.
  if (const char *app = std::getenv("APPIMAGE"); app && *app) {
    fs::path p = fs::absolute(app, ec).parent_path();
    if (!ec && !p.empty()) return p;
  }
  if (argv0 && *argv0) {
    // absolute() only joins the current directory and does not search PATH: "game" started from
    // /tmp gives /tmp.
    fs::path p = fs::absolute(argv0, ec).parent_path();
    if (!ec && !p.empty()) return p;
  }
  if (char *sdl = SDL_GetBasePath()) {
    fs::path p = sdl;
    SDL_free(sdl);
    if (!p.empty()) return p;
  }
  return ".";
}

fs::path icon_file(const char *argv0) {
  const fs::path base = base_folder(argv0);
  for (const fs::path &p : {base / "assets" / "vantrelix.png", base / "vantrelix.png",
                            base / ".." / "assets" / "vantrelix.png"}) {
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}

bool set_icon(SDL_Window *window, int w, int h, void *rgba) {
  SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba, w, h, 32, 4 * w, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  // SDL keeps its own copy of the icon, so the surface can go at once and the caller may free the
  // pixels afterwards.
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
  return true;
}

bool set_built_in_icon(SDL_Window *window) {
  static std::array<u32, kSide * kSide> pixels; // ABGR8888: bytes R, G, B, A
  constexpr u32 kBack = 0xFF5A2814u, kEdge = 0xFFB07A3Cu, kInk = 0xFFFFFFFFu;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const bool edge = x < 2 || y < 2 || x >= kSide - 2 || y >= kSide - 2;
      const int gx = (x - 2) / 4, gy = (y - 2) / 4;
      // The upper bounds guard the glyph lookup, because ink is worked out before edge is
      // consulted: x = 30 gives gx = 7, one past the last cell. The sizes add up as 2 + 7 * 4 + 2
      // = 32.
      const bool ink = x >= 2 && y >= 2 && gx < 7 && gy < 7 && kGlyph[(size_t)gy][gx] == 'X';
      pixels[(size_t)(y * kSide + x)] = edge ? kEdge : ink ? kInk : kBack;
    }
  return set_icon(window, kSide, kSide, pixels.data());
}

} // namespace

int psx_apply_window_icon(SDL_Window *window, const char *argv0) {
  if (!window) return 0;
  const fs::path file = icon_file(argv0);
  if (!file.empty()) {
    int w = 0, h = 0, channels = 0;
    FILE *f = plat_fopen_regular_file(file.c_str(), nullptr);
    stbi_uc *rgba = f ? stbi_load_from_file(f, &w, &h, &channels, 4) : nullptr;
    if (f) std::fclose(f);
    if (rgba) {
      const bool set = w >= 1 && h >= 1 && set_icon(window, w, h, rgba);
      stbi_image_free(rgba);
      // A failed open, decode or surface falls through to the drawn icon.
      if (set) return 1;
    }
  }
  return set_built_in_icon(window) ? 2 : 0;
}
