// The software presenter: the composed frame goes into the streaming
// texture and is drawn letterboxed, the OSD over it.
#include "core/diag/diag.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/video.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video_cadence.h"
#include "frontend/video/video_window.h"

#include <SDL.h>

namespace {

// Uploads the composed frame, draws it in the logical space set by video_sw_set_logical_size, puts
// the OSD on top and presents. Missing objects are made on demand, and a frame is dropped when
// they cannot be had. The rectangles of the last draw stay available through video_sw_hold_rects
// until video_sw_hold_reset. The time spent in the present feeds a guard that can take vsync out
// of the cadence decision.
constexpr int kBlackRow = 2560;
const u32 *black_row(void) {
  static u32 s_row[kBlackRow];
  static bool s_filled = false;
  if (!s_filled) {
    for (u32 &px : s_row) px = 0xFF000000u;
    s_filled = true;
  }
  return s_row;
}

SDL_Rect s_sw_hold_src{}, s_sw_hold_dst{};
bool s_sw_hold_valid = false;

int present_scale(void) { return g_video_scale > 0 ? g_video_scale : 1; }

SDL_Rect destination(int present_43, int display_height) {
  const int p = present_scale();
  // These are logical units, not window pixels: at scale 1 a 4:3 picture in a width of 853 starts
  // at x = 106.
  SDL_Rect d{0, 0, present_43 ? p * 640 : g_logical_w, p * 480};
  d.x = (g_logical_w - d.w) / 2;
  // Short 4:3 pictures keep their line height instead of filling the screen: 224 lines at scale 1
  // become 448 high, starting at y = 16.
  if (present_43 && display_height < 240) {
    const int h = display_height * p * 480 / 240;
    d.h = h > 1 ? h : 1;
    d.y = (p * 480 - d.h) / 2;
  }
  return d;
}

// Three presents of 251 ms or more turn the renderer's vsync off for good.
void slow_present_guard(u64 t0, u64 t1) {
  const u64 f = SDL_GetPerformanceFrequency();
  if (t1 < t0 || f == 0 || g_present_vsync_disabled) return;
  if ((t1 - t0) * 1000 / f < 251) return;
  // Fast presents do not lower the count, so the three need not follow each other. The flag goes
  // up only once SDL accepts the change; otherwise the next slow present tries again.
  if (++g_present_slow_count >= 3 && SDL_RenderSetVSync(sdl_renderer, 0) == 0)
    g_present_vsync_disabled = 1;
}

} // namespace

int psx_sdl_render_copy(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Rect *src,
                        const SDL_Rect *dst) {
  SDL_FRect fdst;
  if (dst) fdst = SDL_FRect{float(dst->x), float(dst->y), float(dst->w), float(dst->h)};
  return SDL_RenderCopyF(renderer, texture, src, dst ? &fdst : nullptr);
}

int video_sw_hold_rects(SDL_Rect *src, SDL_Rect *dst) {
  if (!s_sw_hold_valid) return 0;
  if (src) *src = s_sw_hold_src;
  if (dst) *dst = s_sw_hold_dst;
  return 1;
}

void video_sw_hold_reset(void) { s_sw_hold_valid = false; }

void video_sw_present(const ComposedFrame *frame, int present_43, int display_height,
                      int depth24) {
  if ((!sdl_renderer || !sdl_texture) && ensure_sw_sdl_present() != 0) return;
  const int w = frame->width, h = frame->height;
  // The reserve may replace sdl_texture, so the upload and the scale mode below have to come after
  // it.
  if (w <= 0 || h <= 0 || video_texture_reserve(w, h) != 0) return;
  const SDL_Rect src{0, 0, w, h};
  SDL_UpdateTexture(sdl_texture, &src, sdl_pixel_buf, w * 4);
  if (h < sdl_texture_h) {
    // A black row under the frame keeps linear filtering from pulling in stale texels.
    const SDL_Rect pad{0, h, w < kBlackRow ? w : kBlackRow, 1};
    // Needed only when the texture is taller than the frame, since its rows below may still hold
    // an earlier, larger picture.
    SDL_UpdateTexture(sdl_texture, &pad, black_row(), pad.w * 4);
  }
  const SDL_Rect dst = destination(present_43, display_height);
  // Asked of the texture itself: a remade texture may sit where the old one was.
  const SDL_ScaleMode mode = depth24 || !g_video_aa ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode current = SDL_ScaleModeBest;
  if (SDL_GetTextureScaleMode(sdl_texture, &current) != 0 || current != mode)
    SDL_SetTextureScaleMode(sdl_texture, mode);
  SDL_SetRenderDrawColor(sdl_renderer, 0, 0, 0, 255);
  // The copy covers only the destination rectangle, so the bars around it come from this clear.
  SDL_RenderClear(sdl_renderer);
  psx_sdl_render_copy(sdl_renderer, sdl_texture, &src, &dst);
  host_osd_draw_sdl(sdl_renderer);
  s_sw_hold_src = src;
  s_sw_hold_dst = dst;
  s_sw_hold_valid = true;

  latency_ring_mark(2);
  // Only the present lies between the two clock readings, so upload and drawing time do not count
  // as a slow present.
  const u64 t0 = SDL_GetPerformanceCounter();
  SDL_RenderPresent(sdl_renderer);
  const u64 t1 = SDL_GetPerformanceCounter();
  latency_ring_mark(3);
  slow_present_guard(t0, t1);
}

void video_sw_present_blank(void) {
  if (!sdl_renderer && ensure_sw_sdl_present() != 0) return;
  SDL_SetRenderDrawColor(sdl_renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl_renderer);
  host_osd_draw_sdl(sdl_renderer);
  SDL_RenderPresent(sdl_renderer);
}
