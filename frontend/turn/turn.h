// Services of other components that the host turn calls: the menus as one
// table (the defaults in host_turn_menus.cpp), the widescreen projection and
// the movie-skip settings.
#pragma once

#include "core/types/types.h"
#include "debug/crash/crash.h"
#include "savestate/rewind/rewind.h"
#include "savestate/selfcheck/selfcheck.h"

PSX_EXTERN_C_BEGIN

// The save-state menu and the rewind browser as the turn drives them, as
// one table so a test can stand in for them.
typedef struct HostTurnMenus {
  int (*menu_is_open)(void);
  // open_key: SDL key code the menu ignores until it is released, 0 when
  // the pad binding opened it; the binding is ignored until released.
  void (*menu_open)(int open_key);
  void (*menu_close)(void);
  // Runs the menu's modal loop until it closes.
  void (*menu_loop)(void);
  int (*rewind_is_open)(void);
  void (*rewind_toggle)(void);
  // Runs the browser's modal loop until it closes.
  void (*rewind_loop)(void);
} HostTurnMenus;

const HostTurnMenus *host_turn_default_menus(void);
// Null restores the defaults.
void host_turn_menus_install(const HostTurnMenus *menus);
const HostTurnMenus *host_turn_menus(void);

// Widescreen front end: the adaptive view settings and the projection.
extern int g_ws_adaptive_view;
extern int g_ws_adaptive_max_num;
extern int g_ws_adaptive_max_den;
// The projection last pushed; mode -1 forces the next refresh to push.
extern int g_ws_projection_mode;
extern int g_ws_projection_num;
extern int g_ws_projection_den;
// Pushes the projection for the presentation aspect to the GTE and the GPU's
// widescreen engine when it changed: mode 0 at 4:3, else 2 with native-wide
// rendering and 1 (the GTE squashes) without. Nothing while the widescreen
// waits for the game's entry.
void refresh_widescreen_projection(void);
// The native-wide switch; setting it forces a push.
void psx_ws_set_native_wide(int on);
int psx_ws_get_native_wide(void);
// Stores the smooth-60 switch and returns it.
int psx_smooth_60fps_set(int on);
// The movie-skip settings for the debug server; each pointer may be null,
// the path reads "(null)" without a configuration.
void debug_get_fmv_config(int *auto_skip, int *total_table, int *movie_id, int *no_xa_hold,
                          const char **config_path);

PSX_EXTERN_C_END
