// The SDL renderer's OSD composite: text, volume bar, rewind strip and the
// save-state menu, in that order.
#include <SDL.h>

#include <initializer_list>

#include "frontend/host_osd/host_osd.h"
#include "frontend/osd/osd.h"
#include "frontend/osd/osd_sdl.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"

// The renderer the four cached textures belong to; null before the first draw and after
// host_osd_sdl_forget.
static SDL_Renderer *s_sdl_ren;
static OsdTextureCache s_text_tex, s_vol_tex, s_rewind_tex, s_menu_tex;
// Static because it holds both pixel buffers, which would take much stack. It has no lock of its
// own and relies on drawing staying on one thread.
static HostOsdSnapshot s_snap;

// Textures belong to the renderer that made it; a new renderer starts over.
static void adopt_renderer(SDL_Renderer *renderer) {
  if (renderer == s_sdl_ren) return;
  s_sdl_ren = renderer;
  s_text_tex = s_vol_tex = s_rewind_tex = s_menu_tex = OsdTextureCache{};
}

void host_osd_sdl_forget(SDL_Renderer *renderer) {
  // The caches belong to one renderer at a time, so forgetting a different one must leave them
  // alone.
  if (!renderer || renderer != s_sdl_ren) return;
  for (OsdTextureCache *c : {&s_text_tex, &s_vol_tex, &s_rewind_tex, &s_menu_tex})
    if (c->texture) SDL_DestroyTexture(c->texture);
  s_sdl_ren = nullptr;
  s_text_tex = s_vol_tex = s_rewind_tex = s_menu_tex = OsdTextureCache{};
}

// SDL scales draw coordinates to the logical size when one is set, so that size comes first. It
// reads 0 x 0 when unset; then the real output size counts, or 0 x 0 if that query fails.
static void output_size(SDL_Renderer *renderer, int *w, int *h) {
  SDL_RenderGetLogicalSize(renderer, w, h);
  if (*w > 0 && *h > 0) return;
  if (SDL_GetRendererOutputSize(renderer, w, h) != 0) *w = *h = 0;
}

void host_osd_draw_sdl(SDL_Renderer *renderer) {
  if (!renderer) return;
  adopt_renderer(renderer);
  int w = 0, h = 0;
  output_size(renderer, &w, &h);
  host_osd_snapshot(&s_snap);
  OsdLayout lay;
  osd_layout(w, h, s_snap.text_w, s_snap.text_h, &lay);

  if (s_snap.text_w > 0)
    sdl_blit_argb(renderer, &s_text_tex, s_snap.text, s_snap.text_w, s_snap.text_h, lay.text_x,
                  lay.text_y, lay.text_w, lay.text_h);
  if (s_snap.vol_shown)
    sdl_blit_argb(renderer, &s_vol_tex, s_snap.vol, OSD_VOL_W, OSD_VOL_H, lay.vol_x, lay.vol_y,
                  lay.vol_w, lay.vol_h);
  // Reported as soon as text and bar are drawn; the rewind strip and the menu ask for presents
  // through their own hooks.
  host_osd_present_done();

  u32 *px = nullptr;
  int iw = 0, ih = 0;
  if (psx_rewind_overlay_image(&px, &iw, &ih) && px && iw > 0 && ih > 0) {
    int draw_h = 0, y = 0;
    osd_rewind_place(ih, lay.h, psx_rewind_slide(), &draw_h, &y);
    sdl_blit_argb(renderer, &s_rewind_tex, px, iw, ih, 0, y, lay.w, draw_h);
  }
  // Drawn last and stretched over the whole layout, so the menu lies on top of the other elements.
  if (psx_savestate_menu_overlay_image(&px, &iw, &ih) && px && iw > 0 && ih > 0)
    sdl_blit_argb(renderer, &s_menu_tex, px, iw, ih, 0, 0, lay.w, lay.h);
}
