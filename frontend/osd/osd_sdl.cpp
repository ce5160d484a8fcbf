/*
 * Copies an ARGB image into a streaming texture kept in the caller's cache, then draws it blended
 * at the requested size.
 */
#include "frontend/osd/osd_sdl.h"

#include <SDL.h>
#include <string.h>

void sdl_blit_argb(SDL_Renderer *renderer, OsdTextureCache *cache, const u32 *pixels, int w,
                   int h, int x, int y, int draw_w, int draw_h) {
  if (!renderer || !pixels || w <= 0 || h <= 0) return;
  // The texture is made anew only when the size changes or none exists, so each element of steady
  // size does best with its own cache.
  if (!cache->texture || cache->w != w || cache->h != h) {
    if (cache->texture) SDL_DestroyTexture(cache->texture);
    cache->texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    cache->w = cache->texture ? w : 0;
    cache->h = cache->texture ? h : 0;
    if (!cache->texture) return;
    SDL_SetTextureBlendMode(cache->texture, SDL_BLENDMODE_BLEND);
  }
  void *dst = nullptr;
  int pitch = 0;
  // A texture that cannot be locked is drawn with what it held before.
  if (SDL_LockTexture(cache->texture, nullptr, &dst, &pitch) == 0) {
    // Copied row by row because the texture's pitch may be wider than w * 4 bytes.
    for (int row = 0; row < h; ++row)
      memcpy((u8 *)dst + (size_t)row * (size_t)pitch, pixels + (size_t)row * (size_t)w,
             (size_t)w * 4);
    SDL_UnlockTexture(cache->texture);
  }
  const SDL_FRect rect = {(float)x, (float)y, (float)(draw_w > 0 ? draw_w : w),
                          (float)(draw_h > 0 ? draw_h : h)};
  SDL_RenderCopyF(renderer, cache->texture, nullptr, &rect);
}
