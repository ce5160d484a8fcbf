// The presentation step of a host turn: which presenter shows the frame,
// CPU composition into the staging buffer, and the software present.
#pragma once

#include "core/types/types.h"
#include "gpu/gpu.h"

// SDL objects are only named here; their users include SDL.h.
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

PSX_EXTERN_C_BEGIN

// A CPU-composed frame in sdl_pixel_buf.
typedef struct ComposedFrame {
  int width, height; // pixels in the buffer, rows packed
  int scale;
  int widened; // the widened picture was rendered
} ComposedFrame;

// Composes the displayed picture, widened to widen_width (0: not widened)
// when the renderer can; the staging buffer grows to fit. 0 on success.
int video_compose_frame(const GpuDisplayInfo *info, int widen_width, ComposedFrame *out);

// Presents the composed frame with the software presenter; present_43
// letterboxes to 4:3 (short displays centred vertically).
void video_sw_present(const ComposedFrame *frame, int present_43, int display_height,
                      int depth24);

// SDL_RenderCopyF with integer rectangles; null stays null.
int psx_sdl_render_copy(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Rect *src,
                        const SDL_Rect *dst);

// A black frame with the OSD.
void video_sw_present_blank(void);

// The rectangles of the last software present; 0 when there is none.
int video_sw_hold_rects(SDL_Rect *src, SDL_Rect *dst);
void video_sw_hold_reset(void);

// After a savestate load: present the next turn even for a disabled display.
void present_force_after_load(void);
// Start of a session: blank and force marks, hold rectangles, cut-over and
// smoothing state.
void present_session_reset(void);

PSX_EXTERN_C_END
