// The on-screen display: timed messages, status text and the volume bar.
// The state is guarded inside: any thread may call, except for the SDL draw,
// which belongs to the renderer's thread.
#pragma once

#include "core/types/types.h"
#include "frontend/osd/osd.h"

struct SDL_Renderer;

PSX_EXTERN_C_BEGIN

void host_osd_push(const char *text, int duration_ms);
// Null or empty clears the status line.
void host_osd_set_status(const char *text);
void host_osd_show_volume(int percent, int duration_ms);
int host_volume_get(void);
// Stores the volume (clamped to 0..100) without showing the bar.
void host_volume_set(int percent);
// Changes the output volume by delta percent, shows the bar and returns the
// new volume.
int host_volume_adjust(int delta);
// Images are 32-bit pixels, blue, green, red, alpha in memory; any
// out-pointer may be null. The pixels stay as they are until the next OSD
// call; a presenter on another thread takes a snapshot instead.
int host_osd_image(u32 **pixels, int *width, int *height);
int host_osd_volume_image(u32 **pixels, int *width, int *height);
int host_osd_needs_present(void);
void host_osd_present_done(void);
// Draws every OSD element onto the renderer's current target; null is ignored.
void host_osd_draw_sdl(struct SDL_Renderer *renderer);
// Before a renderer is destroyed: frees the textures the draw made for it, so
// a later renderer at the same address does not inherit dead ones.
void host_osd_sdl_forget(struct SDL_Renderer *renderer);

// A copy of what the OSD shows now (expired elements dropped first).
typedef struct HostOsdSnapshot {
  int text_w, text_h; // 0 x 0 when no text shows
  int vol_shown;
  u32 text[OSD_TEXT_MAX_W * OSD_TEXT_H];
  u32 vol[OSD_VOL_W * OSD_VOL_H];
} HostOsdSnapshot;

void host_osd_snapshot(HostOsdSnapshot *out);

PSX_EXTERN_C_END
