// Public header of frontend/video.
// The game window and the software presenter's objects (an SDL renderer
// with one streaming ARGB texture) and the CPU staging buffer both
// presenters compose into.
#pragma once

#include "core/types/types.h"

// SDL objects are only named here; their users include SDL.h.
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

PSX_EXTERN_C_BEGIN

extern SDL_Window *sdl_window;
extern SDL_Renderer *sdl_renderer;  // software presenter only
extern SDL_Texture *sdl_texture;    // software presenter only

// Sets the window icon: vantrelix.png beside the program (or in its assets
// folder) when one decodes, else the built-in one. Returns 1 for the file,
// 2 for the built-in icon, 0 when none was set (no window); never reports.
int psx_apply_window_icon(SDL_Window *window, const char *argv0);
extern u32 *sdl_pixel_buf;          // staging buffer
extern size_t sdl_pixel_buf_pixels; // its capacity
extern int sdl_texture_w, sdl_texture_h;
extern int g_vk_active; // never set: this build has no Vulkan presenter
extern int g_ws_engaged; // widescreen waits for the game's entry

// What the window is called and where the program was started from; set by
// start-up before host_frontend_create. Null leaves the value unchanged.
void host_video_set_identity(const char *window_title, const char *argv0);
// The configured dead zones (negative: not set), handed to the players when
// the window is created.
void host_video_set_deadzones(int player1, int player2, int general);

// Width at least 640 (a request of 641 or more is kept), shrunk to the
// usable display area, and the height that gives num:den. Returns 0 and
// leaves *w and *h alone when num or den is not positive.
int clamp_window_aspect(int *w, int *h, int num, int den);
// Same rule for a given usable area (0 x 0 = unknown).
int clamp_window_aspect_to(int *w, int *h, int num, int den, int usable_w, int usable_h);

// The display's refresh rate (SDL's whole hertz; 0 = unknown) into
// g_host_refresh_hz, and the pacer's period when it is near the console's.
// SDL2 truncates, so a 59.94 Hz panel reads 59 and is taken as 59.94.
void video_adopt_refresh_rate(int refresh_rate);
SDL_Renderer *psx_sdl_create_renderer(SDL_Window *window, u32 vsync_request);
void configure_core_gl_context_attributes(void);

// The configured presentation aspect; 4:3 when a term is not positive.
void video_presentation_aspect(int *num, int *den);
// The software presenter's pieces. Failures print `prefix` then the SDL
// message and return -1.
int video_sw_create_renderer(const char *prefix);
int video_sw_create_texture(const char *prefix);
// Letterboxed logical size 480 x scale high at the presentation aspect;
// the width goes to g_logical_w.
void video_sw_set_logical_size(void);
void video_sw_destroy(void);

// Makes sure the software present path has its renderer, texture and
// staging buffer. 0 when it has them, -1 (after a message) when not.
int ensure_sw_sdl_present(void);
// The staging buffer holds at least `pixels` pixels afterwards; 0 on
// success, -1 when it cannot grow (the old buffer is kept).
int video_staging_reserve(size_t pixels);
// The streaming texture is at least w x h afterwards; 0 on success.
int video_texture_reserve(int w, int h);

PSX_EXTERN_C_END
