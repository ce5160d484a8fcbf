// Public header of frontend/osd.
// Uploads of OSD-sized ARGB images into reused SDL streaming textures.
#pragma once

#include "core/types/types.h"

struct SDL_Renderer;
struct SDL_Texture;

PSX_EXTERN_C_BEGIN

typedef struct OsdTextureCache {
  struct SDL_Texture *texture;
  int w, h;
} OsdTextureCache;

// Draws w x h pixels at (x, y), draw_w x draw_h (the image's size when not
// positive). Skips the element when no texture can be made.
void sdl_blit_argb(struct SDL_Renderer *renderer, OsdTextureCache *cache, const u32 *pixels,
                   int w, int h, int x, int y, int draw_w, int draw_h);

PSX_EXTERN_C_END
