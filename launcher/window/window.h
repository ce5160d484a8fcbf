// The launcher's thin platform layer: its SDL window with an OpenGL 3.3
// core context, image textures, the gamepads it reads itself and the file
// pickers. It knows nothing of the model.
#pragma once

#include <stddef.h>
#include <stdint.h>

struct SDL_Window;

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LauncherWindow {
  struct SDL_Window *window; // null when closed
  void *gl_context;          // null when closed
  int32_t width, height;     // logical units
  int32_t pixel_width, pixel_height;
  float display_scale;       // 1 when SDL reports nothing sensible
  int32_t quit_requested;    // the user asked to close the window
} LauncherWindow;

typedef struct LauncherTexture {
  uint32_t id; // 0 when not loaded
  int32_t width, height;
} LauncherTexture;

enum { LAUNCHER_MAX_GAMEPADS = 8 };

typedef struct LauncherGamepadEntry {
  int32_t instance;
  char name[64]; // "Gamepad" when SDL has no name
  char guid[40];
  int32_t gyro_valid;
  float gyro_rate;
} LauncherGamepadEntry;

// Window.
int launcher_platform_open(LauncherWindow *win, const char *title, int width, int height);
void launcher_platform_refresh_metrics(LauncherWindow *win);
void launcher_platform_present(LauncherWindow *win);
void launcher_platform_close(LauncherWindow *win);
void launcher_platform_set_quit_sdl(int quit);

// Textures.
void launcher_texture_load(LauncherTexture *tex, const char *path);
void launcher_texture_load_colorkey(LauncherTexture *tex, const char *path, int tolerance);
void launcher_texture_free(LauncherTexture *tex);
// Clears the alpha of every RGBA pixel whose colour lies within `tolerance`
// of the top-left pixel's, channel by channel.
void launcher_image_colorkey(uint8_t *rgba, int width, int height, int tolerance);

// Gamepads.
int launcher_input_poll(LauncherGamepadEntry *list, int max, int gyro);
int launcher_input_gamepad_at_rest(int instance);
uint32_t launcher_input_gamepad_button_mask(int instance);
int launcher_input_any_button_down(int button);
void launcher_input_shutdown(void);

// File pickers. Every one empties `buf` first; an empty answer is a cancel.
int launcher_native_file_picker_available(void);
int launcher_pick_rom(char *buf, size_t size);
int launcher_pick_folder(const char *title, char *buf, size_t size);
// 1 accepted, 0 cancelled or refused, -1 for a null or empty buffer, -2
// when no dialog could be shown.
int launcher_try_pick_file(const char *title, const char *const *patterns, int count,
                           const char *description, char *buf, size_t size);
int launcher_pick_file(const char *title, const char *const *patterns, int count,
                       const char *description, char *buf, size_t size);
int launcher_pick_save_file(const char *title, const char *const *patterns, int count,
                            const char *description, char *buf, size_t size);
// Whether a chosen file passes the dialog's patterns ("*", "*.*" or
// "*.ext", extension compared ignoring case).
int launcher_picker_accepts(const char *path, const char *const *patterns, int count);

#ifdef __cplusplus
}
#endif
