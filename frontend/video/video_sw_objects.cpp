// The software presenter's renderer, streaming texture and the staging
// buffer, created at boot or again on demand.
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video.h"
#include "frontend/video/video_cadence.h"
#include "frontend/video/video_window.h"

#include <SDL.h>

#include <stdio.h>
#include <stdint.h>
#include <stdlib.h>

// Holds the SDL renderer, its streaming texture and the staging buffer that frames are composed
// into. The renderer needs the window and the texture needs the renderer, so creation follows that
// order and video_sw_destroy goes backwards. The two reserve functions only grow their object and
// keep the old one when growing fails. The staging buffer is not part of video_sw_destroy;
// host_frontend_destroy frees it.
SDL_Renderer *sdl_renderer = nullptr;
SDL_Texture *sdl_texture = nullptr;
u32 *sdl_pixel_buf = nullptr;
size_t sdl_pixel_buf_pixels = 0;
int sdl_texture_w = 0, sdl_texture_h = 0;
int g_logical_w = 640;

namespace {

int sw_scale(void) { return g_video_scale > 0 ? g_video_scale : 1; }

SDL_Texture *make_texture(int w, int h) {
  SDL_Texture *t =
      SDL_CreateTexture(sdl_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (t) SDL_SetTextureScaleMode(t, g_video_aa ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

} // namespace

void video_presentation_aspect(int *num, int *den) {
  const bool ok = g_video_aspect_num > 0 && g_video_aspect_den > 0;
  *num = ok ? g_video_aspect_num : 4;
  *den = ok ? g_video_aspect_den : 3;
}

void video_sw_set_logical_size(void) {
  int num = 4, den = 3;
  video_presentation_aspect(&num, &den);
  const int h = 480 * sw_scale();
  // The height is fixed at 480 lines per scale step and the width follows: 16:9 at scale 2 gives
  // 16 * 960 / 9 = 1706. A result outside 1 to 65535 becomes 640.
  const long long w = (long long)num * h / den;
  g_logical_w = w > 0 && w <= 65535 ? int(w) : 640;
  if (sdl_renderer) SDL_RenderSetLogicalSize(sdl_renderer, g_logical_w, h);
}

int video_sw_create_renderer(const char *prefix) {
  if (!sdl_window) return -1;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // psx_sdl_create_renderer turns vsync on for requests of 2 and up, so 3 asks for it and 1 does
  // not.
  sdl_renderer = psx_sdl_create_renderer(sdl_window, present_effective_swap_interval() ? 3 : 1);
  if (!sdl_renderer) sdl_renderer = SDL_CreateRenderer(sdl_window, -1, 0);
  if (!sdl_renderer) {
    fprintf(stderr, "%sSDL_CreateRenderer failed: %s\n", prefix, SDL_GetError());
    return -1;
  }
  video_sw_set_logical_size();
  return 0;
}

int video_sw_create_texture(const char *prefix) {
  const int s = sw_scale();
  sdl_texture = make_texture(640 * s, 512 * s);
  if (!sdl_texture) {
    fprintf(stderr, "%sSDL_CreateTexture failed: %s\n", prefix, SDL_GetError());
    return -1;
  }
  sdl_texture_w = 640 * s;
  sdl_texture_h = 512 * s;
  return 0;
}

int video_texture_reserve(int w, int h) {
  if (!sdl_renderer || w <= 0 || h <= 0) return -1;
  if (sdl_texture && w <= sdl_texture_w && h <= sdl_texture_h) return 0;
  // Each side keeps the larger value: a 1280 x 1024 texture asked for 1400 x 480 becomes 1400 x
  // 1024.
  const int nw = w > sdl_texture_w ? w : sdl_texture_w, nh = h > sdl_texture_h ? h : sdl_texture_h;
  // Made before the old texture is destroyed, so a failure leaves the old one in use.
  SDL_Texture *t = make_texture(nw, nh);
  if (!t) return -1;
  if (sdl_texture) SDL_DestroyTexture(sdl_texture);
  sdl_texture = t;
  sdl_texture_w = nw;
  sdl_texture_h = nh;
  return 0;
}

int video_staging_reserve(size_t pixels) {
  if (pixels <= sdl_pixel_buf_pixels && sdl_pixel_buf) return 0;
  if (pixels > SIZE_MAX / sizeof(u32)) return -1;
  // A failed realloc leaves the old block valid, hence the separate pointer. Success may move the
  // block, so callers must read sdl_pixel_buf after reserving, not before.
  void *grown = realloc(sdl_pixel_buf, pixels * sizeof(u32));
  if (!grown) return -1;
  sdl_pixel_buf = static_cast<u32 *>(grown);
  sdl_pixel_buf_pixels = pixels;
  return 0;
}

void video_sw_destroy(void) {
  // The texture goes first because SDL_DestroyRenderer frees the textures that belong to it.
  if (sdl_texture) SDL_DestroyTexture(sdl_texture);
  host_osd_sdl_forget(sdl_renderer);
  if (sdl_renderer) SDL_DestroyRenderer(sdl_renderer);
  sdl_texture = nullptr;
  sdl_renderer = nullptr;
  sdl_texture_w = sdl_texture_h = 0;
}

int ensure_sw_sdl_present(void) {
  static const char kPrefix[] = "vantrelix: netplay SW present: ";
  if (!sdl_window) return -1;
  if (!sdl_renderer && video_sw_create_renderer(kPrefix) != 0) return -1;
  if (!sdl_texture && video_sw_create_texture(kPrefix) != 0) return -1;
  const size_t s = size_t(sw_scale());
  if (!sdl_pixel_buf && video_staging_reserve(s * s * 640u * 512u) != 0) {
    fprintf(stderr, "%sstaging alloc failed\n", kPrefix);
    return -1;
  }
  return 0;
}
